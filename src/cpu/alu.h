// The arithmetic unit and its condition codes. Each operation returns its result for the caller to store, sets the
// flags that it governs and then notifies `ccreg` once (DAA twice), also when no flag changed.
#pragma once

#include "core/values.h"

namespace zelsim {

// Operations work out their flags and pass them through `result` or `setFlag` to `change`, the one
// place here that writes the flags, which is why one operation gives one notice.
class Alu {
public:
    // Each value is the flag's bit in `ccr`. C is bit 0, so `ccr & C` is 0 or 1 and serves
    // directly as a carry or borrow.
    enum Flag : std::uint8_t { C = 0x01, V = 0x02, Z = 0x04, N = 0x08, I = 0x10, H = 0x20, X = 0x40, S = 0x80 };

    [[nodiscard]] bool isSet(Flag flag) const { return (ccr & flag) != 0; }
    void setFlag(Flag flag, bool on) { change(flag, bitIf(on, flag)); }

    std::uint8_t add8(std::uint8_t a, std::uint8_t b) { return sum8(a, b, 0); }
    std::uint8_t adc8(std::uint8_t a, std::uint8_t b) { return sum8(a, b, ccr & C); }
    std::uint8_t sub8(std::uint8_t a, std::uint8_t b) { return difference(a, b, 0); }
    std::uint8_t sbc8(std::uint8_t a, std::uint8_t b) { return difference(a, b, ccr & C); }
    std::uint8_t and8(std::uint8_t a, std::uint8_t b) { return ld8(a & b); }
    std::uint8_t ora8(std::uint8_t a, std::uint8_t b) { return ld8(a | b); }
    std::uint8_t eor8(std::uint8_t a, std::uint8_t b) { return ld8(a ^ b); }
    // The logic operations end here too: V is cleared, and C and H keep their values because the
    // mask leaves them out.
    std::uint8_t ld8(std::uint8_t a) { return result(a, V, 0); }
    std::uint8_t clr8() { return result<std::uint8_t>(0, V | C, 0); }
    std::uint8_t com8(std::uint8_t a) { return result<std::uint8_t>(~a, V | C, C); }
    // C is not in the mask and survives. V marks the one signed overflow: 0x80 - 1 gives 0x7F.
    std::uint8_t dec8(std::uint8_t a) { return result<std::uint8_t>(a - 1, V, bitIf(a == 0x80, V)); }
    std::uint8_t inc8(std::uint8_t a) { return result<std::uint8_t>(a + 1, V, bitIf(a == 0x7F, V)); }
    std::uint8_t asl8(std::uint8_t a) { return shifted<std::uint8_t>(a << 1, negative(a)); }
    // The old C enters at bit 0, and bit 7 leaves as the new C. The argument is worked out before
    // `shifted` changes `ccr`.
    std::uint8_t rol8(std::uint8_t a) { return shifted<std::uint8_t>(a << 1 | (ccr & C), negative(a)); }
    std::uint8_t lsr8(std::uint8_t a) { return shifted<std::uint8_t>(a >> 1, a & 1); }
    std::uint8_t asr8(std::uint8_t a) { return shifted<std::uint8_t>(a >> 1 | (a & 0x80), a & 1); }
    std::uint8_t ror8(std::uint8_t a) { return shifted<std::uint8_t>(a >> 1 | (ccr & C) << 7, a & 1); }

    std::uint16_t add16(std::uint16_t a, std::uint16_t b) { return sum(a, b, 0, 0, 0); }
    std::uint16_t sub16(std::uint16_t a, std::uint16_t b) { return difference(a, b, 0); }
    std::uint16_t ld16(std::uint16_t a) { return result(a, V, 0); }
    std::uint16_t asl16(std::uint16_t a) { return shifted<std::uint16_t>(a << 1, negative(a)); }
    std::uint16_t lsr16(std::uint16_t a) { return shifted<std::uint16_t>(a >> 1, a & 1); }
    // Only Z changes; N, V and C keep what an earlier operation left.
    std::uint16_t inc16(std::uint16_t a) { return zeroOnly(a + 1); }
    std::uint16_t dec16(std::uint16_t a) { return zeroOnly(a - 1); }

