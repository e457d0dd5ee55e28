// The menu bar, the tool bar and the accelerator keys, as tables of commands.
#pragma once

#include "gui/commands.h"

#include <QKeyCombination>

#include <span>

namespace zelsim {

/// A command, a popup when it has items, or a separator when it has no text.
struct MenuItem {
    Cmd command = Cmd::None;
    const char* text = nullptr;
    const char* hint = "";
    std::span<const MenuItem> items = {};
};

/// A separator when it has no icon.
struct ToolButton {
    Cmd command = Cmd::None;
    const char* icon = nullptr;
};

std::span<const MenuItem> menuBarItems();
std::span<const ToolButton> toolButtons();

/// The text and the hint of a command of the tool bar.
const MenuItem& describe(Cmd command);

/// Cmd::None for a key that is no accelerator.
Cmd acceleratorCommand(QKeyCombination key);

} // namespace zelsim
