// The 32-bit result of a call on a component. A code that is not negative means success.
#pragma once

#include <cstdint>

namespace zelsim {

enum class Status : std::uint32_t {
    Ok = 0,
    False = 1,

    NotImplemented = 0x80004001,
    NoInterface = 0x80004002,
    NullPointer = 0x80004003,
    Failed = 0x80004005,
    InvalidArgument = 0x80070057,
    /// What the model interfaces, which have codes of their own, answer in place of NoInterface.
    NoSuchInterface = 0x80000004,

    NoAggregation = 0x80040110,
    ClassNotAvailable = 0x80040111,
    RegistryNotWritten = 0x80040151,
    ClassNotRegistered = 0x80040154,
    LibraryNotLoaded = 0x800401F8,
    ExportMissing = 0x800401F9,
    NoConnection = 0x80040200,

    UnknownInterface = 0x80020001,
    MemberNotFound = 0x80020003,
    ParameterNotFound = 0x80020004,
    TypeMismatch = 0x80020005,
    UnknownName = 0x80020006,
    Exception = 0x80020009,
    Overflow = 0x8002000A,
    BadIndex = 0x8002000B,
    BadParameterCount = 0x8002000E,
};

constexpr bool succeeded(Status status) { return static_cast<std::int32_t>(status) >= 0; }

} // namespace zelsim