    /// C takes bit 7 of the product, so that ADCA #0 rounds the high byte.
    std::uint16_t mul(std::uint8_t a, std::uint8_t b) {
        const std::uint16_t product = a * b;
        setFlag(C, product & 0x80);
        return product;
    }

    // The correction goes through add8, which overwrites H and C, so both are saved first. H then
    // returns to its old value, and C stays set if it was set before or the correction carried. V
    // remains as add8 left it. For example, 0x3C gets 0x06 and becomes 0x42; 0x9A gets 0x66 and
    // becomes 0x00 with C set.
    std::uint8_t daa(std::uint8_t a) {
        const unsigned before = ccr;
        const bool lowTooBig = isSet(H) || (a & 0x0F) > 9;
        const bool highTooBig = isSet(C) || a > 0x99;
        const std::uint8_t adjusted = add8(a, bitIf(lowTooBig, 0x06) | bitIf(highTooBig, 0x60));
        return result(adjusted, H | C, (before & (H | C)) | (ccr & C));
    }

    /// A reset of the chip leaves the condition codes alone.
    std::uint8_t ccr = 0;
    Ccreg ccreg{&ccr};

private:
    static constexpr unsigned bitIf(bool on, unsigned mask) { return on ? mask : 0; }

    template <class Number>
    static constexpr bool negative(Number value) {
        return (value >> (8 * sizeof(Number) - 1)) != 0;
    }

    // Flags outside `mask` are kept. `flags` must lie within `mask`, since its bits are simply
    // ORed in.
    void change(unsigned mask, unsigned flags) { ccreg.set((ccr & ~mask) | flags); }

    /// Sets N and Z from the value, and the flags of `mask` to `flags`.
    template <class Number>
    Number result(Number value, unsigned mask, unsigned flags) {
        change(mask | N | Z, flags | bitIf(negative(value), N) | bitIf(value == 0, Z));
        return value;
    }

    template <class Number>
    Number sum(Number a, Number b, unsigned carry, unsigned mask, unsigned flags) {
        // The sum is kept wider than Number so that the carry shows: 0xFF + 0x01 is 0x100, which
        // differs from r = 0 and sets C. V is set when both operands differ in sign from the
        // result, as in 0x7F + 0x01 = 0x80.
        const unsigned wide = a + b + carry;
        const auto r = static_cast<Number>(wide);
        return result(r, mask | V | C, flags | bitIf(negative<Number>((a ^ r) & (b ^ r)), V) | bitIf(wide != r, C));
    }

    // H comes from the low nibbles: 0x0F + 0x01 exceeds 0x0F and sets it. add16 passes an empty
    // mask and leaves H alone.
    std::uint8_t sum8(std::uint8_t a, std::uint8_t b, unsigned carry) {
        return sum(a, b, carry, H, bitIf((a & 0x0F) + (b & 0x0F) + carry > 0x0F, H));
    }

    template <class Number>
    Number difference(Number a, Number b, unsigned borrow) {
        const auto r = static_cast<Number>(a - b - borrow);
        // `b + borrow` is computed wider than a byte, so b = 0xFF with a borrow counts as 0x100
        // and still sets C. V needs operands of different sign and a result that differs in sign
        // from a: 0x80 - 0x01 = 0x7F.
        return result(r, V | C, bitIf(negative<Number>((a ^ b) & (a ^ r)), V) | bitIf(b + borrow > a, C));
    }

    template <class Number>
    Number shifted(Number value, bool carry) {
        // V is N exclusive-or C, both taken after the shift: 0x40 shifted left gives 0x80 with no
        // carry, so V is set.
        return result(value, V | C, bitIf(negative(value) != carry, V) | bitIf(carry, C));
    }

    std::uint16_t zeroOnly(std::uint16_t value) {
        setFlag(Z, value == 0);
        return value;
    }
};

inline constinit Alu theAlu;

} // namespace zelsim
