// One model component as the simulator uses it. Its answers are checked here: a call that fails yields nothing.
#pragma once

#include "com/interfaces.h"
#include "platform/com/ref.h"

#include <optional>
#include <string>

namespace zelsim {

class COMComponent {
public:
    explicit COMComponent(Ref<IModelComponent> object) : object(std::move(object)) {}

    static std::optional<COMComponent> createFromClsidText(std::string_view text);

    [[nodiscard]] std::string name() const;

    /// Enumerates the models that have the value interface `kind`.
    [[nodiscard]] Ref<IEnumUnknown> models(const Guid& kind) const;

    /// Has the component put its window in `parent`, and answers the handle that it gives.
    QWidget* embedIn(QWidget& parent) const;

private:
    Ref<IModelComponent> object;
};

/// Empty after the last.
Ref<IUnknown> nextModel(IEnumUnknown& enumerator);
std::string modelName(IModelDescription& description);

} // namespace zelsim
