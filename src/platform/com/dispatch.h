// Calls by name, for clients such as scripts that are not compiled against an interface: GetIDsOfNames turns a name
// into a number, and Invoke calls the method of that number with arguments that carry their own type.
#pragma once

#include "platform/com/interfaces.h"

namespace zelsim {

enum class VariantType : std::uint16_t {
    Empty = 0,
    Int16 = 2,
    Int32 = 3,
    Float = 4,
    Double = 5,
    Variant = 12, ///< only by reference
    Int8 = 16,
    UInt8 = 17,
    UInt16 = 18,
    UInt32 = 19,
    Int64 = 20,
    UInt64 = 21,
    Int = 22,
    UInt = 23,
    ByReference = 0x4000, ///< added to another type: the variant holds the address of the value
};

struct Variant {
    VariantType type = VariantType::Empty;
    std::array<std::uint16_t, 3> reserved{};
    /// Every value starts at the first byte.
    union {
        std::array<void*, 2> storage{};
        std::uint16_t uint16;
        std::int32_t int32;
        double real;
        void* address;
    };
};

/// The arguments of one call, the last one first. The first `namedCount` of them are for the parameters `namedIds`.
struct DispatchArguments {
    Variant* values = nullptr;
    std::int32_t* namedIds = nullptr;
    std::uint32_t count = 0;
    std::uint32_t namedCount = 0;
};

/// Filled in when Invoke answers Status::Exception: the method was called, and failed with `status`.
struct DispatchFailure {
    std::uint16_t code = 0;
    std::uint16_t reserved = 0;
    char16_t* source = nullptr;
    char16_t* description = nullptr;
    char16_t* helpFile = nullptr;
    std::uint32_t helpContext = 0;
    std::array<void*, 2> unused{};
    Status status = Status::Ok;
};

inline constexpr std::int32_t unknownDispatchId = -1;
/// The flag of Invoke that asks for a method call.
inline constexpr std::uint16_t invokeMethod = 1;

// A type library is plain constant data in the component's library. Its methods have one unsigned 16-bit parameter.

enum class ParameterDirection : std::uint32_t { Unspecified = 0, In = 1, Result = 10 };

struct MethodDescription {
    std::int32_t id;
    const char* name;
    const char* help;
    const char* parameter;
    ParameterDirection direction;
};

struct TypeName {
    Guid id;
    const char* name;
    const char* help;
};

struct TypeLibrary {
    TypeName self;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t locale;
    TypeName creatableClass;
    TypeName dualInterface;
    const MethodDescription* methods;
    std::uint32_t methodCount;
};

struct ITypeDescription : IUnknown {
    static constexpr Guid iid = "{5D0C3E71-8A46-4B9F-9C27-E1B4730A68D2}"_guid;

    virtual const TypeLibrary* GetTypeLibrary() = 0;
};

struct IDispatch : IUnknown {
    static constexpr Guid iid = "{00020400-0000-0000-C000-000000000046}"_guid;

    virtual Status GetTypeInfoCount(std::uint32_t* count) = 0;
    virtual Status GetTypeInfo(std::uint32_t index, std::uint32_t locale, ITypeDescription** description) = 0;
    /// The first name is a method's, the others are its parameters'; case does not count. `reserved` is all zeros.
    virtual Status GetIDsOfNames(const Guid& reserved, const char16_t* const* names, std::uint32_t count,
                                 std::uint32_t locale, std::int32_t* ids) = 0;
    /// The last three arguments may be null.
    virtual Status Invoke(std::int32_t id, const Guid& reserved, std::uint32_t locale, std::uint16_t flags,
                          DispatchArguments* arguments, Variant* result, DispatchFailure* failure,
                          std::uint32_t* badArgument) = 0;
};

} // namespace zelsim
