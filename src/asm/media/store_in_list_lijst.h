// Turns assembled lines into the lines of the list window ("lijst" is Dutch for list), include files and all.
#pragma once

#include "asm/dest_prog.h"
#include "asm/listing.h"

namespace zelsim {

class StoreInListLijst final : public StoreMedium {
public:
    explicit StoreInListLijst(ListingReceiver& receiver) : receiver(receiver) {}

    void store(const AssembledLine& line) override;
    /// Lets the receiver show the listing and, unless the assembly has failed, places the PC on the first instruction.
    void finish();

private:
    void addRows(const AssembledLine& line);

    ListingReceiver& receiver;
    std::optional<std::uint16_t> firstInstruction;
};

} // namespace zelsim
