/*
 * Builds the table that ties each value interface to the chip types it can show. Every entry comes
 * from `kind`, which creates its three functions from one list of types. A connection reaches the
 * chip value through a `ModelConverter`, which the connection owns.
 */
#include "com/client/model_kinds.h"

#include "com/client/converter.h"

#include <algorithm>

namespace zelsim {

namespace {

template <class... ChipValues>
bool accepts(const AUIModel& node) {
    return (dynamic_cast<const UIModel<ChipValues>*>(&node) || ...);
}

template <class ChipValue, Radix radix>
std::unique_ptr<AUIModel> makeNode(const std::string& name) {
    return std::make_unique<UIModelNode<ChipValue>>(name, radix);
}

// Tries the types in order and takes the last without a test, so the node must have passed
// `accepts` for the same list. For a Ccreg node the byte kind first rejects Byte, then casts to
// Ccreg.
template <class I, class ChipValue, class... Others>
std::unique_ptr<AbstractConnection> makeConnection(AUIModel& node) {
    if constexpr (sizeof...(Others) > 0)
        if (!accepts<ChipValue>(node))
            return makeConnection<I, Others...>(node);
    ChipValue& value = static_cast<UIModel<ChipValue>&>(node).model;
    return std::make_unique<COMConnection<I>>(std::make_unique<ModelConverter<typename I::Value, ChipValue>>(value));
}

// The first chip type is also the one that new nodes get, so the byte kind makes Byte nodes and
// never Ccreg ones.
template <class I, Radix radix, class ChipValue, class... Others>
constexpr ModelKind kind(const char* suffix) {
    return {I::iid, suffix, accepts<ChipValue, Others...>, makeNode<ChipValue, radix>,
            makeConnection<I, ChipValue, Others...>};
}

} // namespace

constinit const std::array<ModelKind, 4> modelKinds{
    kind<IBoolModel, Radix::Binary, Bit>(" <Bit> "),
    kind<IByteModel, Radix::Hexadecimal, Byte, Ccreg>(" <Byte> "),
    kind<IWordModel, Radix::Hexadecimal, Word>(" <Word> "),
    kind<ILongModel, Radix::Hexadecimal, Long>(" <32-bits> "),
};

const ModelKind* findModelKind(const Guid& iid) {
    const auto* found = std::ranges::find(modelKinds, iid, &ModelKind::iid);
    return found == modelKinds.end() ? nullptr : found;
}

} // namespace zelsim
