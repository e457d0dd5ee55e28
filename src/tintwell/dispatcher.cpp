/*
 * Lets script clients call the colour methods by name. GetIDsOfNames turns names into ids by
 * searching the method table, and Invoke looks the id up in the same table, checks the argument
 * count, converts a lone argument to a 16-bit colour and passes it to the typed method through
 * call. The colour travels in one variable, which serves as input for the setters and as output
 * for the getter. Bad arguments are refused before the console is touched.
 */
#include "tintwell/dispatcher.h"

#include "tintwell/type_library.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zelsim {

namespace {

constexpr std::int32_t onlyParameterId = 0;

class TypeDescription final : public Object<ITypeDescription> {
public:
    const TypeLibrary* GetTypeLibrary() override { return &tintwellLib; }
};

// Compares without regard to case. Wide characters from 0x80 up are refused before the narrowing
// cast, which would otherwise turn 0x0141 into 0x41, the letter A.
bool isName(const char16_t* given, std::string_view name) {
    return given && std::ranges::equal(std::u16string_view(given), name, [](char16_t wide, char narrow) {
               return wide < 0x80 && toUpper(static_cast<char>(wide)) == toUpper(narrow);
           });
}

template <class Predicate>
const MethodDescription* findMethod(Predicate matches) {
    const auto* found = std::ranges::find_if(consoleColorMethods, matches);
    return found == consoleColorMethods.end() ? nullptr : found;
}

// Copying the bytes lets the number be read from an untyped address. A double holds every value of
// up to 32 bits exactly; larger 64-bit ones may be rounded, but those are far outside the colour
// range.
template <class Number>
double numberAt(const void* address) {
    Number number{};
    std::memcpy(&number, address, sizeof number);
    return static_cast<double>(number);
}

struct NumberType {
    VariantType type;
    double (*read)(const void*);
};

constexpr std::array<NumberType, 12> numberTypes{{
    {VariantType::Int8, numberAt<std::int8_t>},
    {VariantType::UInt8, numberAt<std::uint8_t>},
    {VariantType::Int16, numberAt<std::int16_t>},
    {VariantType::UInt16, numberAt<std::uint16_t>},
    {VariantType::Int32, numberAt<std::int32_t>},
    {VariantType::UInt32, numberAt<std::uint32_t>},
    {VariantType::Int64, numberAt<std::int64_t>},
    {VariantType::UInt64, numberAt<std::uint64_t>},
    {VariantType::Int, numberAt<int>},
    {VariantType::UInt, numberAt<unsigned>},
    {VariantType::Float, numberAt<float>},
    {VariantType::Double, numberAt<double>},
}};

constexpr VariantType referenceTo(VariantType type) {
    return static_cast<VariantType>(static_cast<unsigned>(type) | static_cast<unsigned>(VariantType::ByReference));
}

std::optional<double> numberIn(const Variant& argument) {
    // A script passes a variable as a reference to the variant that holds it.
    const bool isVariable = argument.type == referenceTo(VariantType::Variant) && argument.address;
    // One level is unwrapped here. The variant found may itself hold a number or refer to one, and
    // the loop handles both.
    const Variant& value = isVariable ? *static_cast<const Variant*>(argument.address) : argument;
    for (const auto& [type, read] : numberTypes) {
        if (value.type == type)
            return read(&value.storage);
        if (value.type == referenceTo(type) && value.address)
            return read(value.address);
    }
    // Types outside the table, such as strings, end up here and become a TypeMismatch.
    return std::nullopt;
}

Status readColor(const DispatchArguments& arguments, std::uint16_t& color) {
    // Looking at the first name is enough, because Invoke lets exactly one argument through to
    // this point.
    if (arguments.namedCount > 0 && arguments.namedIds[0] != onlyParameterId)
        return Status::ParameterNotFound;
    const auto number = numberIn(arguments.values[0]);
    if (!number)
        return Status::TypeMismatch;
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4. The range is checked after rounding, so 65535.5 becomes 65536 and overflows.
    const double whole = std::nearbyint(*number);
    // NaN needs its own test, since both comparisons are false for it and the cast would be
    // undefined.
    if (std::isnan(whole) || whole < 0 || whole > 0xFFFF)
        return Status::Overflow;
    color = static_cast<std::uint16_t>(whole);
    return Status::Ok;
}

// A null array is accepted when its count is zero, as in a call without arguments.
bool isWellFormed(const DispatchArguments* arguments) {
    return arguments && arguments->namedCount <= arguments->count && (arguments->count == 0 || arguments->values) &&
           (arguments->namedCount == 0 || arguments->namedIds);
}

template <class T>
void report(T* destination, const T& value) {
    if (destination)
        *destination = value;
}

} // namespace

