/*
 * Sends frames bit by bit from a shift register, driven by the bit clock. startFrame fetches a
 * byte and builds the frame, and nextBit shifts it out and then starts another, until no byte is
 * left or a stop was requested.
 */
#include "lab/hardware/transmit_extern.h"

namespace zelsim {

transmit_extern::transmit_extern(const serialcontrol& settings, IoPin& line, timerlist& eventList)
    : settings(settings), line(line), bitClock(eventList, [this] { nextBit(); }) {
    // On a line that is still at 0 the chip would miss the first start bit.
    if (!line.isOutput() && !line.get())
        line.set(true);
}

void transmit_extern::send() {
    if (!busy.get())
        startFrame();
}

void transmit_extern::startFrame() {
    busy.set(true);
    // `data` is looked at only now because raising `busy` is what makes the owner call load.
    if (!data) {
        busy.set(false);
        return;
    }
    format = settings.format();
    const auto byte = static_cast<std::uint8_t>(*data);
    const bool ninth = format.parityBit(byte).value_or(*data & ninthBit);
    const unsigned stopBit = 1U << (format.frameBits - 1);
    // 0x41 in a 10-bit frame gives 0x282: start bit 0, the byte, stop bit 1.
    shift = (byte | (ninth ? ninthBit : 0U)) << 1 | stopBit;
    bitCount = 0;
    sendBit();
}

void transmit_extern::nextBit() {
    if (++bitCount < format.frameBits) {
        shift >>= 1;
        sendBit();
        return;
    }
    busy.set(false);
    if (!std::exchange(stopRequested, false))
        startFrame();
}

void transmit_extern::sendBit() {
    bitClock.start(format.bitCycles);
    line.set(shift & 1);
}

} // namespace zelsim
