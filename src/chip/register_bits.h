// The named bits and bit fields of the register block.
#pragma once

#include "cpu/register_block.h"

namespace zelsim::reg {

// clang-format off
inline constexpr Field
    STAF{PIOC, 7}, STAI{PIOC, 6}, HNDS{PIOC, 4}, OIN{PIOC, 3}, PLS{PIOC, 2}, EGA{PIOC, 1}, INVB{PIOC, 0},
    FOC1{CFORC, 7},
    TOI{TMSK2, 7}, RTII{TMSK2, 6}, PAOVI{TMSK2, 5}, PAII{TMSK2, 4}, PR{TMSK2, 0, 2},
    TOF{TFLG2, 7}, RTIF{TFLG2, 6}, PAOVF{TFLG2, 5}, PAIF{TFLG2, 4},
    DDRA7{PACTL, 7}, PAEN{PACTL, 6}, PAMOD{PACTL, 5}, PEDGE{PACTL, 4}, RTR{PACTL, 0, 2},
    SPIE{SPCR, 7}, SPE{SPCR, 6}, MSTR{SPCR, 4},
    SPIF{SPSR, 7}, MODF{SPSR, 4},
    SCP{BAUD, 4, 2}, SCR{BAUD, 0, 3},
    R8{SCCR1, 7}, T8{SCCR1, 6}, MODE{SCCR1, 4}, WAKE{SCCR1, 3},
    TIE{SCCR2, 7}, TCIE{SCCR2, 6}, RIE{SCCR2, 5}, ILIE{SCCR2, 4}, TE{SCCR2, 3}, RE{SCCR2, 2}, RWU{SCCR2, 1}, SBK{SCCR2, 0},
    TDRE{SCSR, 7}, TC{SCSR, 6}, RDRF{SCSR, 5}, IDLE{SCSR, 4}, OR{SCSR, 3}, NF{SCSR, 2}, FE{SCSR, 1},
    CCF{ADCTL, 7}, SCAN{ADCTL, 5}, MULT{ADCTL, 4}, CHANNEL{ADCTL, 0, 4},
    ADPU{OPTION, 7}, CR{OPTION, 0, 2},
    PSEL{HPRIO, 0, 4};
// clang-format on

} // namespace zelsim::reg
