// How the server describes itself to scripts and to the registry.
#pragma once

#include "tintwell/console_color.h"

namespace zelsim {

// The values run from 1 to 4 in this order. Clients may have stored them as dispatch numbers, so a
// new method belongs at the end, where it renumbers none.
enum MethodId : std::int32_t { GetCurrentColorId = 1, SetForegroundColorId, SetBackgroundColorId, SetColorId };

// The size is written out: a fifth row needs it raised to 5 to compile.
inline constexpr std::array<MethodDescription, 4> consoleColorMethods{{
    {GetCurrentColorId, "GetCurrentColor", "method GetCurrentColor", "pwColor", ParameterDirection::Result},
    {SetForegroundColorId, "SetForegroundColor", "method SetForegroundColor", "wColor", ParameterDirection::In},
    {SetBackgroundColorId, "SetBackgroundColor", "method SetBackgroundColor", "wColor", ParameterDirection::In},
    {SetColorId, "SetColor", "method SetColor", "wColor", ParameterDirection::Unspecified},
}};

// Keeps a pointer to the rows above, not a copy; the count comes from the same array. The registry
// key of the library is built from id, version and locale.
inline constexpr TypeLibrary tintwellLib{
    .self = {"{76C8FF84-225A-11D2-A03A-00A0C95C721D}"_guid, "TINTWELLLib", "Tintwell 1.0 Type Library"},
    .majorVersion = 1,
    .minorVersion = 0,
    .locale = 0x0409,
    .creatableClass = {consoleColorClassId, "ConsoleColor", "ConsoleColor Class"},
    .dualInterface = {IConsoleColor::iid, "IConsoleColor", "IConsoleColor Interface"},
    .methods = consoleColorMethods.data(),
    .methodCount = consoleColorMethods.size(),
};

} // namespace zelsim
