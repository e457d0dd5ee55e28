/*
 * Wraps the calls into a model component and turns its raw answers into owned strings, references
 * and optionals. A caller creates the component from its class identifier, asks `models` for an
 * enumerator and draws from it with `nextModel` until that comes back empty.
 */
#include "com/client/component.h"

#include "platform/com/loader.h"

namespace zelsim {

namespace {

// An enumerator is done when it answers anything but plain success; the bits in between only say who answered.
constexpr std::uint32_t severityAndCode = 0x800FFFFF;

// Building a std::string from a null pointer is undefined, so null becomes the empty string.
std::string textOf(const char* text) { return text ? text : ""; }

} // namespace

// Text that is no GUID and a component that can not be created both end in nullopt.
std::optional<COMComponent> COMComponent::createFromClsidText(std::string_view text) {
    if (const auto classId = parseGuid(text))
        if (auto created = createInstance<IModelComponent>(*classId))
            return COMComponent(std::move(created));
    return std::nullopt;
}

CALLS_FOREIGN_OBJECTS std::string COMComponent::name() const { return textOf(object->GetName()); }

Ref<IEnumUnknown> COMComponent::models(const Guid& kind) const {
    const auto enumerate = [&](IEnumUnknown** out) CALLS_FOREIGN_OBJECTS { return object->EnumModels(kind, out); };
    return receive<IEnumUnknown>(enumerate);
}

CALLS_FOREIGN_OBJECTS QWidget* COMComponent::embedIn(QWidget& parent) const {
    // Stays null if the component fills in nothing; neither status is looked at.
    QWidget* handle = nullptr;
    object->SetParentWindow(&parent);
    object->GetWindowHandle(&handle);
    return handle;
}

Ref<IUnknown> nextModel(IEnumUnknown& enumerator) {
    return receive<IUnknown>([&](IUnknown** out) CALLS_FOREIGN_OBJECTS {
        const Status status = enumerator.Next(1, out, nullptr);
        // S_FALSE, which is 1, counts as a success in COM but marks the end here, so it has to
        // become a failure.
        return static_cast<std::uint32_t>(status) & severityAndCode ? Status::Failed : Status::Ok;
    });
}

CALLS_FOREIGN_OBJECTS std::string modelName(IModelDescription& description) { return textOf(description.GetName()); }

} // namespace zelsim
