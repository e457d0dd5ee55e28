/*
 * Builds the status bar's texts from the shared running flag, the condition codes and the cycle
 * counter, reading them afresh at each call.
 */
#include "zelsim/status_texts.h"

#include "core/texts.h"
#include "cpu/alu.h"
#include "cpu/clock.h"

#include <iomanip>
#include <sstream>

namespace zelsim {

std::string statusText() {
    if (runningFlag.get())
        return loadString(Text::Running);
    std::string text = loadString(Text::CcRegister);
    unsigned bit = 0x80;
    // Goes from bit 7 down to bit 0: a ccr of 0xD0 gives S=1, X=1, H=0, I=1 and then four zeros.
    for (const char flag : std::string_view("SXHINZVC")) {
        text += flag + std::string(theAlu.ccr & bit ? "=1" : "=0") + (bit > 1 ? ", " : "");
        bit >>= 1;
    }
    return text;
}

std::string simulationTimeText() {
    if (runningFlag.get())
        return {};
    std::ostringstream text;
    text << loadString(Text::SimulationTime) << std::setw(9) << std::setprecision(6)
         << eClock.cycles.get() / static_cast<double>(cyclesPerSecond) << loadString(Text::Seconds);
    return text.str();
}

} // namespace zelsim
