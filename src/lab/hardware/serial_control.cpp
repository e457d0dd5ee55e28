/*
 * Holds a terminal's settings, moves them to and from a profile section and derives the frame
 * format from them. Values that read cannot use fall back to the first rate, 10-bit frames or no
 * parity.
 */
#include "lab/hardware/serial_control.h"

#include "cpu/clock.h"
#include "platform/profile.h"

#include <algorithm>
#include <bit>

namespace zelsim {

namespace {
constexpr std::string_view rateKey = "BaudrateCode";
constexpr std::string_view modeKey = "ModeCode";
constexpr std::string_view parityKey = "ParityCode";
} // namespace

std::optional<bool> FrameFormat::parityBit(std::uint8_t byte) const {
    if (parity == serialcontrol::NoParity)
        return std::nullopt;
    const bool oddOnes = std::popcount(byte) % 2 == 1;
    // The byte 0x07 has three ones, so even parity adds a 1 and odd parity a 0.
    return parity == serialcontrol::EvenParity ? oddOnes : !oddOnes;
}

void serialcontrol::set(std::uint32_t newRate, Mode newMode, Parity newParity) {
    baudRate.set(newRate);
    // Only 11-bit frames have room for a parity bit.
    parity.set(newMode == ElevenBits ? newParity : NoParity);
    mode.set(newMode);
}

void serialcontrol::read(const Profile& section) {
    // A negative code becomes a huge position and so fails the range check below.
    const auto position = static_cast<std::size_t>(section.getInt(rateKey, 0));
    const int parityCode = section.getInt(parityKey, NoParity);
    set(baudRates[position < baudRates.size() ? position : 0], section.getInt(modeKey, 0) == 1 ? ElevenBits : TenBits,
        parityCode == OddParity || parityCode == EvenParity ? static_cast<Parity>(parityCode) : NoParity);
}

void serialcontrol::write(const Profile& section) const {
    section.writeInt(rateKey, rateCode());
    section.writeFlag(modeKey, mode.get() == ElevenBits);
    section.writeInt(parityKey, parity.get());
}

int serialcontrol::rateCode() const {
    // A rate that is not in the table gives the table's size, which read turns into position 0.
    return static_cast<int>(std::ranges::find(baudRates, baudRate.get()) - baudRates.begin());
}

FrameFormat serialcontrol::format() const {
    return {cyclesPerSecond / baudRate.get(), mode.get() == ElevenBits ? 11 : 10, parity.get()};
}

} // namespace zelsim
