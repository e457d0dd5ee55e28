// The chip's pins and the wires between its register block, its CPU and its peripherals. A signal that carries an
// event reads 0 between uses and is pulsed or strobed.
#pragma once

#include "core/pins.h"

#include <array>

namespace zelsim {

// Pins. A reset is pinRESET going to 0 and back to 1.
inline constinit Bit pinRESET;
inline constinit IPin pinIRQ, pinXIRQ, pinSTRA, pinPA0, pinPA1, pinPA2;
inline constinit OPin pinSTRB, pinPA3, pinPA4, pinPA5, pinPA6;
inline constinit IoPin pinPA7;
inline constinit OPin pinPB0, pinPB1, pinPB2, pinPB3, pinPB4, pinPB5, pinPB6, pinPB7;
inline constinit IoPin pinPC0, pinPC1, pinPC2, pinPC3, pinPC4, pinPC5, pinPC6, pinPC7;
inline constinit IoPin pinPD0, pinPD1, pinPD2, pinPD3, pinPD4, pinPD5;
inline constinit AIPin pinPE0, pinPE1, pinPE2, pinPE3, pinPE4, pinPE5, pinPE6, pinPE7, pinVRL, pinVRH;

inline constexpr std::array<Bit*, 8> portAPins{&pinPA0, &pinPA1, &pinPA2, &pinPA3, &pinPA4, &pinPA5, &pinPA6, &pinPA7};
inline constexpr std::array portBPins{&pinPB0, &pinPB1, &pinPB2, &pinPB3, &pinPB4, &pinPB5, &pinPB6, &pinPB7};
inline constexpr std::array portCPins{&pinPC0, &pinPC1, &pinPC2, &pinPC3, &pinPC4, &pinPC5, &pinPC6, &pinPC7};
inline constexpr std::array portDPins{&pinPD0, &pinPD1, &pinPD2, &pinPD3, &pinPD4, &pinPD5};
inline constexpr std::array portEPins{&pinPE0, &pinPE1, &pinPE2, &pinPE3, &pinPE4, &pinPE5, &pinPE6, &pinPE7};

// The data bus between the port registers and the pin logic, with each port's strobes.
inline constinit Bit busBit0, busBit1, busBit2, busBit3, busBit4, busBit5, busBit6, busBit7;
inline constexpr std::array busBits{&busBit0, &busBit1, &busBit2, &busBit3, &busBit4, &busBit5, &busBit6, &busBit7};
inline constinit Bit strobeReadPORTA, strobeReadPORTB, strobeReadPORTC, strobeReadPORTCL, strobeReadPORTD,
    strobeReadPORTE;
inline constinit Bit strobeWritePORTA, strobeWritePORTB, strobeWritePORTC, strobeWritePORTCL, strobeWritePORTD,
    strobeWritePORTE;

// Accesses to other registers.
inline constinit Bit cpuReadPIOC, cpuReadPORTCL, cpuReadSCDR, cpuReadSCSR, cpuWritePORTB, cpuWritePORTCL;
inline constinit Bit writtenTOC1, writtenTOC2, writtenTOC3, writtenTOC4, writtenTOC5, writtenTCNT, writtenSCDR,
    writtenADCTL;
inline constexpr std::array writtenTOCs{&writtenTOC1, &writtenTOC2, &writtenTOC3, &writtenTOC4, &writtenTOC5};

// The timer's clocks, matches and captures.
inline constinit Bit tcntClock, sciRateClock, sciBitClock, eDiv32, rtiTick, eDiv64, copTick;
inline constinit Bit oc1Match, oc2Match, oc3Match, oc4Match, oc5Match;
inline constinit Bit oc1Event, oc2Event, oc3Event, oc4Event, oc5Event, ic1Event, ic2Event, ic3Event, paiEdge;
inline constexpr std::array ocMatches{&oc1Match, &oc2Match, &oc3Match, &oc4Match, &oc5Match};
inline constexpr std::array ocEvents{&oc1Event, &oc2Event, &oc3Event, &oc4Event, &oc5Event};
inline constexpr std::array icEvents{&ic1Event, &ic2Event, &ic3Event};

// Handshake, serial interface and A/D converter.
inline constinit Bit instructionDone, portCLatchEnable, strobeAEdge, strbAssert, strbRelease;
inline constinit Bit rxdLine, txdLine, sciReceiverOn, sciTransmitterOn, sciBitReceived, sciIdleBit;
inline constinit Bit adcStep, adcSample;

/// Makes every pin and signal, the E clock and the ALU as new: level 0, an input, and without views.
void renewSignals();

} // namespace zelsim
