// The serial receiver. `data_recovery` samples RxD sixteen times in each bit (RT1 to RT16) and decides the bits;
// `scireceive` collects them into frames and keeps SCDR and the receive flags.
#include "chip/peripherals.h"
#include "chip/register_bits.h"

#include <algorithm>
#include <utility>

namespace zelsim {

namespace {

class data_recovery final : public ResetFollower<> {
public:
    void enable() {
        state.enabled = true;
        state.disableRequest = false;
        sciReceiverOn.set(true);
    }
    /// Carried out once the frame in progress is in.
    void requestDisable() { state.disableRequest = true; }
    void endFrame() { state.inFrame = false; }
    bool takeNoise() { return std::exchange(state.noise, false); }
    [[nodiscard]] bool bitValue() const { return state.bitValue; }

private:
    static constexpr unsigned samplesPerBit = 16;
    static constexpr unsigned onesBeforeStart = 3;

    void reset() override {
        state = {};
        sciReceiverOn.set(false);
    }

    void react(Input* /*input*/) override {
        if (!state.enabled)
            return;
        if (state.rtState == 1 && !state.inFrame)
            return search(rxdLine.get());
        const unsigned rt = state.rtState++;
        if (!state.inFrame && rt % 2 == 1)
            verifyStart(rt, rxdLine.get());
        else if (rt >= 8 && rt <= 10)
            sampleBit(rt, rxdLine.get());
        else if (rt == samplesPerBit)
            deliver();
    }

    void search(bool sample) {
        if (state.disableRequest)
            return reset();
        if (sample) {
            state.ones = std::min(state.ones + 1, onesBeforeStart);
            state.idleCount = (state.idleCount + 1) % samplesPerBit;
            if (state.idleCount == 0)
                sciIdleBit.strobe();
        } else if (std::exchange(state.ones, 0) == onesBeforeStart) {
            state.rtState = 2;
        }
    }

    /// A start bit is real when most of RT3, RT5 and RT7 read 0.
    void verifyStart(unsigned rt, bool sample) {
        state.votes += sample;
        if (rt != 7)
            return;
        state.inFrame = std::exchange(state.votes, 0) < 2;
        if (state.inFrame)
            state.idleCount = 0;
        else
            state.rtState = 1;
    }

    /// A bit is what most of RT8, RT9 and RT10 read.
    void sampleBit(unsigned rt, bool sample) {
        state.votes += sample;
        if (rt != 10)
            return;
        const unsigned votes = std::exchange(state.votes, 0);
        state.bitValue = votes >= 2;
        state.noise |= votes == 1 || votes == 2;
    }

    void deliver() {
        state.rtState = 1;
        sciBitReceived.strobe();
        if (state.bitValue)
            state.ones = onesBeforeStart; // A start bit may follow a stop bit at once.
    }

    Rising clock{&sciRateClock, this};
    struct {
        bool enabled = false;
        bool disableRequest = false;
        bool inFrame = false;
        bool noise = false;
        bool bitValue = false;
        unsigned rtState = 1;
        unsigned ones = 0;      // 1 samples in a row while searching.
        unsigned votes = 0;     // 1 samples among the three that decide.
        unsigned idleCount = 0; // 1 samples towards the next bit time of idle line.
    } state;
};

class scireceive final : public ResetFollower<> {
public:
    explicit scireceive(const RegisterBlock& registers) : registers(registers), re(&registers[reg::RE], this) {}

private:
    void reset() override { state = {}; }

    void react(Input* input) override {
        if (input == &bitReceived)
            takeBit();
        else if (input == &idleBit)
            countIdleBit();
        else if (input == &statusRead)
            state.statusSnapshot = registers[reg::SCSR].get();
        else if (input == &dataRead)
            clearFlagsSeen();
        else if (re.level())
            recovery.enable();
        else
            recovery.requestDisable();
    }

    [[nodiscard]] bool isSet(reg::Field field) const { return registers[field].get(); }
    [[nodiscard]] unsigned frameLength() const { return isSet(reg::MODE) ? 11 : 10; }
    [[nodiscard]] bool frameBit(unsigned number) const { return (state.shift >> number & 1) != 0; }

    void takeBit() {
        state.idleCount = 0;
        state.shift |= static_cast<unsigned>(recovery.bitValue()) << state.bitCount;
        if (++state.bitCount < frameLength())
            return;
        recovery.endFrame();
        const bool noise = recovery.takeNoise();
        if (!isSet(reg::RWU))
            deliverFrame(noise);
        else if (isSet(reg::WAKE) && frameBit(frameLength() - 2))
            registers[reg::RWU].set(false); // The address mark wakes the receiver, but is itself dropped.
        state.shift = 0;
        state.bitCount = 0;
    }

    void deliverFrame(bool noise) {
        if (isSet(reg::RDRF)) {
            registers[reg::OR].set(true);
        } else {
            registers[reg::SCDR].storeFromDevice(state.shift >> 1);
            if (isSet(reg::MODE))
                registers[reg::R8].set(frameBit(9));
        }
        registers[reg::RDRF].set(true);
        if (!frameBit(frameLength() - 1))
            registers[reg::FE].set(true);
        if (noise)
            registers[reg::NF].set(true);
        state.charSinceIdle = true;
    }

    void countIdleBit() {
        if (++state.idleCount < frameLength() || isSet(reg::WAKE))
            return;
        state.idleCount = 0;
        if (isSet(reg::RWU))
            registers[reg::RWU].set(false);
        if (std::exchange(state.charSinceIdle, false))
            registers[reg::IDLE].set(true);
    }

    /// Reading SCDR clears the flags that the last read of SCSR showed; one that rose in between stays.
    void clearFlagsSeen() {
        for (const reg::Field flag : {reg::RDRF, reg::IDLE, reg::OR, reg::NF, reg::FE})
            if ((state.statusSnapshot >> flag.bit & 1) != 0)
                registers[flag].set(false);
    }

    const RegisterBlock& registers;
    data_recovery recovery;
    Rising bitReceived{&sciBitReceived, this};
    Rising idleBit{&sciIdleBit, this};
    Rising dataRead{&cpuReadSCDR, this};
    Rising statusRead{&cpuReadSCSR, this};
    Input re;
    struct {
        unsigned shift = 0; // The frame so far, the start bit in bit 0.
        unsigned bitCount = 0;
        unsigned idleCount = 0;
        bool charSinceIdle = false;
        std::uint8_t statusSnapshot = 0;
    } state;
};

} // namespace

void makeScireceive(Peripherals& peripherals, const RegisterBlock& registers) {
    peripherals.add<scireceive>(registers);
}

} // namespace zelsim
