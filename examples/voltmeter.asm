* The A/D converter measures slider PE0, and the lamps of port B show the result
* as a binary number: 0 V is %00000000 and 5 V is %11111111.
*
* Open View > Sliders E Port and View > Zelmond IO Box, then assemble and run
* this program, and move the first slider. F2 stops the program.

PORTB   EQU     $1004           ; the lamps
ADCTL   EQU     $1030
ADR1    EQU     $1031           ; the first result
OPTION  EQU     $1039
ADPU    EQU     %10000000       ; in OPTION: power to the converter
CHANNEL EQU     0               ; PE0

        ORG     $C000
start   LDAA    OPTION
        ORAA    #ADPU
        STAA    OPTION
measure LDAA    #CHANNEL
        STAA    ADCTL           ; this starts the conversions
wait    TST     ADCTL           ; bit 7, the sign, is set when they are done
        BPL     wait
        LDAA    ADR1
        STAA    PORTB
        BRA     measure

        ORG     $FFFE           ; the reset vector
        FDB     start
