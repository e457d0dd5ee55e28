/*
 * Runs the processor one instruction at a time. A step first deals with a halt by WAI or STOP;
 * otherwise it fetches an opcode, lets the instruction object act and then passes its cycles to
 * the E clock. Interrupts, SWI and illegal opcodes push the same register frame, which `rti` pulls
 * in reverse, and continue at the address in a vector.
 */
#include "cpu/kern.h"

#include "core/texts.h"
#include "cpu/clock.h"
#include "cpu/instructions.h"
#include "cpu/opcode_map.h"

namespace zelsim {

namespace {
constexpr std::uint16_t xirqVector = 0xFFF4;
constexpr std::uint16_t swiVector = 0xFFF6;
constexpr std::uint16_t illegalOpcodeVector = 0xFFF8;
constexpr unsigned stackingCycles = 9;
} // namespace

Kern::Kern(Memory& memory, const InterruptRequests& requests) : memory(memory), requests(requests) {
    OpcodeMap(*this).build();
}

Kern::~Kern() = default;

void Kern::step() {
    if (state != State::Running && waitStopState())
        return;
    execute(page0);
    regPC.follow();
}

void Kern::execute(const Page& page) {
    const Instrbase& instruction = *page[fetch()];
    instruction.execute(*this);
    addCycles(instruction.cycles);
}

// Interrupt stacking comes through here as well, so it too pulses `instructionDone`.
void Kern::addCycles(unsigned count) {
    eClock.tick(count);
    if (instructionDone.isObserved())
        instructionDone.pulse();
}

// The stack grows down, and SP points at the first free byte.

std::uint16_t Kern::push8() {
    const std::uint16_t address = regSP.get();
    regSP.dec();
    return address;
}

// Reserves two bytes and answers the lower address, without writing. With SP at 0x00FF it answers
// 0x00FE and leaves SP at 0x00FD; `pull16` then answers 0x00FE again.
std::uint16_t Kern::push16() {
    push8();
    return push8();
}

std::uint16_t Kern::pull8() { return regSP.increment(); }

std::uint16_t Kern::pull16() {
    const std::uint16_t address = pull8();
    pull8();
    return address;
}

// The PC pushed is the return address, so callers must have fetched all operands before they call.
void Kern::call(std::uint16_t target) {
    memory.writeWord(push16(), pc.get());
    pc.set(target);
}

void Kern::bsr() {
    const auto offset = static_cast<std::int8_t>(fetch());
    call(pc.get() + offset);
}

void Kern::rts() { pc.set(memory.readWord(pull16())); }

// Interrupts

bool Kern::takeInterrupt() {
    if (state == State::Stopped)
        return false;
    // The pins are active low. XIRQ goes before the other requests and is masked by X alone, not
    // by I.
    if (!theAlu.isSet(Alu::X) && !pinXIRQ.get())
        enter(xirqVector);
    else if (!theAlu.isSet(Alu::I) && requests.anyPending)
        enter(requests.vector());
    else
        return false;
    return true;
}

void Kern::enter(std::uint16_t vector) {
    // WAI has already pushed the frame; a second one would remain on the stack after RTI.
    if (!isHalted(State::Waiting))
        stackRegisters();
    state = State::Running;
    ccr.setI();
    if (vector == xirqVector)
        ccr.setX();
    regPC.set(memory.readWord(vector));
}

// Nine bytes, with the condition codes lowest: from SP = 0x00FF the PC lands at 0x00FE and the
// codes at 0x00F7. Any change of order must be mirrored in `rti`.
void Kern::pushFrame() {
    for (const std::uint16_t word : {pc.get(), regY.get(), regX.get()})
        memory.writeWord(push16(), word);
    for (const std::uint8_t byte : {regA.get(), regB.get(), ccr.get()})
        memory.write(push8(), byte);
}

// For entries whose stacking time is not in an instruction's own cycles; `swi` and `wai` call
// `pushFrame` directly.
void Kern::stackRegisters() {
    pushFrame();
    addCycles(stackingCycles);
}

void Kern::rti() {
    ccr.tap(memory.read(pull8()));
    regB.set(memory.read(pull8()));
    regA.set(memory.read(pull8()));
    regX.set(memory.readWord(pull16()));
    regY.set(memory.readWord(pull16()));
    rts();
}

void Kern::swi() {
    pushFrame();
    ccr.setI();
    pc.set(memory.readWord(swiVector));
}

void Kern::illegalOpcode() {
    stackRegisters();
    ccr.setI();
    pc.set(memory.readWord(illegalOpcodeVector));
}

// WAI and STOP leave the PC on their opcode; moving it from outside ends the halt.

void Kern::halt(State newState) {
    state = newState;
    // The PC is already behind the one-byte opcode, so one is subtracted. `wai` pushes its frame
    // before this, so RTI returns behind the WAI.
    waitPC = pc.get() - 1;
    pc.set(waitPC);
}

void Kern::wai() {
    pushFrame();
    halt(State::Waiting);
}

// With S set, or with either interrupt pin already low, STOP does nothing and execution goes on.
void Kern::stop() {
    if (!theAlu.isSet(Alu::S) && pinIRQ.get() && pinXIRQ.get())
        halt(State::Stopped);
}

// Answers true when the halt has used up this step. Waiting passes one cycle; STOP passes none,
// and a low pin ends it by moving the PC past the opcode.
bool Kern::waitStopState() {
    if (!isHalted(state)) {
        state = State::Running;
        return false;
    }
    if (state == State::Waiting) {
        eClock.tick(1);
    } else if (!pinIRQ.get() || !pinXIRQ.get() || !pinRESET.get()) {
        state = State::Running;
        pc.advance(1);
    }
    return true;
}

// TEST, the divisions and the exchanges

void Kern::test() { showWarning(loadString(Text::SimulatorMessage), loadString(Text::TestNotSimulated)); }

void Kern::idiv() {
    const std::uint16_t numerator = regD.get();
    const std::uint16_t divisor = regX.get();
    theAlu.setFlag(Alu::C, divisor == 0);
    ccr.clearV();
    // 7 / 2 leaves 3 in X and 1 in D. Division by zero gives 0xFFFF and keeps the numerator as
    // remainder.
    storeDivision(divisor ? numerator / divisor : 0xFFFF, divisor ? numerator % divisor : numerator);
}

void Kern::fdiv() {
    const std::uint32_t numerator = std::uint32_t{regD.get()} << 16;
    const std::uint16_t divisor = regX.get();
    // D below X guarantees a quotient of 16 bits: D = 1 and X = 2 give 0x8000. A zero divisor
    // counts as overflow too, so the division below is not reached with it.
    const bool overflow = regD.get() >= divisor;
    theAlu.setFlag(Alu::V, overflow);
    theAlu.setFlag(Alu::C, divisor == 0);
    storeDivision(overflow ? 0xFFFF : numerator / divisor, divisor ? numerator % divisor : 0);
}

void Kern::storeDivision(std::uint16_t quotient, std::uint16_t remainder) {
    theAlu.setFlag(Alu::Z, quotient == 0);
    regX.set(quotient);
    regD.set(remainder);
}

void Kern::exchangeD(Xy_reg& index) {
    const std::uint16_t old = index.get();
    index.set(regD.get());
    regD.set(old);
}

} // namespace zelsim