Status Dispatcher::GetTypeInfoCount(std::uint32_t* count) {
    report(count, 1U);
    return count ? Status::Ok : Status::NullPointer;
}

// Index 0 is the one description there is. For another index the caller's pointer is set to null
// before BadIndex is returned.
Status Dispatcher::GetTypeInfo(std::uint32_t index, std::uint32_t /*locale*/, ITypeDescription** description) {
    if (!description)
        return Status::NullPointer;
    *description = index == 0 ? makeObject<TypeDescription>().detach() : nullptr;
    return index == 0 ? Status::Ok : Status::BadIndex;
}

Status Dispatcher::GetIDsOfNames(const Guid& reserved, const char16_t* const* names, std::uint32_t count,
                                 std::uint32_t /*locale*/, std::int32_t* ids) {
    if (reserved != Guid{})
        return Status::UnknownInterface;
    if (!names || !ids || count == 0)
        return Status::InvalidArgument;
    // The first name is the method and the rest are its parameters, so an unknown method makes all
    // the ids unknown.
    const auto* method = findMethod([names](const MethodDescription& row) { return isName(names[0], row.name); });
    ids[0] = method ? method->id : unknownDispatchId;
    for (std::uint32_t i = 1; i < count; ++i)
        ids[i] = method && isName(names[i], method->parameter) ? onlyParameterId : unknownDispatchId;
    // All ids are written before the answer, so on UnknownName the caller can see which names
    // failed.
    return std::count(ids, ids + count, unknownDispatchId) == 0 ? Status::Ok : Status::UnknownName;
}

Status Dispatcher::Invoke(std::int32_t id, const Guid& reserved, std::uint32_t /*locale*/, std::uint16_t flags,
                          DispatchArguments* arguments, Variant* result, DispatchFailure* failure,
                          std::uint32_t* badArgument) {
    if (reserved != Guid{})
        return Status::UnknownInterface;
    if (!isWellFormed(arguments))
        return Status::InvalidArgument;
    const auto* method = findMethod([id](const MethodDescription& row) { return row.id == id; });
    if (!method || !(flags & invokeMethod))
        return Status::MemberNotFound;
    const bool hasResult = method->direction == ParameterDirection::Result;
    // The count must match exactly. readColor relies on this when it reads the first value without
    // a check of its own.
    if (arguments->count != (hasResult ? 0 : 1))
        return Status::BadParameterCount;

    std::uint16_t color = 0;
    if (const Status status = hasResult ? Status::Ok : readColor(*arguments, color); !succeeded(status)) {
        // A setter takes one argument, so the bad one has index 0.
        report(badArgument, 0U);
        return status;
    }
    if (const Status status = call(id, color); !succeeded(status)) {
        // The method's own status goes into the failure record, while the caller gets the general
        // Exception.
        report(failure, {.status = status});
        return Status::Exception;
    }
    // A setter leaves an empty variant, so the caller's old value does not pass for a result.
    report(result, hasResult ? Variant{.type = VariantType::UInt16, .uint16 = color} : Variant{});
    return Status::Ok;
}

// Invoke passes only ids it has found in the table, which is why the default case needs no error.
Status Dispatcher::call(std::int32_t id, std::uint16_t& color) {
    switch (id) {
    case GetCurrentColorId:
        return GetCurrentColor(&color);
    case SetForegroundColorId:
        return SetForegroundColor(color);
    case SetBackgroundColorId:
        return SetBackgroundColor(color);
    default:
        return SetColor(color);
    }
}

} // namespace zelsim
