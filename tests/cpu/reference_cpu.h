// A second 68HC11 for the tests to hold the real one against. It goes by mnemonic, and it finds the flags from what
// they mean (does the true result fit, as a signed and as an unsigned number?) instead of from bit formulas.
#pragma once

#include "cpu/memory.h"

#include <map>
#include <string>

namespace zelsim {

// Executes one instruction per call on plain ints. Memory is read from theMemory, but writes are
// collected in a map, so the real CPU can afterwards run the same instruction from an unchanged
// state. The caller sets registers and PC first and starts each instruction with a fresh object or
// an empty map.
class ReferenceCpu {
public:
    // The bits of the condition code register. Bit 7, which disables STOP, has no name here and is
    // tested as cc < 0x80.
    enum Flag { C = 1, V = 2, Z = 4, N = 8, I = 16, H = 32, X = 64 };

    /// The PC stands behind the opcode. Modes: '-' none, '#' and 'w' immediate, 'd', 'e', 'x', 'y', 'r' relative.
    void execute(const std::string& mnemonic, char mode) {
        name = mnemonic;
        // Also moves the PC behind the operand it reads, which the groups below rely on.
        address = effectiveAddress(mode);
        // Each group returns whether it knew the mnemonic, and the first to do so ends the search.
        // The order matters: unary() cuts the name to three letters, so words() must see ADDD
        // before it turns into ADD, and accumulators() needs the shortened name.
        if (!(flow(mode) || bits() || stack() || inherent() || words() || unary()))
            accumulators();
    }

    int a = 0, b = 0, x = 0, y = 0, sp = 0, pc = 0, cc = 0;
    // Address and byte of each write; the test compares these with the real memory.
    std::map<int, int> written;

private:
    // The remainder of a negative number is negative in C++, hence the added size: -1 becomes
    // 65535.
    static int wrap(int value, int size = 65536) { return (value % size + size) % size; }
    // Reads an unsigned value as two's complement: with size 256, 127 stays and 128 becomes -128.
    static int withSign(int value, int size) { return value >= size / 2 ? value - size : value; }

    // The instruction's own writes take precedence over the memory, which doesn't have them yet.
    int byte(int at) { return written.contains(wrap(at)) ? written[wrap(at)] : theMemory->cell(at).get(); }
    int word(int at) { return byte(at) * 256 + byte(at + 1); }
    void putWord(int at, int value) { written[wrap(at)] = value / 256, written[wrap(at + 1)] = value % 256; }
    // The stack pointer names the next free byte, so a push stores first and a pull increments
    // first.
    void push(int value) { written[sp--] = value; }
    // The low byte goes first and ends up at the higher address, as word() expects: from 0x1FF,
    // 0x1234 puts 34 at 0x1FF and 12 at 0x1FE.
    void pushWord(int value) { push(value % 256), push(value / 256); }
    int pull() { return byte(++sp); }
    int pullWord() { return sp += 2, word(sp - 1); }

    [[nodiscard]] bool is(Flag flag) const { return (cc & flag) != 0; }
    void flag(Flag flag, bool on) { cc = on ? cc | flag : cc & ~flag; }
    // An instruction can clear X but not set it: once clear, it stays clear whatever the value
    // holds.
    void takeCc(int value) { cc = is(X) ? value : value & ~X; }

    int get(char r) { return r == 'A' ? a : r == 'B' ? b : r == 'D' ? a * 256 + b : index(r); }
    int& index(char r) { return r == 'X' ? x : r == 'Y' ? y : sp; }
    // A value for D must already lie within 0 to 65535, and one for A or B within 0 to 255. The
    // wrap is for the 16-bit registers, such as INX at 0xFFFF.
    void set(char r, int value) {
        if (r == 'D')
            a = value / 256, b = value % 256;
        else
            (r == 'A' ? a : r == 'B' ? b : index(r)) = wrap(value);
    }

