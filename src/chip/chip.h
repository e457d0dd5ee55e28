// Assembles the simulated chip: theMemory with its peripherals, theTimer and theKern.
#pragma once

namespace zelsim {

/// Builds a fresh chip that has just come out of its first reset.
void initChip();

/// Takes the chip down. A view that is still attached to any part of it loses its model.
void exitChip();

/// The chip, for the length of a scope.
class Chip {
public:
    Chip() { initChip(); }
    Chip(const Chip&) = delete;
    Chip& operator=(const Chip&) = delete;
    ~Chip() { exitChip(); }
};

} // namespace zelsim
