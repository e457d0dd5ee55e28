// A remote transmitter on the chip's RxD pin. It asks for each byte by raising `busy`; whoever has the text answers at
// once with `load`. Frames follow each other without idle time.
#pragma once

#include "core/pins.h"
#include "lab/hardware/one_shot.h"
#include "lab/hardware/serial_control.h"

namespace zelsim {

class transmit_extern {
public:
    static constexpr std::uint16_t ninthBit = 0x0100;

    /// Puts the line at its idle level, unless the chip drives it.
    transmit_extern(const serialcontrol& settings, IoPin& line, timerlist& eventList);

    /// Does nothing while a transmission is under way.
    void send();
    /// The frame under way is finished first.
    void stop() { stopRequested = busy.get(); }
    /// The next byte, or nothing when none is left. Its `ninthBit` counts in 11-bit frames without parity.
    void load(std::optional<std::uint16_t> word) { data = word; }

    Bit busy;

private:
    void startFrame();
    void nextBit();
    void sendBit();

    const serialcontrol& settings;
    IoPin& line;
    std::optional<std::uint16_t> data;
    FrameFormat format;
    unsigned shift = 0; // Bit 0 is on the line.
    int bitCount = 0;
    bool stopRequested = false;
    OneShot bitClock;
};

} // namespace zelsim