    int effectiveAddress(char mode) {
        const int at = pc;
        pc += mode == '-' ? 0 : mode == 'w' || mode == 'e' ? 2 : 1;
        if (mode == 'x' || mode == 'y')
            return wrap((mode == 'x' ? x : y) + byte(at));
        // An immediate operand yields its own address, so instructions fetch it like any other
        // operand. A relative target counts from the PC behind the offset, which is why the PC
        // moves first.
        return mode == 'd' ? byte(at) : mode == 'e' ? word(at) : mode == 'r' ? pc + withSign(byte(at), 256) : at;
    }

    // Sets the flags of a plain load: N and Z from the value and V clear, with C left alone.
    // Callers that need another V have to set it afterwards.
    int loaded(int value, int size) {
        flag(N, withSign(value, size) < 0), flag(Z, value == 0), flag(V, false);
        return value;
    }

    /// left + right + carry, or with a sign of -1 left - right - carry.
    int sum(int left, int sign, int right, int carry, int size) {
        const int plain = left + sign * (right + carry);
        const int result = loaded(wrap(plain, size), size);
        // Carry means that the unsigned result didn't fit: 0 - 1 is -1 but wraps to 255.
        flag(C, plain != result);
        // Overflow is the same question for signed numbers: 0x7F + 1 should be 128, but 0x80 reads
        // as -128. This must follow loaded(), which clears V.
        flag(V, withSign(left, size) + sign * (withSign(right, size) + carry) != withSign(result, size));
        // The half carry belongs to byte additions; subtractions and words leave it as it was.
        if (sign > 0 && size == 256)
            flag(H, left % 16 + right % 16 + carry >= 16);
        return result;
    }

    // The value comes in already shifted and may exceed the size; the carry is the bit that fell
    // out. V is N differing from C, so N has to be set first.
    int shifted(int value, bool carry, int size) {
        loaded(value % size, size);
        flag(C, carry), flag(V, is(N) != carry);
        return value % size;
    }

    // Returns whether the name matched, so that a chain of calls joined by || stops at the
    // instruction it ran.
    bool when(const std::string& mnemonic, const std::function<void()>& action) {
        if (name == mnemonic)
            action();
        return name == mnemonic;
    }

    bool flow(char mode) {
        const bool less = is(N) != is(V);
        const std::map<std::string, bool> taken{
            {"BRA", true},   {"BRN", false}, {"BHI", !is(C) && !is(Z)}, {"BLS", is(C) || is(Z)},
            {"BCC", !is(C)}, {"BCS", is(C)}, {"BNE", !is(Z)},           {"BEQ", is(Z)},
            {"BVC", !is(V)}, {"BVS", is(V)}, {"BPL", !is(N)},           {"BMI", is(N)},
            {"BGE", !less},  {"BLT", less},  {"BGT", !less && !is(Z)},  {"BLE", less || is(Z)}};
        // The return address has to be pushed before the PC changes.
        if (name == "BSR" || name == "JSR")
            pushWord(pc);
        else if (mode != 'r' && name != "JMP")
            return false;
        // BSR, JSR and JMP are not in the table and go to the address unconditionally. A branch
        // not taken leaves the PC behind its offset.
        if (!taken.contains(name) || taken.at(name))
            pc = address;
        return true;
    }

    bool bits() {
        const int value = byte(address);
        const int mask = byte(pc);
        // The PC stands on the mask here, with the distance one byte further; the target counts
        // from behind both.
        const auto branch = [&](bool taken) { pc += 2 + (taken ? withSign(byte(pc + 1), 256) : 0); };
        return when("BSET", [&] { ++pc, written[address] = loaded(value | mask, 256); }) ||
               when("BCLR", [&] { ++pc, written[address] = loaded(value & ~mask, 256); }) ||
               when("BRSET", [&] { branch((~value & mask) == 0); }) ||
               when("BRCLR", [&] { branch((value & mask) == 0); });
    }

