// Puts the bytes into the simulator's RAM and ROM, and drops those for any other address.
#pragma once

#include "asm/dest_prog.h"

namespace zelsim {

class StoreInMemory final : public StoreMedium {
public:
    void store(const AssembledLine& line) override;

    /// Shows a warning about the first byte that was dropped, if any.
    void reportRefusal() const;

private:
    std::optional<std::uint16_t> refusedAddress;
};

} // namespace zelsim
