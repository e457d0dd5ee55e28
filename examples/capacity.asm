* Measures a capacitor of up to 1200 nF by the period of an oscillator.
*
* Open View > Capacity Measurement and View > Zelmond IO Box, then assemble and
* run this program. Click the red capacitor to change it. F2 stops the program.
*
* The 555 has a period of 0.693 * 36 kohm * (10 nF + Cx). At 2 MHz that is
* 49.896 cycles for each nF, which input capture 1 counts on pin PA2.

REGS    EQU     $1000           ; the registers, reached through X
TIC1    EQU     $10             ; the timer's count at the last edge
TCTL2   EQU     $21
TFLG1   EQU     $23
RISING  EQU     %00010000       ; in TCTL2: capture rising edges of PA2
IC1F    EQU     %00000100       ; in TFLG1: an edge has come

        ORG     $0000
first   RMB     2               ; the time of the first edge
period  RMB     2

        ORG     $C000
start   LDS     #$00FF
        CLR     DISPLAY         ; a zero clears the display
        LDX     #REGS
        LDAA    #RISING
        STAA    TCTL2,X

measure BSR     edge
        STD     first
        BSR     edge
        SUBD    first           ; right even when the timer has wrapped round
        STD     period

        LDX     #480            ; period / 49.896 = (period + period / 480) / 50
        IDIV
        XGDX
        ADDD    period
        ADDD    #25             ; round to the nearest
        LDX     #50
        IDIV
        XGDX
        SUBD    #10             ; take off the fixed capacitor

        JSR     home
        LDY     #name
        JSR     print
        JSR     number
        LDY     #unit
        JSR     print
        BRA     measure

* Waits for the next rising edge and answers its time in D.
edge    LDX     #REGS
        LDAA    #IC1F
        STAA    TFLG1,X         ; writing a 1 clears the flag
wait    BRCLR   TFLG1,X IC1F wait
        LDD     TIC1,X
        RTS

name    FCC     'Cx = '
        FCB     0
unit    FCC     ' nF    '       ; the blanks wipe out a longer reading
        FCB     0

#INCLUDE 'display.inc'

        ORG     $FFFE           ; the reset vector
        FDB     start
