* A running light on port B, timed by the real-time interrupt.
*
* Open View > Zelmond IO Box, then assemble and run this program. F2 stops it.

PORTB   EQU     $1004           ; the lamps
TMSK2   EQU     $1024
TFLG2   EQU     $1025
PACTL   EQU     $1026
RTIBIT  EQU     %01000000       ; the enable in TMSK2 and the flag in TFLG2
SLOWEST EQU     %00000011       ; an interrupt every 65536 cycles (32.8 ms)

* Interrupts to each step of the light. A real chip would need only 4, but the
* simulator runs much faster. Change the number to suit your computer.
PACE    EQU     250

        ORG     $0000           ; variables live in RAM
count   RMB     1               ; interrupts to go until the next step

        ORG     $C000
start   LDS     #$00FF          ; an interrupt needs a stack
        LDAA    #PACE
        STAA    count
        LDAA    #%00000001
        STAA    PORTB
        LDAA    #SLOWEST
        STAA    PACTL
        LDAA    #RTIBIT
        STAA    TFLG2           ; forget an earlier time-out
        STAA    TMSK2
        CLI                     ; let interrupts in
sleep   WAI
        BRA     sleep

* The interrupt service routine.
tick    LDAA    #RTIBIT
        STAA    TFLG2           ; writing a 1 clears the flag
        DEC     count
        BNE     return
        LDAA    #PACE
        STAA    count
        LDAA    PORTB
        LSLA                    ; one lamp to the left;
        ADCA    #0              ; what falls off comes back on the right
        STAA    PORTB
return  RTI

        ORG     $FFF0           ; the real-time interrupt's vector
        FDB     tick
        ORG     $FFFE           ; the reset vector
        FDB     start
