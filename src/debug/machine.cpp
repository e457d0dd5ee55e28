#include "debug/machine.h"

#include "chip/chip.h"
#include "cpu/kern.h"
#include "debug/expr.h"
#include "platform/profile.h"

#include <random>

namespace zelsim {

namespace {

void applyMemoryMap() {
    const Profile memoryMap("MemoryMap");
    theMemory->setRAMPages(memoryMap.getInt("RAMBLOCKs", Memory::defaultRAMPages));
    theMemory->setROMPages(memoryMap.getInt("ROMBLOCKs", Memory::defaultROMPages));
    Profile("Assembler").writeString("AssBeginAdres", addressText(theMemory->firstROMAddress()));
}

// D, X and Y hold rubbish, as after switching on a real chip, but the same rubbish at every start.
void setStartRegisters() {
    std::mt19937 random;
    theKern->regD.set(0xBD98);
    theKern->regX.set(random() % 0x8000);
    theKern->regY.set(random() % 0x8000);
    theKern->regSP.set(theMemory->lastRAMAddress());
    theKern->regPC.set(theMemory->firstROMAddress());
}

} // namespace

/// Each part needs those above it until it is gone.
struct Machine::Parts {
    explicit Parts(AssembleFunction assembleFile) : commandManager(std::move(assembleFile)) {}

    Chip chip;
    UIModelManager modelManager;
    LabelTable labelTable;
    CommandManager commandManager;
};

Machine::Machine(AssembleFunction assembleFile) : parts(std::make_unique<Parts>(std::move(assembleFile))) {
    theUIModelManager = &parts->modelManager;
    theLabelTable = &parts->labelTable;
    theCommandManager = &parts->commandManager;
    theExpr = Expr();

    applyMemoryMap();
    theLabelTable->setStandardLabels();
    resetChip();
    setStartRegisters(); // After the reset, which loads the PC from a vector that is still empty.
}

Machine::~Machine() {
    const Frontend nobody; // The views announce their removal.
    parts.reset();
    theCommandManager = nullptr;
    theLabelTable = nullptr;
    theUIModelManager = nullptr;
}

} // namespace zelsim
