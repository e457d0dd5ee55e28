/*
 * Lists memory byte by byte, with lines that know their address and look the model up by it. While
 * a line is visible it holds that model, so repeated questions need no lookup.
 */
#include "gui/windows/memory_window.h"

#include "debug/ui_model_manager.h"

namespace zelsim {

namespace {

std::unique_ptr<AListLine> makeMemoryLine(std::uint16_t address) { return std::make_unique<MemListLine>(address); }

} // namespace

// The model is fetched once for both name and radix, and the new line keeps neither reference nor
// watcher.
MemListLine::MemListLine(std::uint16_t address) : MemListLine(address, theUIModelManager->modelOfAddress(address)) {}

MemListLine::MemListLine(std::uint16_t address, const ModelRef& byte)
    : ModelLine(clippedName(byte->name()), byte->radix), address(address) {}

ModelRef MemListLine::model() const { return held ? held : theUIModelManager->modelOfAddress(address); }

void MemListLine::becameHidden() {
    // The base class drops the watcher while the model is still held.
    ModelLine::becameHidden();
    held = {};
}

MemWindow::MemWindow(std::uint16_t address)
    : MemWindow(Text::MemoryListTitle, Icon::MemoryList, address, usualRows, makeMemoryLine) {}

// The maker of lines is an argument because a virtual call from this constructor would not reach a
// derived class.
MemWindow::MemWindow(Text title, Icon icon, std::uint16_t address, int rows, AddressRun::LineMaker makeLine)
    : ModelWindow(loadString(title), icon, rows, true), addresses(*this, 1, makeLine) {
    addresses.restart(address, usualRows + 1);
    commands.add(Cmd::Find, [this] { addresses.search(); });
}

// False for a register, and for a byte whose line has not been made yet.
bool MemWindow::hasLineFor(AUIModel& model) const {
    const UIModelMem* byte = asMemoryModel(model);
    return byte && addresses.lineOf(byte->address);
}

PopupMenu MemWindow::popupMenu() const {
    PopupMenu menu;
    addRadixItems(menu);
    addBreakpointItems(menu);
    if (!firstSelected())
        return menu;
    addLabelItems(menu);
    menu.addSeparator();
    menu.add(Text::MenuSearchAddress, Cmd::Find);
    return menu;
}

} // namespace zelsim
