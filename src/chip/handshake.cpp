// The strobe pins and the handshake on ports B and C. STRA detects the active edge, STRB moves its pin on request, and
// Handshake decides from PIOC's mode bits and the CPU's accesses when to ask. A reset changes none of their state.
#include "chip/event_list.h"
#include "chip/peripherals.h"
#include "chip/register_bits.h"

#include <utility>

namespace zelsim {

namespace {

class STRA final : public Component {
public:
    explicit STRA(const RegisterBlock& registers) : registers(registers) {}

    void update(Input* /*input*/) override {
        if (!pinRESET.get() || straInput.level() != registers[reg::EGA].get())
            return;
        strobeAEdge.strobe();
        registers[reg::STAF].set(true);
    }

private:
    const RegisterBlock& registers;
    Input straInput{&pinSTRA, this};
};

/// INVB is the asserted level; changing it leaves the pin asserted.
class STRB final : public Component {
public:
    explicit STRB(const RegisterBlock& registers) : invbInput(&registers[reg::INVB], this) {}

    void update(Input* input) override {
        if (pinRESET.get())
            driveIfDifferent(pinSTRB, invbInput.level() != (input == &releaseInput));
    }

private:
    Input invbInput;
    Falling assertInput{&strbAssert, this};
    Falling releaseInput{&strbRelease, this};
};

class Handshake final : public Component {
public:
    Handshake(const RegisterBlock& registers, timerlist& events) : registers(registers), events(events) {}

    void update(Input* input) override {
        if (input == &instructionDoneInput)
            endInstruction();
        else if (!registers[reg::HNDS].get())
            simpleStrobe(input);
        else
            fullHandshake(input);

        // Nearly every instruction leaves nothing to do, and then its end need not be heard.
        const bool work = strobePending || readyAtEnd || pulseAtEnd;
        instructionDoneInput.observe(work ? &instructionDone : nullptr);
    }

private:
    static constexpr std::uint32_t pulseCycles = 2;

    void simpleStrobe(Input* input) {
        if (input == &portBWriteInput)
            strobePending = true;
        else if (input == &piocReadInput)
            piocRead = true;
        else if (input == &latchReadInput && piocRead)
            acknowledge();
    }

    void fullHandshake(Input* input) {
        const bool output = registers[reg::OIN].get();
        const bool pulsed = registers[reg::PLS].get();
        if (input == &edgeInput && !pulsed)
            strbRelease.pulse();
        else if (input == &piocReadInput && !output)
            piocRead = true;
        else if (output ? input == &latchWriteInput : input == &latchReadInput && piocRead)
            (pulsed ? pulseAtEnd : readyAtEnd) = true;
    }

    void endInstruction() {
        if (std::exchange(readyAtEnd, false)) {
            acknowledge();
            strbAssert.pulse();
        } else if (std::exchange(pulseAtEnd, false)) {
            acknowledge();
            pulseStrobeB();
        } else if (!registers[reg::HNDS].get() && std::exchange(strobePending, false)) {
            pulseStrobeB();
        }
    }

    void acknowledge() {
        registers[reg::STAF].set(false);
        piocRead = false;
    }

    void pulseStrobeB() {
        strbAssert.pulse();
        events.pulseAfter(pulseCycles, strbRelease);
    }

    const RegisterBlock& registers;
    timerlist& events;
    Rising edgeInput{&strobeAEdge, this};
    Rising piocReadInput{&cpuReadPIOC, this};
    Rising latchReadInput{&cpuReadPORTCL, this};
    Rising latchWriteInput{&cpuWritePORTCL, this};
    Rising portBWriteInput{&cpuWritePORTB, this};
    Rising instructionDoneInput{nullptr, this};
    bool piocRead = false;      // The CPU has read PIOC since STAF was last cleared.
    bool strobePending = false; // At the end of this instruction: pulse STRB,
    bool readyAtEnd = false;    // clear STAF and assert STRB,
    bool pulseAtEnd = false;    // or clear STAF and pulse STRB.
};

} // namespace

void makeSTRA(Peripherals& peripherals, const RegisterBlock& registers) { peripherals.add<STRA>(registers); }

void makeSTRB(Peripherals& peripherals, const RegisterBlock& registers) { peripherals.add<STRB>(registers); }

void makeHandshake(Peripherals& peripherals, const RegisterBlock& registers, timerlist& events) {
    peripherals.add<Handshake>(registers, events);
}

} // namespace zelsim
