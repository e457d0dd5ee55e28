// The pulse accumulator counts in PACNT: the active edges of PA7, or in gated mode every 64th E cycle for as long as
// PA7 is at the other level.
#include "chip/peripherals.h"
#include "chip/register_bits.h"

namespace zelsim {

namespace {

class Pulsaccu final : public Component {
public:
    explicit Pulsaccu(const RegisterBlock& registers) : registers(registers) {}

    void update(Input* input) override {
        if (!registers[reg::PAEN].get() || !pinRESET.get())
            return;
        const bool gated = registers[reg::PAMOD].get();
        const bool atEdgeLevel = paiInput.level() == registers[reg::PEDGE].get();
        if (input == &tick) {
            if (gated && !atEdgeLevel)
                count();
        } else if (atEdgeLevel) {
            if (!gated)
                count();
            registers[reg::PAIF].set(true);
        }
    }

private:
    void count() {
        const std::uint8_t next = registers[reg::PACNT].get() + 1;
        registers[reg::PACNT].set(next);
        if (next == 0)
            registers[reg::PAOVF].set(true);
    }

    const RegisterBlock& registers;
    Rising tick{&eDiv64, this};
    Input paiInput{&paiEdge, this};
};

} // namespace

void makePulsaccu(Peripherals& peripherals, const RegisterBlock& registers) { peripherals.add<Pulsaccu>(registers); }

} // namespace zelsim
