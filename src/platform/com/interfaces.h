// The standard interfaces between a client and a component.
//
// An interface pointer points at a pointer to a table of C functions, in the order of the declarations here, each of
// which takes the interface pointer first. No interface has a virtual destructor, which would add slots: an object
// ends when its last reference is released. An interface that a call hands out comes with one reference.
#pragma once

#include "platform/com/guid.h"
#include "platform/com/status.h"

// Marks a function that calls, or casts, an object that another library made. Such an object need not be C++: all that
// it has is the pointer to its table, without the type information that a C++ compiler puts beside its own tables.
// The undefined-behaviour sanitizer reads that information at a virtual call and at a downcast, and would stop the
// program at an object made in C; in a marked function it does not look. The mark goes on the function that makes
// the call, since a switch for whole files misses the headers that make such calls wherever they are included.
#define CALLS_FOREIGN_OBJECTS __attribute__((no_sanitize("vptr")))

namespace zelsim {

struct IUnknown {
    static constexpr Guid iid = "{00000000-0000-0000-C000-000000000046}"_guid;
    /// An interface that extends another one than IUnknown names it here, so that an object answers for both.
    using Extends = IUnknown;

    virtual Status QueryInterface(const Guid& wanted, void** object) = 0;
    /// Both answer the new count.
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
};

struct IClassFactory : IUnknown {
    static constexpr Guid iid = "{00000001-0000-0000-C000-000000000046}"_guid;

    /// With an outer object the new one becomes a part of it, and only IUnknown may be asked for.
    virtual Status CreateInstance(IUnknown* outer, const Guid& wanted, void** object) = 0;
    virtual Status LockServer(std::int32_t lock) = 0;
};

struct IEnumUnknown : IUnknown {
    static constexpr Guid iid = "{00000100-0000-0000-C000-000000000046}"_guid;

    /// Answers False when fewer than `count` were left. `fetched` may be null when `count` is 1.
    virtual Status Next(std::uint32_t count, IUnknown** objects, std::uint32_t* fetched) = 0;
    virtual Status Skip(std::uint32_t count) = 0;
    virtual Status Reset() = 0;
    virtual Status Clone(IEnumUnknown** copy) = 0;
};

struct IConnectionPoint;

struct IConnectionPointContainer : IUnknown {
    static constexpr Guid iid = "{B196B284-BAB4-101A-B69C-00AA00341D07}"_guid;

    virtual Status EnumConnectionPoints(IUnknown** enumerator) = 0;
    virtual Status FindConnectionPoint(const Guid& sinkInterface, IConnectionPoint** point) = 0;
};

/// Where a client hands in a sink: an object of its own that the component calls back.
struct IConnectionPoint : IUnknown {
    static constexpr Guid iid = "{B196B286-BAB4-101A-B69C-00AA00341D07}"_guid;

    virtual Status GetConnectionInterface(Guid* sinkInterface) = 0;
    virtual Status GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    virtual Status Advise(IUnknown* sink, std::uint32_t* cookie) = 0;
    virtual Status Unadvise(std::uint32_t cookie) = 0;
    virtual Status EnumConnections(IUnknown** enumerator) = 0;
};

} // namespace zelsim
