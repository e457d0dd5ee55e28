// One model component as the simulator uses it. Its answers are checked here: a call that fails yields nothing.
#pragma once

#include "com/interfaces.h"
#include "platform/com/ref.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zelsim {

class COMComponent {
public:
    explicit COMComponent(Ref<IModelComponent> object) : object(std::move(object)) {}

    static std::optional<COMComponent> createFromClsidText(std::string_view text);

    [[nodiscard]] std::string name() const;

    /// The first objects that the component enumerates for a value interface.
    [[nodiscard]] std::vector<Ref<IUnknown>> models(const Guid& kind,
                                                    std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

    /// Has the component put its window in `parent`, and answers the handle that it gives.
    QWidget* embedIn(QWidget& parent) const;

private:
    Ref<IModelComponent> object;
};

std::string modelName(IModelDescription& description);

} // namespace zelsim