    bool stack() {
        const char r = name.back();
        // RTI pulls these in reverse order.
        const auto frame = [&] { pushWord(pc), pushWord(y), pushWord(x), push(a), push(b), push(cc); };
        // A and B sort below 'X' and take one byte; X and Y take two.
        if (name.starts_with("PSH"))
            return r < 'X' ? push(get(r)) : pushWord(get(r)), true;
        if (name.starts_with("PUL"))
            return set(r, r < 'X' ? pull() : pullWord()), true;
        return when("RTS", [&] { pc = pullWord(); }) || when("WAI", [&] { frame(), --pc; }) ||
               when("SWI", [&] { frame(), flag(I, true), pc = word(0xFFF6); }) ||
               when("ERROR", [&] { frame(), flag(I, true), pc = word(0xFFF8); }) || when("RTI", [&] {
                   takeCc(pull()), b = pull(), a = pull(), x = pullWord(), y = pullWord(), pc = pullWord();
               });
    }

    void divide(long numerator, bool overflow) {
        // IDIV passes D itself and FDIV D times 65536: 1 / 2 gives 0x8000. Division by zero and
        // overflow give 0xFFFF.
        const int quotient = x == 0 || overflow ? 0xFFFF : static_cast<int>(numerator / x);
        set('D', x == 0 ? numerator % 65536 : numerator % x);
        // The flags need the divisor, so X takes the quotient last.
        flag(C, x == 0), flag(V, overflow), flag(Z, quotient == 0);
        x = quotient;
    }

    void decimalAdjust() {
        const int before = cc;
        // Decided on the original value, since a correction of the low digit can carry into the
        // high one: 0x9A needs 0x66 and becomes 0x00 with a carry.
        const bool tens = is(C) || a / 16 > 9 || (a / 16 == 9 && a % 16 > 9);
        a = sum(a, 1, (is(H) || a % 16 > 9 ? 0x06 : 0) + (tens ? 0x60 : 0), 0, 256);
        // sum() has overwritten both flags; H returns to its old value, and C tells whether the
        // tens were corrected.
        flag(H, before & H), flag(C, tens);
    }

    bool inherent() {
        const int d = get('D');
        const char r = name.back();
        const std::string stem = name.substr(0, name.size() - 1);
        // Leaves out CLR on memory, which has the same stem but belongs to unary().
        if ((stem == "CL" || stem == "SE") && r != 'R')
            return flag(r == 'C' ? C : r == 'V' ? V : I, stem == "SE"), true;
        // INC and DEC are left to unary(). INS and DES keep Z, unlike the steps of X and Y.
        if ((stem == "IN" || stem == "DE") && r != 'C')
            return set(r, get(r) + (stem == "IN" ? 1 : -1)), flag(Z, r == 'S' ? is(Z) : get(r) == 0), true;
        // An effective STOP keeps the PC on itself; with bit 7 of the flags set it acts as a NOP.
        // For MUL, b already holds the low byte of the product when the carry is taken from its
        // top bit: 11 * 12 = 132 sets it.
        return when("NOP", [] {}) || when("TEST", [] {}) || when("STOP", [&] { pc -= cc < 0x80; }) ||
               when("TAP", [&] { takeCc(a); }) || when("TPA", [&] { a = cc; }) ||
               when("TAB", [&] { b = loaded(a, 256); }) || when("TBA", [&] { a = loaded(b, 256); }) ||
               when("ABA", [&] { a = sum(a, 1, b, 0, 256); }) || when("SBA", [&] { a = sum(a, -1, b, 0, 256); }) ||
               when("CBA", [&] { sum(a, -1, b, 0, 256); }) || when("DAA", [&] { decimalAdjust(); }) ||
               when("MUL", [&] { set('D', a * b), flag(C, b >= 128); }) || when("IDIV", [&] { divide(d, false); }) ||
               when("FDIV", [&] { divide(d * 65536L, d >= x); }) ||
               when("ASLD", [&] { set('D', shifted(d * 2, d >= 32768, 65536)); }) ||
               when("LSRD", [&] { set('D', shifted(d / 2, d % 2, 65536)); }) ||
               when(std::string("AB") + r, [&] { set(r, get(r) + b); }) ||
               when(std::string("XGD") + r, [&] { set('D', get(r)), set(r, d); }) || when("TSX", [&] { x = sp + 1; }) ||
               when("TXS", [&] { sp = wrap(x - 1); }) || when("TSY", [&] { y = sp + 1; }) ||
               when("TYS", [&] { sp = wrap(y - 1); });
    }

