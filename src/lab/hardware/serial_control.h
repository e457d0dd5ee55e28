// The settings of one serial terminal, and the shape of a frame that follows from them: a start bit, eight data bits
// with the lowest first, in 11-bit frames a ninth bit (data or parity), and a stop bit.
#pragma once

#include "core/values.h"

#include <array>
#include <optional>

namespace zelsim {

class Profile;

/// The rates of the chip's serial interface at an E clock of 2 MHz. The settings file names one by its position.
inline constexpr std::array<std::uint32_t, 26> baudRates{125000, 62500, 41666, 31250, 20833, 15625, 10416, 9600, 7812,
                                                         5208,   4800,  3906,  2604,  2400,  1953,  1302,  1200, 976,
                                                         651,    600,   488,   325,   300,   244,   150,   75};

/// A device takes this at the start of each frame, so that new settings never cut into one.
struct FrameFormat {
    static constexpr int dataBits = 8;

    /// The ninth bit that goes with the byte; nothing when the frame has no parity.
    [[nodiscard]] std::optional<bool> parityBit(std::uint8_t byte) const;

    std::uint32_t bitCycles = 0;
    int frameBits = 0;
    std::uint16_t parity = 0;
};

struct serialcontrol {
    enum Parity : std::uint16_t { NoParity = 0, OddParity = 1, EvenParity = 2 };
    enum Mode : std::uint16_t { TenBits = 4, ElevenBits = 5 };

    serialcontrol() { set(baudRates.front(), TenBits, NoParity); }

    void set(std::uint32_t newRate, Mode newMode, Parity newParity);
    void read(const Profile& section);
    void write(const Profile& section) const;

    /// The position of the rate in `baudRates`.
    [[nodiscard]] int rateCode() const;
    [[nodiscard]] FrameFormat format() const;

    Long baudRate;
    Word parity;
    Word mode;
};

} // namespace zelsim
