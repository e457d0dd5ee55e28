/*
 * Returns the global pins and signals to their initial state by destroying each object and
 * building it again in place. Their addresses stay the same, so the pointer arrays need no change.
 */
#include "cpu/signals.h"

#include "cpu/alu.h"
#include "cpu/clock.h"

#include <memory>

namespace zelsim {

namespace {

template <class T>
void renewOne(T& object) {
    std::destroy_at(&object);
    std::construct_at(&object);
}

// Chosen over the general template for arrays of pointers: the objects pointed to are renewed, not
// the array.
template <class T, std::size_t count>
void renewOne(const std::array<T*, count>& group) {
    for (T* object : group)
        renewOne(*object);
}

void renew(auto&... objects) { (renewOne(objects), ...); }

} // namespace

void renewSignals() {
    renew(theAlu, eClock, pinRESET, pinIRQ, pinXIRQ, pinSTRA, pinSTRB, pinVRL, pinVRH);
    // Port A's pins are named singly because portAPins holds Bit pointers, through which plain
    // Bits would be built in place of the pins' own types.
    renew(pinPA0, pinPA1, pinPA2, pinPA3, pinPA4, pinPA5, pinPA6, pinPA7, portBPins, portCPins, portDPins, portEPins);
    renew(busBits, strobeReadPORTA, strobeReadPORTB, strobeReadPORTC, strobeReadPORTCL, strobeReadPORTD,
          strobeReadPORTE);
    renew(strobeWritePORTA, strobeWritePORTB, strobeWritePORTC, strobeWritePORTCL, strobeWritePORTD, strobeWritePORTE);
    renew(cpuReadPIOC, cpuReadPORTCL, cpuReadSCDR, cpuReadSCSR, cpuWritePORTB, cpuWritePORTCL);
    renew(writtenTOCs, writtenTCNT, writtenSCDR, writtenADCTL);
    renew(tcntClock, sciRateClock, sciBitClock, eDiv32, rtiTick, eDiv64, copTick);
    renew(ocMatches, ocEvents, icEvents, paiEdge);
    renew(instructionDone, portCLatchEnable, strobeAEdge, strbAssert, strbRelease);
    renew(rxdLine, txdLine, sciReceiverOn, sciTransmitterOn, sciBitReceived, sciIdleBit, adcStep, adcSample);
}

} // namespace zelsim
