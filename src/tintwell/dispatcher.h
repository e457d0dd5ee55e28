// The IDispatch half of IConsoleColor: finds a method in the type library, converts its argument and calls it.
#pragma once

#include "platform/com/server.h"
#include "tintwell/console_color.h"

namespace zelsim {

class Dispatcher : public Object<IConsoleColor> {
public:
    Status GetTypeInfoCount(std::uint32_t* count) final;
    Status GetTypeInfo(std::uint32_t index, std::uint32_t locale, ITypeDescription** description) final;
    Status GetIDsOfNames(const Guid& reserved, const char16_t* const* names, std::uint32_t count, std::uint32_t locale,
                         std::int32_t* ids) final;
    Status Invoke(std::int32_t id, const Guid& reserved, std::uint32_t locale, std::uint16_t flags,
                  DispatchArguments* arguments, Variant* result, DispatchFailure* failure,
                  std::uint32_t* badArgument) final;

private:
    Status call(std::int32_t id, std::uint16_t& color);
};

} // namespace zelsim