    bool words() {
        const char r = name.back();
        return when(std::string("LD") + r, [&] { set(r, loaded(word(address), 65536)); }) ||
               when(std::string("ST") + r, [&] { putWord(address, loaded(get(r), 65536)); }) ||
               when(std::string("CP") + r, [&] { sum(get(r), -1, word(address), 0, 65536); }) ||
               when("ADDD", [&] { set(r, sum(get(r), 1, word(address), 0, 65536)); }) ||
               when("SUBD", [&] { set(r, sum(get(r), -1, word(address), 0, 65536)); });
    }

    bool unary() {
        const char r = name.size() > 3 ? name[3] : '\0';
        // What remains is the bare operation, and the fourth letter, if there is one, names the
        // accumulator. Without it the operand is in memory.
        name.resize(3);
        accumulator = r;
        int v = r ? get(r) : byte(address);
        const int before = cc;
        // INC and DEC share the addition but must leave C and H as they were.
        const auto count = [&](int sign) { v = sum(v, sign, 1, 0, 256), flag(C, before & C), flag(H, before & H); };
        const bool changed = when("NEG", [&] { v = sum(0, -1, v, 0, 256); }) || when("INC", [&] { count(1); }) ||
                             when("DEC", [&] { count(-1); }) ||
                             when("COM", [&] { v = loaded(255 - v, 256), flag(C, true); }) ||
                             when("CLR", [&] { v = loaded(0, 256), flag(C, false); }) ||
                             when("TST", [&] { loaded(v, 256), flag(C, false); }) ||
                             when("ASL", [&] { v = shifted(v * 2, v >= 128, 256); }) ||
                             when("ROL", [&] { v = shifted(v * 2 + is(C), v >= 128, 256); }) ||
                             when("LSR", [&] { v = shifted(v / 2, v % 2, 256); }) ||
                             when("ASR", [&] { v = shifted(v / 2 + v / 128 * 128, v % 2, 256); }) ||
                             when("ROR", [&] { v = shifted(v / 2 + is(C) * 128, v % 2, 256); });
        // TST also lands here and writes back the value it read, which changes nothing.
        if (changed)
            r ? set(r, v) : void(written[address] = v);
        return changed;
    }

    // Relies on unary() having split the name just before. CMP and BIT compute for the flags alone
    // and drop the result.
    bool accumulators() {
        int& r = accumulator == 'A' ? a : b;
        const int m = byte(address);
        return when("ADD", [&] { r = sum(r, 1, m, 0, 256); }) || when("ADC", [&] { r = sum(r, 1, m, is(C), 256); }) ||
               when("SUB", [&] { r = sum(r, -1, m, 0, 256); }) || when("SBC", [&] { r = sum(r, -1, m, is(C), 256); }) ||
               when("CMP", [&] { sum(r, -1, m, 0, 256); }) || when("BIT", [&] { loaded(r & m, 256); }) ||
               when("AND", [&] { r = loaded(r & m, 256); }) || when("ORA", [&] { r = loaded(r | m, 256); }) ||
               when("EOR", [&] { r = loaded(r ^ m, 256); }) || when("LDA", [&] { r = loaded(m, 256); }) ||
               when("STA", [&] { written[address] = loaded(r, 256); });
    }

    std::string name;
    char accumulator = 0;
    int address = 0;
};

} // namespace zelsim
