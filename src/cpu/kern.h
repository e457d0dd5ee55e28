// The CPU ("kern" is Dutch for core). `step` fetches an opcode, lets that opcode's instruction object do all of its
// memory accesses, and only then counts its cycles: a peripheral that an instruction reads shows its state at the
// beginning of the instruction. Taking an interrupt is a pass of its own, through `handleInterrupts`.
#pragma once

#include "cpu/memory.h"
#include "cpu/registers.h"
#include "cpu/signals.h"

#include <vector>

namespace zelsim {

class Instrbase;

/// The interrupt controller, as the CPU sees it. XIRQ is not its business: the CPU reads that pin itself.
class InterruptRequests {
public:
    virtual ~InterruptRequests() = default;
    /// The vector address of the pending maskable request with the highest priority.
    [[nodiscard]] virtual std::uint16_t vector() const = 0;

    bool anyPending = false;
};

class Kern {
public:
    Kern(Memory& memory, const InterruptRequests& requests);
    ~Kern();

    /// Executes one instruction, or spends one step waiting in WAI or STOP.
    void step();

    /// Takes XIRQ or one maskable interrupt when it is due, and answers whether it did.
    bool handleInterrupts() { return (requests.anyPending || !pinXIRQ.get()) && takeInterrupt(); }

    /// The text of the instruction at `address`, which moves on to the next instruction; nothing else changes. The
    /// address stands in column 0, the mnemonic in column 14 and the operands in column 20.
    std::string disassemble(std::uint16_t& address) const;
    static constexpr std::size_t mnemonicColumn = 14;
    static constexpr std::size_t operandColumn = 20;

    A_reg regA;
    B_reg regB;
    D_reg regD{regA, regB};
    Xy_reg regX;
    Xy_reg regY;
    Sp_reg regSP;
    Pc_reg pc;
    Ip_reg regPC{pc};
    Ccr ccr;
    Memory& memory;

    // Address modes: each takes its operand bytes from the instruction stream and answers the effective address.
    std::uint8_t fetch() { return memory.read(pc.advance(1)); }
    std::uint16_t immediate8() { return pc.advance(1); }
    std::uint16_t immediate16() { return pc.advance(2); }
    std::uint16_t direct() { return fetch(); }
    std::uint16_t extended() { return memory.readWord(pc.advance(2)); }
    std::uint16_t indexedX() { return regX.get() + fetch(); }
    std::uint16_t indexedY() { return regY.get() + fetch(); }
    std::uint16_t push8();
    std::uint16_t push16();
    std::uint16_t pull8();
    std::uint16_t pull16();

    /// Pushes the return address and jumps.
    void call(std::uint16_t target);

private:
    friend class OpcodeMap;
    using Page = std::array<const Instrbase*, 256>;
    enum class State { Running, Waiting, Stopped };

    /// The page of the opcodes behind a prebyte; page 0 for any other byte.
    static constexpr Page Kern::*pageOf(unsigned prebyte) {
        switch (prebyte) {
        case 0x18:
            return &Kern::page18;
        case 0x1A:
            return &Kern::page1A;
        case 0xCD:
            return &Kern::pageCD;
        default:
            return &Kern::page0;
        }
    }

    void execute(const Page& page);
    void addCycles(unsigned count);
    bool takeInterrupt();
    void enter(std::uint16_t vector);
    void pushFrame();
    void stackRegisters();
    void halt(State newState);
    [[nodiscard]] bool isHalted(State how) const { return state == how && pc.get() == waitPC; }
    bool waitStopState();

    // The instructions that have a body of their own.
    void test();
    void nop() {}
    void idiv();
    void fdiv();
    void bsr();
    void rts();
    void rti();
    void swi();
    void wai();
    void stop();
    void xgdx() { exchangeD(regX); }
    void xgdy() { exchangeD(regY); }
    void tsx() { regX.set(regSP.get() + 1); }
    void tsy() { regY.set(regSP.get() + 1); }
    void txs() { regSP.set(regX.get() - 1); }
    void tys() { regSP.set(regY.get() - 1); }
    void prebyte18() { execute(page18); }
    void prebyte1A() { execute(page1A); }
    void prebyteCD() { execute(pageCD); }
    void illegalOpcode();
    void exchangeD(Xy_reg& index);
    void storeDivision(std::uint16_t quotient, std::uint16_t remainder);

    const InterruptRequests& requests;
    State state = State::Running;
    std::uint16_t waitPC = 0; // The address of the WAI or STOP that halts the CPU.
    std::vector<std::unique_ptr<Instrbase>> instructions;
    Page page0{}, page18{}, page1A{}, pageCD{};
};

/// From initChip until exitChip.
inline constinit Kern* theKern = nullptr;

} // namespace zelsim
