// What a client of TINTWELL needs: the class ConsoleColor reads and sets the text colours of the process's console.
// A colour is blue 1, green 2, red 4 and bright 8; an attribute word has the text's colour in its low four bits and
// the background's in the next four. Without a console every method answers Status::Failed.
#pragma once

#include "platform/com/dispatch.h"

namespace zelsim {

inline constexpr Guid consoleColorClassId = "{76C8FF94-225A-11D2-A03A-00A0C95C721D}"_guid;

struct IConsoleColor : IDispatch {
    static constexpr Guid iid = "{76C8FF93-225A-11D2-A03A-00A0C95C721D}"_guid;
    using Extends = IDispatch;

    virtual Status GetCurrentColor(std::uint16_t* pwColor) = 0;
    /// These two take one colour, keep the other, and clear the high byte of the attributes.
    virtual Status SetForegroundColor(std::uint16_t wColor) = 0;
    virtual Status SetBackgroundColor(std::uint16_t wColor) = 0;
    /// Sets the whole attribute word.
    virtual Status SetColor(std::uint16_t wColor) = 0;
};

} // namespace zelsim
