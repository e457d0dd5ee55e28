* Measures a resistor with a voltage divider and the A/D converter.
*
* Open View > Resistance Measurement and View > Zelmond IO Box, then assemble and
* run this program. Click the red resistor to change it. F2 stops the program.
*
* One line of port D puts 4.4 V on a known resistor R in series with Rx. The
* converter reads 4.4 V as 224, so when it reads n on PE7, Rx = R * n / (224 - n).
* That is most exact when R and Rx are alike, so the program tries R from small to
* large. With 8 bits the result is good to a few percent.

PORTD   EQU     $1008
DDRD    EQU     $1009
ADCTL   EQU     $1030
ADR1    EQU     $1031
OPTION  EQU     $1039
ADPU    EQU     %10000000       ; in OPTION: power to the converter
FULL    EQU     224

* The fields of a row in the table of ranges.
LINE    EQU     0               ; the bit of port D; 0 ends the table
LIMIT   EQU     1               ; the highest reading that the range accepts
HALF    EQU     2               ; R / 2, which fits in a byte,
UNIT    EQU     3               ; and the address of the text that follows the number
ROWSIZE EQU     5

        ORG     $C000
start   LDS     #$00FF
        CLR     DISPLAY         ; a zero clears the display
        LDAA    #%00111000      ; PD3, PD4 and PD5 are outputs
        STAA    DDRD
        LDAA    OPTION
        ORAA    #ADPU
        STAA    OPTION

measure JSR     home
        LDY     #name
        JSR     print
        LDY     #ranges
try     LDAA    LINE,Y
        BEQ     show            ; no range is large enough
        STAA    PORTD
        LDAA    #7
        STAA    ADCTL           ; convert PE7
wait    TST     ADCTL
        BPL     wait
        LDAA    ADR1
        CMPA    LIMIT,Y
        BLS     compute
        LDAB    #ROWSIZE
        ABY
        BRA     try

compute LDX     #0
        TAB
        NEGB
        ADDB    #FULL
        ABX                     ; X = 224 - n
        LDAB    HALF,Y
        MUL                     ; D = R / 2 * n
        IDIV
        XGDX
        LSLD
        JSR     number
show    LDY     UNIT,Y
        JSR     print
        BRA     measure

ranges  FCB     %00001000,190,235
        FDB     ohm
        FCB     %00010000,190,75
        FDB     hundred
        FCB     %00100000,215,235
        FDB     kilo
        FCB     0,0,0
        FDB     beyond

* The blanks wipe out a longer reading.
name    FCC     'Rx = '
        FCB     0
hundred FCC     '00'
ohm     FCC     ' ohm     '
        FCB     0
kilo    FCC     ' kohm    '
        FCB     0
beyond  FCC     'too large '
        FCB     0

#INCLUDE 'display.inc'

        ORG     $FFFE           ; the reset vector
        FDB     start
