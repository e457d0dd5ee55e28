// A remote receiver on the chip's TxD pin. It waits for a start bit, samples each bit in its middle and stores every
// frame in `received`, faulty ones too. It knows only the line, so a program may also make the frames by hand.
#pragma once

#include "core/inputs.h"
#include "lab/hardware/one_shot.h"
#include "lab/hardware/serial_control.h"

namespace zelsim {

class receive_extern final : private Component {
public:
    static constexpr std::uint16_t parityError = 0x4000;
    static constexpr std::uint16_t frameError = 0x8000;

    receive_extern(const serialcontrol& settings, Bit& line, timerlist& eventList);

    /// Drops the frame under way.
    void reset();

    /// The byte, with the error flags.
    Word received;

private:
    void update(Input* input) override;
    void sample();

    const serialcontrol& settings;
    FrameFormat format;
    bool receiving = false;
    int bitCount = 0;
    std::uint16_t word = 0;
    Falling lineLow;
    OneShot bitClock;
};

} // namespace zelsim
