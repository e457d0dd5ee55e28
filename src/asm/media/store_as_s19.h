// Composes the S19 file: S1 records of up to 16 consecutive bytes, and the S9 end record.
#pragma once

#include "asm/dest_prog.h"

namespace zelsim {

class StoreAsS19 final : public StoreMedium {
public:
    void store(const AssembledLine& line) override;
    /// The whole file.
    std::string finish();

private:
    void writePendingData();
    void writeRecord(std::string_view type, std::uint16_t address);

    std::string file;
    std::vector<std::uint8_t> data; // Of the record that is still open.
    std::uint16_t recordAddress = 0;
};

} // namespace zelsim
