/*
 * Formats sixteen memory cells to a line, reading them whenever the text is asked for. A line
 * observes its cells only while it is visible, and AddressRun makes further lines through makeLine
 * as the list grows.
 */
#include "gui/windows/dump_window.h"

#include "core/numbers.h"
#include "cpu/memory.h"

namespace zelsim {

namespace {

constexpr int bytesPerLine = 16;
constexpr int rows = 8;

class MemDumpLine final : public AListLine {
public:
    explicit MemDumpLine(std::uint16_t address) : AListLine(addressText(address)), address(address) {}

    [[nodiscard]] std::string valueText() const override {
        std::string digits;
        std::string characters;
        for (int offset = 0; offset < bytesPerLine; ++offset) {
            const std::uint8_t byte = theMemory->cell(address + offset).get();
            // The first character of the number's text, ahead of the two digits, is dropped.
            digits += numberToString(byte, 8, Radix::Hexadecimal).substr(1) + ' ';
            // Codes 32 to 126 appear as themselves, all others as a dot: 65 gives "A", 10 gives
            // ".".
            characters += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
        }
        return digits + ' ' + characters;
    }

private:
    void becameVisible() override {
        // One view for each byte; a std::list never moves its elements.
        for (int offset = 0; offset < bytesPerLine; ++offset)
            views.emplace_back(this);
    }
    void becameHidden() override { views.clear(); }
    void listen() override {
        // Does nothing without views. In the line at $FFF0 the last view gets $FFFF, and `next`
        // wraps to 0 unused.
        std::uint16_t next = address;
        for (LineView<Byte>& view : views)
            view.observe(&theMemory->cell(next++));
    }

    std::uint16_t address;
    std::list<LineView<Byte>> views;
};

std::unique_ptr<AListLine> makeLine(std::uint16_t address) { return std::make_unique<MemDumpLine>(address); }

} // namespace

DumpWindow::DumpWindow(std::uint16_t address)
    : AListWindow(loadString(Text::MemoryDumpTitle), Icon::MemoryDump, {.rows = rows, .growing = true}),
      addresses(*this, bytesPerLine, makeLine) {
    addresses.restart(address, rows + 1);
    commands.add(Cmd::Find, [this] { addresses.search(); });
}

PopupMenu DumpWindow::popupMenu() const {
    PopupMenu menu;
    menu.add(Text::MenuSearchAddress, Cmd::Find);
    return menu;
}

} // namespace zelsim
