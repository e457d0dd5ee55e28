* A serial echo at 9600 baud: every character that comes in is sent back.
*
* Open View > Serial Transmitter and View > Serial Receiver, and choose 9600 baud
* and 10 bit under Settings in both. Assemble and run this program. Then type a
* text in the transmitter and press Send. F2 stops the program.

REGS    EQU     $1000           ; the registers, reached through X
BAUD    EQU     $2B
SCCR1   EQU     $2C
SCCR2   EQU     $2D
SCSR    EQU     $2E
SCDR    EQU     $2F
TDRE    EQU     %10000000       ; in SCSR: there is room for a character to send
RDRF    EQU     %00100000       ; in SCSR: a character has come in

        ORG     $C000
start   LDX     #REGS
        LDAA    #$30            ; 2 MHz / 13 / 16 is 9600 baud, near enough
        STAA    BAUD,X
        CLR     SCCR1,X         ; 1 start bit, 8 data bits, 1 stop bit
        LDAA    #%00001100      ; transmitter and receiver on
        STAA    SCCR2,X

receive BRCLR   SCSR,X RDRF receive
        LDAA    SCDR,X          ; reading SCSR and then SCDR clears RDRF
send    BRCLR   SCSR,X TDRE send
        STAA    SCDR,X
        BRA     receive

        ORG     $FFFE           ; the reset vector
        FDB     start
