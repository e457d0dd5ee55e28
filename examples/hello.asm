* A greeting on the display.
*
* Open View > Zelmond IO Box, then assemble and run this program. F2 stops it.

DISPLAY EQU     $3000           ; every byte stored here goes to the display
CLEAR   EQU     0               ; this one clears it
NEWLINE EQU     13              ; and this one moves on to the next line

        ORG     $C000           ; the start of ROM
start   LDAA    #CLEAR
        STAA    DISPLAY
        LDX     #text           ; X walks along the text
next    LDAA    0,X
        BEQ     done            ; a zero marks the end
        STAA    DISPLAY
        INX
        BRA     next
done    BRA     done            ; a microcontroller has nowhere to return to

text    FCC     'Hello, world!'
        FCB     NEWLINE
        FCC     'I am a 68HC11.'
        FCB     0

        ORG     $FFFE           ; the reset vector
        FDB     start
