// The chip's pins: values with a rule on who may write them. `set` is the user's side (windows, commands, lab
// hardware), which an output refuses with a warning; `drive` is the side of the chip's own port logic.
#pragma once

#include "core/values.h"

namespace zelsim {

class IPin : public Bit {};

class OPin : public Bit {
public:
    void set(bool level) final { userSet(level); }
    virtual void userSet(bool level);
    virtual void drive(bool level) { store(level); }
};

/// Starts as an input. A change of direction leaves the level as it is.
class IoPin final : public OPin {
public:
    void setDirection(bool isOutput) { output = isOutput; }
    [[nodiscard]] bool isOutput() const { return output; }

    void userSet(bool level) override;
    void drive(bool level) override {
        if (output)
            store(level);
    }

private:
    bool output = false;
};

/// A voltage in millivolts.
class Analogline : public Long {};

class AIPin final : public Analogline {
public:
    void set(std::uint32_t millivolts) override;

    /// 1 above 3500 mV, 0 below 1000 mV; in between it keeps its value.
    Bit logicLevel;
};

} // namespace zelsim
