#pragma once

#include <cstdint>
#include <string>

namespace zelsim {

/// Routines of ten lines with two labels each. A long source fills the ROM several times over.
inline std::string makeSource(std::int64_t lineCount) {
    std::string source = "COUNT\tEQU\t$40\n";
    for (std::int64_t i = 0; i < lineCount / 10; ++i) {
        const std::string loop = "LOOP" + std::to_string(i);
        const std::string table = "TABLE" + std::to_string(i);
        source += i % 500 == 0 ? "\tORG\t$C000\n" : "* Copies the table to port B, one byte at a time\n";
        source += "\tLDX\t#" + table + "\n";
        source += loop + "\tLDAA\t0,X\t\tfetch the next byte of the table, and keep it for the port\n";
        source += "\tSTAA\t$1000+4\n\tBSET\tCOUNT,%00000001\n\tINX\n\tDEC\tCOUNT\n";
        source += "\tBNE\t" + loop + "\n\tRTS\n";
        source += table + "\tFCB\t1,2,4,8,16,32\n";
    }
    return source;
}

} // namespace zelsim
