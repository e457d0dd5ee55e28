// The A/D converter. A write of ADCTL starts four conversions of 32 E cycles each; the voltage is sampled in the 12th
// cycle and the result stored in the last. ADPU is read only at the start, and RESET not at all.
#include "chip/event_list.h"
#include "chip/peripherals.h"
#include "chip/register_bits.h"

#include <utility>

namespace zelsim {

namespace {

class ADconv final : public Component {
public:
    ADconv(const RegisterBlock& registers, timerlist& events) : registers(registers), events(events) {}

    void update(Input* input) override {
        if (input == &startInput)
            start();
        else if (input == &sampleInput)
            sample();
        else
            step();
    }

private:
    static constexpr unsigned conversions = 4;
    static constexpr std::uint32_t sampleCycles = 12;
    static constexpr std::uint32_t stepCycles = 32;

    static std::uint8_t convert(const AIPin& pin) {
        const std::uint64_t input = pin.get();
        const std::uint64_t low = pinVRL.get();
        const std::uint64_t high = pinVRH.get();
        if (input > high)
            return 0xFF;
        return input < low || low == high ? 0 : (input - low) * 0xFF / (high - low);
    }

    void start() {
        conversion = 0;
        if (!registers[reg::ADPU].get())
            return;
        channelCode = registers.valueOf(reg::CHANNEL);
        multiple = registers[reg::MULT].get();
        events.remove(sampleEvent);
        events.remove(stepEvent);
        stepEvent = events.insert(std::make_unique<timercircle>(stepCycles, &adcStep));
        scheduleSample();
    }

    // The channels above PE7 are not connected and give 0.
    void sample() {
        sampleEvent = nullptr;
        const unsigned channel = multiple ? channelCode / conversions * conversions + conversion : channelCode;
        result = channel < portEPins.size() ? convert(*portEPins[channel]) : 0;
    }

    void step() {
        const unsigned finished = std::exchange(conversion, (conversion + 1) % conversions);
        const bool last = finished == conversions - 1;
        if (!last || registers[reg::SCAN].get())
            scheduleSample();
        else
            events.remove(std::exchange(stepEvent, nullptr));
        registers[reg::ADR1 + finished].set(result);
        if (last)
            registers[reg::CCF].set(true);
    }

    void scheduleSample() { sampleEvent = events.pulseAfter(sampleCycles, adcSample); }

    const RegisterBlock& registers;
    timerlist& events;
    Rising startInput{&writtenADCTL, this};
    Rising stepInput{&adcStep, this};
    Rising sampleInput{&adcSample, this};
    unsigned conversion = 0;
    unsigned channelCode = 0;
    bool multiple = false;
    std::uint8_t result = 0;
    timerevent* sampleEvent = nullptr;
    timerevent* stepEvent = nullptr;
};

} // namespace

void makeADconv(Peripherals& peripherals, const RegisterBlock& registers, timerlist& events) {
    peripherals.add<ADconv>(registers, events);
}

} // namespace zelsim
