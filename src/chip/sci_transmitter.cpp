// The serial transmitter. `scitrans` turns the program's writes into requests; `transshift` serves them, one bit on
// TxD for each pulse of the bit clock, in the order: turn off, preamble, break, data.
#include "chip/peripherals.h"
#include "chip/register_bits.h"

#include <utility>

namespace zelsim {

namespace {

// Sends one frame at a time out of `state.shift`, lowest bit first. `busy` spans a whole run of
// frames: TC goes false when the run starts and true again when `endFrame` finds nothing more to
// send. Requests only set flags, which are looked at between frames.
class transshift final : public ResetFollower<> {
public:
    explicit transshift(const RegisterBlock& registers) : registers(registers) {}

    // Withdraws a disable that still waits for the end of a frame, so the transmitter then stays
    // on and the preamble follows that frame.
    void enable() {
        sciTransmitterOn.set(true);
        state.disableRequest = false;
        state.preambleRequest = true;
    }

    /// A frame in progress is finished first.
    void disable() {
        if (state.busy)
            state.disableRequest = true;
        else
            turnOff();
    }

    void requestBreak() { state.breakRequest = true; }

private:
    enum class Frame { None, Preamble, Break, Data };

    // Unlike `turnOff`, this leaves TC and TDRE alone and puts the line at its idle level, high.
    void reset() override {
        state = {};
        sciTransmitterOn.set(false);
        txdLine.set(true);
    }

    void react(Input* /*input*/) override {
        if (!sciTransmitterOn.get())
            return;
        // The pulse that finds a request also sends the frame's first bit, so starting costs no
        // extra bit time.
        if (!state.busy) {
            if (nextFrame() == Frame::None)
                return txdLine.set(true);
            state.busy = true;
            registers[reg::TC].set(false);
            load(nextFrame());
        }
        txdLine.set((state.shift >> state.bitIndex & 1) != 0);
        // MODE is read anew at every bit. The test is `>=` so that a frame still ends when MODE is
        // cleared after its tenth bit.
        if (++state.bitIndex >= (registers[reg::MODE].get() ? 11 : 10))
            endFrame();
    }

    void endFrame() {
        state.bitIndex = 0;
        if (state.disableRequest) {
            turnOff();
        } else if (nextFrame() != Frame::None) {
            // Loading here keeps `busy` set and TC false, and the next pulse sends the new frame's
            // first bit with no idle bit between.
            load(nextFrame());
        } else {
            state.busy = false;
            registers[reg::TC].set(true);
        }
    }

    // Only looks, so it can be called twice in a row; `load` is what uses up the request. TDRE
    // clear means that a character waits in SCDR.
    [[nodiscard]] Frame nextFrame() const {
        if (state.preambleRequest)
            return Frame::Preamble;
        if (state.breakRequest)
            return Frame::Break;
        return registers[reg::TDRE].get() ? Frame::None : Frame::Data;
    }

    void load(Frame frame) {
        if (frame == Frame::Preamble) {
            state.preambleRequest = false;
            state.shift = ~0U;
        } else if (frame == Frame::Break) {
            // While SBK stays set the request outlives its own frame, so breaks follow one
            // another.
            state.breakRequest = registers[reg::SBK].get();
            state.shift = 0;
        } else {
            // With MODE clear bit 9 is the stop bit; with MODE set it carries T8 and bit 10 is the
            // stop bit. A value of 0x41 with MODE clear gives 0x682, sent as 0, 1000 0010, 1.
            const unsigned ninthBit = !registers[reg::MODE].get() || registers[reg::T8].get();
            state.shift = static_cast<SCDRreg&>(registers[reg::SCDR]).transmitValue() << 1 | ninthBit << 9 | 1U << 10;
            registers[reg::TDRE].set(true);
        }
    }

    /// A character that is still waiting is dropped.
    void turnOff() {
        sciTransmitterOn.set(false);
        state = {};
        registers[reg::TC].set(true);
        // This is what drops the waiting character, because `nextFrame` takes a set TDRE as
        // nothing to send.
        registers[reg::TDRE].set(true);
    }

    const RegisterBlock& registers;
    Rising clock{&sciBitClock, this};
    struct {
        unsigned shift = 0; // The frame being sent, the start bit in bit 0.
        unsigned bitIndex = 0;
        bool busy = false;
        bool preambleRequest = false;
        bool breakRequest = false;
        bool disableRequest = false;
    } state;
};

class scitrans final : public Component {
public:
    explicit scitrans(const RegisterBlock& registers)
        : tdre(registers[reg::TDRE]), shifter(registers), te(&registers[reg::TE], this),
          sbk(&registers[reg::SBK], this) {}

    void update(Input* input) override {
        // While TE is low only its own change counts; a break request or a write to SCDR has no
        // effect here.
        if (!te.level()) {
            if (input == &te)
                shifter.disable();
        } else if (input == &te) {
            shifter.enable();
        } else if (input == &sbk) {
            shifter.requestBreak();
        } else {
            // Only `dataWritten` is left. Clearing TDRE is the whole request for a data frame.
            tdre.set(false);
        }
    }

private:
    Bit& tdre;
    transshift shifter;
    Input te;
    Input sbk;
    Rising dataWritten{&writtenSCDR, this};
};

} // namespace

void makeScitrans(Peripherals& peripherals, const RegisterBlock& registers) { peripherals.add<scitrans>(registers); }

} // namespace zelsim
