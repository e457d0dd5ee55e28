/*
 * Gives scripts natives for printing text, formatted or coloured, and for typing in a number. Each
 * is bound to the output stream, and getvalue to the key source as well; they then take the
 * machine and the script's parameters, where params[1] is the first argument. Strings and variable
 * arguments arrive as addresses and are read through cell_strings. Output is flushed before a
 * native returns normally.
 */
#include "qvmdemo/console_module.h"

#include "platform/ascii.h"
#include "qvmdemo/cell_strings.h"
#include "qvmdemo/module.h"

#include <ostream>

namespace zelsim::qvm {
namespace {

Cell referenced(QvmMachine& machine, Cell address) { return readCell(variable(machine, address)); }

/// The characters to show for a string. A zero byte ends a packed cell, not the string.
std::string textAt(QvmMachine& machine, Cell address) {
    const CellString cells = readString(machine, address);
    // A zero second byte in the first cell means one character a cell: 0x41 is "A", while 0x4241
    // is the packed "AB".
    if (cells.empty() || byteOf(cells.front(), 1) == 0)
        return {cells.begin(), cells.end()};
    std::string text;
    for (const UCell cell : cells)
        for (UCell i = 0; i < cellSize && byteOf(cell, i) != 0; ++i)
            text += static_cast<char>(byteOf(cell, i));
    return text;
}

Cell print(std::ostream& out, QvmMachine& machine, Params params) {
    const std::string text = textAt(machine, params[1]);
    // Held in 64 bits so that adding 30 or 40 can't overflow. A negative colour sends no code;
    // foreground 1 sends 31.
    const std::int64_t foreground = params[2];
    const std::int64_t background = params[3];
    if (foreground >= 0)
        out << "\033[" << foreground + 30 << 'm';
    if (background >= 0)
        out << "\033[" << background + 40 << 'm';
    out << text;
    // Goes back to white on black, but only if a colour was set.
    if (foreground >= 0 || background >= 0)
        out << "\033[37;40m";
    out.flush();
    return 0;
}

/// Writes what the character after a "%" asks for, and answers whether that used up the argument.
bool convert(std::ostream& out, QvmMachine& machine, char conversion, Cell argument) {
    switch (conversion) {
    case 'c':
        out << static_cast<char>(referenced(machine, argument));
        return true;
    case 'd':
        out << referenced(machine, argument);
        return true;
    case 's':
        out << textAt(machine, argument);
        return true;
    default: // "%" among them
        out << conversion;
        return false;
    }
}

Cell printFormatted(std::ostream& out, QvmMachine& machine, Params params) {
    const std::string format = textAt(machine, params[1]);
    // The argument for the next conversion; 1 is the format itself. It moves on only when convert
    // has used the argument, so a doubled "%" leaves it for the next one.
    UCell next = 2;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            out << format[i];
        else if (next > params.count()) // a doubled "%" too; the text goes on behind this one
            qvmRaiseError(machine, QvmError::TooFewArguments);
        else if (++i < format.size() && convert(out, machine, format[i], params[next]))
            ++next;
    }
    out.flush();
    return 0;
}

/// A number while it is being typed.
class NumberEntry {
public:
    // Ten digits and 26 letters.
    static constexpr Cell largestBase = 36;

    NumberEntry(std::ostream& out, UCell base, std::vector<Cell> terminators)
        : out(out), base(base), terminators(std::move(terminators)) {}

    /// Answers whether the key ends the number.
    bool take(char key) {
        // Decided again whenever nothing is on display, so a minus that was erased no longer
        // counts.
        if (echoed == 0)
            negative = key == '-';
        // A terminator counts only once there is a digit; a minus alone is not enough. It is
        // tested before the digits, so a digit can be a terminator too.
        if (echoed > (negative ? 1 : 0) && terminates(key))
            return true;
        if (echoed == 0 && negative)
            append(key);
        else if (digitOf(key) < base) {
            append(key);
            magnitude = magnitude * base + digitOf(key);
        } else if (key == '\b' && echoed > 0) {
            // Steps back, blanks the character and steps back again. Dividing drops the last
            // digit, 123 to 12 in base 10, and leaves 0 when the minus is what goes.
            out << "\b \b";
            --echoed;
            magnitude /= base;
        }
        return false;
    }

    [[nodiscard]] Cell value() const { return negative ? -magnitude : magnitude; }

private:
    static UCell digitOf(char key) {
        if (isDigit(key))
            return key - '0';
        // "f" and "F" give 15. Other keys give 36, which is below no allowed base, so they are
        // never taken as digits.
        return isLetter(key) ? toUpper(key) - 'A' + 10 : largestBase;
    }

    /// Scripts know Enter as 13, but terminals and text files deliver it as a line feed.
    static bool isKey(char key, std::int64_t code) {
        // Without the cast, characters above 127 could be negative and miss their code.
        return static_cast<unsigned char>(key) == code || (key == '\n' && code == '\r');
    }

    /// A negative terminator stands for a key that is not echoed.
    bool terminates(char key) {
        // Widened so that the negation below can't overflow. A terminator of 13 ends the number
        // and echoes a line feed; -13 ends it silently.
        for (const std::int64_t terminator : terminators) {
            if (isKey(key, terminator)) {
                out << (key == '\r' ? '\n' : key);
                return true;
            }
            if (isKey(key, -terminator))
                return true;
        }
        return false;
    }

    void append(char key) {
        out << key;
        ++echoed;
    }

    std::ostream& out;
    UCell base;
    std::vector<Cell> terminators;
    UCell magnitude = 0;
    bool negative = false;
    // Characters on display, the minus included; a backspace at 0 does nothing.
    std::size_t echoed = 0;
};

Cell getValue(std::ostream& out, const KeySource& keys, QvmMachine& machine, Params params) {
    const Cell base = params[1];
    // A base out of range answers 0 before any key is read.
    if (base < 2 || base > NumberEntry::largestBase)
        return 0;
    // The first terminator is passed by value, further ones by reference.
    std::vector<Cell> terminators{params[2]};
    for (UCell i = 3; i <= params.count(); ++i)
        terminators.push_back(referenced(machine, params[i]));

    NumberEntry entry(out, base, std::move(terminators));
    // Flushing after each key shows its echo before the wait for the next.
    for (bool ended = false; !ended; out.flush()) {
        const std::optional<char> key = keys();
        // The end of the input also ends the number, with what was typed so far as its value.
        ended = !key || entry.take(*key);
    }
    return entry.value();
}

} // namespace

// The module keeps a reference to the stream, which must outlive it, but owns the key source.
ModuleLookup consoleModule(std::ostream& out, KeySource keys) {
    return makeModule({
        {"getvalue", std::bind_front(getValue, std::ref(out), std::move(keys))},
        {"print", std::bind_front(print, std::ref(out))},
        {"printf", std::bind_front(printFormatted, std::ref(out))},
    });
}

} // namespace zelsim::qvm
