// The on-chip peripherals. Each is a Component that lives by its inputs alone: it talks to the rest of the chip only
// through the signals and the bits of the register block, so its class stays private to its factory's file.
#pragma once

#include "core/inputs.h"
#include "cpu/register_block.h"
#include "cpu/signals.h"

#include <vector>

namespace zelsim {

class Interupt;
class timer;
class timerlist;

/// Owns what the factories make.
class Peripherals {
public:
    template <class Part, class... Arguments>
    Part* add(Arguments&&... arguments) {
        parts.push_back(std::make_unique<Part>(std::forward<Arguments>(arguments)...));
        return static_cast<Part*>(parts.back().get());
    }

private:
    std::vector<std::unique_ptr<Component>> parts;
};

/// A peripheral that resets itself on an edge of RESET and ignores every other input while RESET is low.
template <class Edge = Falling>
class ResetFollower : public Component {
public:
    void update(Input* input) final {
        if (input == &resetInput)
            reset();
        else if (pinRESET.get())
            react(input);
    }

private:
    virtual void reset() = 0;
    virtual void react(Input* input) = 0;

    Edge resetInput{&pinRESET, this};
};

/// Port logic leaves a pin alone that has the level already, so that its views hear of real changes only.
inline bool driveIfDifferent(OPin& pin, bool level) {
    if (pin.get() == level)
        return false;
    pin.drive(level);
    return true;
}

void makePortA(Peripherals& peripherals, const RegisterBlock& registers);
void makePortB(Peripherals& peripherals);
void makePortC(Peripherals& peripherals, const RegisterBlock& registers);
void makePortD(Peripherals& peripherals, const RegisterBlock& registers);
void makePortE(Peripherals& peripherals);
void makeSTRA(Peripherals& peripherals, const RegisterBlock& registers);
void makeSTRB(Peripherals& peripherals, const RegisterBlock& registers);
Interupt* makeInterupt(Peripherals& peripherals, const RegisterBlock& registers);
void makeTimerFlags(Peripherals& peripherals, const RegisterBlock& registers);
timer* makeTimer(Peripherals& peripherals, const RegisterBlock& registers);
void makePulsaccu(Peripherals& peripherals, const RegisterBlock& registers);
void makeHandshake(Peripherals& peripherals, const RegisterBlock& registers, timerlist& events);
void makeScitrans(Peripherals& peripherals, const RegisterBlock& registers);
void makeScireceive(Peripherals& peripherals, const RegisterBlock& registers);
void makeADconv(Peripherals& peripherals, const RegisterBlock& registers, timerlist& events);

} // namespace zelsim
