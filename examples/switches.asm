* Each switch on port C lights the lamp on port B above it.
*
* Open View > Zelmond IO Box, then assemble and run this program. Throw the
* switches with the mouse or with the keys 0 to 7. F2 stops the program.

PORTC   EQU     $1003           ; the switches
PORTB   EQU     $1004           ; the lamps
DDRC    EQU     $1007           ; a 0 makes a pin of port C an input

        ORG     $C000
start   CLR     DDRC
copy    LDAA    PORTC
        STAA    PORTB
        BRA     copy

        ORG     $FFFE           ; the reset vector
        FDB     start
