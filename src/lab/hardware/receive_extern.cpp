/*
 * Rebuilds frames from the level of a line. A falling edge starts the bit clock, and sample then
 * restarts it for each further bit until the stop bit; edges inside a frame are ignored.
 */
#include "lab/hardware/receive_extern.h"

namespace zelsim {

receive_extern::receive_extern(const serialcontrol& settings, Bit& line, timerlist& eventList)
    : settings(settings), lineLow(&line, this), bitClock(eventList, [this] { sample(); }) {}

void receive_extern::reset() {
    receiving = false;
    bitClock.cancel();
}

void receive_extern::update(Input* /*input*/) {
    if (receiving)
        return;
    receiving = true;
    format = settings.format();
    bitCount = 0;
    word = 0;
    // Half a bit leads to the middle of the start bit, and whole bits from there to the middle of
    // the others.
    bitClock.start(format.bitCycles / 2);
}

void receive_extern::sample() {
    const bool level = lineLow.level();
    if (bitCount == 0) {
        if (level) { // Too short for a start bit.
            receiving = false;
            return;
        }
    } else if (bitCount <= FrameFormat::dataBits) {
        word |= level << (bitCount - 1);
    } else if (bitCount == format.frameBits - 1) {
        receiving = false;
        received.set(level ? word : word | frameError);
        // Without parity the ninth bit is compared with itself and passes.
        return;
    } else if (format.parityBit(word).value_or(level) != level) {
        word |= parityError;
    }
    ++bitCount;
    bitClock.start(format.bitCycles);
}

} // namespace zelsim
