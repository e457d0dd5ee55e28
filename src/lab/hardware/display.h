// The IO box's display of 4 lines of 20 characters. A byte stored in the data cell is a character or a command; the
// control cell carries the cursor position to and from the program.
#pragma once

#include "core/inputs.h"

#include <array>
#include <string_view>

namespace zelsim {

class Display final : private DevComponent {
public:
    static constexpr int rows = 4;
    static constexpr int columns = 20;

    Display(Byte& data, Byte& control);

    [[nodiscard]] std::string_view line(int row) const { return {&text.at(row * columns), columns}; }

    /// Notifies when a character has been written or all have been cleared.
    Bit changed;

private:
    static constexpr int cellCount = rows * columns;

    void update(Inbyte* input) override { putByte(input->model->get()); }
    void putByte(std::uint8_t byte);
    void print(char character);
    void clear();

    std::array<char, cellCount> text{};
    std::uint8_t cursor = 0; // A program can put it beyond the last cell.
    Inbyte dataWatch;
    Byte& control;
};

} // namespace zelsim
