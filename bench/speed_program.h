// The program that the speed figures are measured on.
#pragma once

namespace zelsim {

/// A loop over memory, with a write to a port after every sixteen bytes and a timer interrupt every 1000 cycles.
inline constexpr const char* speedProgram = R"(
PORTB   EQU   $1004
TOC2    EQU   $1018
TMSK1   EQU   $1022
TFLG1   EQU   $1023
        ORG   $C000
START   LDS   #$FF
        LDD   #1000
        STD   TOC2
        LDAA  #$40
        STAA  TMSK1
        CLI
AGAIN   LDX   #0
NEXT    LDAA  0,X
        ADDA  #1
        STAA  0,X
        INX
        CPX   #16
        BNE   NEXT
        STAA  PORTB
        BRA   AGAIN
TICK    LDD   TOC2
        ADDD  #1000
        STD   TOC2
        LDAA  #$40
        STAA  TFLG1
        RTI
NEVER   NOP
        ORG   $FFE6
        FDB   TICK
        ORG   $C100
)";

} // namespace zelsim
