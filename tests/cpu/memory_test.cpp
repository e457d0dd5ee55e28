/*
 * Checks the address map, the register block and the S19 loader. Accesses go two ways: store() and
 * load() act as a program would, while cell().set() writes as the simulator's user can, which also
 * reaches ROM. The S19 tests write a text to a file, load it and compare the returned message, the
 * memory and the PC.
 */
#include "platform/files.h"
#include "support/chip_test.h"

namespace zelsim {
namespace {

using namespace reg;
using testing::ElementsAre;

using MemoryMap = ChipTest;

TEST_F(MemoryMap, EachRegionTakesOrRefusesStores) {
    theMemory->setRAMPages(100);
    theMemory->setROMPages(32);
    // The values read back after a program stores 1, and then after the cell is set to 2. Unmapped
    // addresses give 0xFF both times; ROM refuses the first and takes the second.
    struct Case {
        std::uint16_t address;
        int afterWrite, afterSet;
    };
    for (const Case c : {Case{0x0FFF, 1, 2},
                         {0x1040, 0xFF, 0xFF},
                         {0x2000, 1, 2},
                         {0x2001, 0xFF, 0xFF},
                         {0x3000, 1, 2},
                         {0xDFFF, 0xFF, 0xFF},
                         {0xE000, 0xFF, 2}}) {
        store(c.address, 1);
        EXPECT_EQ(load(c.address), c.afterWrite) << c.address;
        theMemory->cell(c.address).set(2);
        EXPECT_EQ(load(c.address), c.afterSet) << c.address;
    }
    // Sizes out of range are clamped: at least one RAM page remains, and ROM grows no further down
    // than 0x4000, which is 192 pages. Resizing keeps the ROM contents.
    theMemory->setRAMPages(-5);
    theMemory->setROMPages(200);
    EXPECT_EQ(theMemory->lastRAMAddress(), 0x00FF);
    EXPECT_EQ(theMemory->firstROMAddress(), 0x4000);
    EXPECT_EQ(load(0xE000), 2);
}

TEST_F(MemoryMap, RegistersMaskAStoreAndAResetRestoresThem) {
    const auto block = [] {
        Bytes bytes;
        for (unsigned address = PORTA; address <= CONFIG; ++address)
            bytes.push_back(theMemory->cell(address).get());
        return bytes;
    };
    // Writing ones everywhere shows which bits of a register can be stored.
    for (unsigned address = CONFIG; address >= PORTA; --address)
        store(address, 0xFF);
    // clang-format off
    EXPECT_EQ(block(), (Bytes{
        0xF8, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x3F, 0x3F, 0x00, 0x00, 0xF8, 0xF8, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0x3F, 0xFF, 0x00, 0xF3, 0x10, 0xF3, 0xFF, 0xFF, 0xD0, 0xFF, 0xBF, 0xD8, 0xFF, 0xFE, 0x00,
        0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xDF, 0xFF, 0xFF, 0xBF, 0xFF}));
    // The pulse accumulator's count survives the reset, as the 0x55 in the second table shows,
    // while the clock goes back to 0.
    store(PACNT, 0x55);
    eClock.tick(5);
    resetChip();
    EXPECT_EQ(block(), (Bytes{
        0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x55, 0x07, 0x00, 0x00, 0x37, 0xC0, 0x00, 0xC0, 0x00,
        0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x05, 0x01, 0x00, 0x00}));
    // clang-format on
    EXPECT_EQ(now(), 0U);
}

TEST_F(MemoryMap, BsetOnAFlagRegisterClearsEveryFlagItRead) {
    theMemory->cell(TFLG1).set(0xA5);
    store(TFLG1, 0x80);
    // Writing a one clears that flag: 0xA5 without 0x80 leaves 0x25.
    EXPECT_EQ(load(TFLG1), 0x25);
    theKern->regX.set(TFLG1);
    // BSET reads 0x25, ors in 0x01 and writes 0x25 back, which clears the flags it read and not
    // just the one in the mask.
    execute({0x1C, 0x00, 0x01});
    EXPECT_EQ(load(TFLG1), 0x00);
}

class S19 : public ChipTest {
protected:
    static std::string loadText(std::string_view text) {
        // Written in lower case and opened in upper case, so loading relies on file names matching
        // regardless of case.
        writeFile("t.s19", text);
        // loadS19() returns a message on failure and nothing on success.
        return theMemory->loadS19("T.S19").value_or("loaded");
    }
};

TEST_F(S19, LoadsRomNamesTheModuleAndSetsThePc) {
    // White space may split a record anywhere, and text behind the S9 record is ignored. A
    // checksum is the complement of the byte sum: 05 + C0 + 00 + 12 + 34 ends in 0B, which gives
    // F4.
    EXPECT_EQ(loadText("S00600004844521B\r\nS 105C0 00\n1234F4 S903C0013B trailing junk"), "loaded");
    EXPECT_EQ(theMemory->getWord(0xC000), 0x1234);
    EXPECT_EQ(theKern->pc.get(), 0xC001);
    EXPECT_THAT(user.takeLines(), ElementsAre("Start loading S19 module named: HDR"));
}

TEST_F(S19, EachDamageHasItsMessage) {
    // Several records are right but for one thing: "S1020000FD" has a matching checksum but a
    // count too small for address and checksum, and "S904000000FB" has one data byte too many. The
    // ':' is the character right behind '9', and 0xFF is negative where char is signed.
    const std::pair<const char*, std::string> cases[] = {
        {"", "File is not in S19 format."},
        {"s9030000FC", "File is not in S19 format."},
        {"S2030000FC", "File is not in S19 format."},
        {"S1030000FC", "File is not in S19 format."},
        {"S1", "Error in S19 format (while reading number of bytes)."},
        {"S1020000FD", "Error in S19 format (while reading number of bytes)."},
        {"S104c0", "Error in S19 format (while reading first address byte)."},
        {"S104C0:0", "Error in S19 format (while reading second address bytes)."},
        {"S104C000\xFF", "Error in S19 format (while reading data byte)."},
        {"S104C000001", "Error in S19 format (while reading checksum byte)."},
        {"S9030000FD", "Error in S19 format (checksum is not correct)."},
        {"S904000000FB", "Error in S19 format (number of bytes in S9 record is not correct)."},
        {"S10500FF5566", "Write to address $0100 while loading program. No memory is mapped on this address! Use the "
                         "MM command to see the current memory map."},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(loadText(text), message) << text;
    // Bytes go into memory as they are read, so the one before the failing address stays there.
    EXPECT_EQ(load(0x00FF), 0x55);
    EXPECT_EQ(theMemory->loadS19("absent"), "File can not be opened.");
}

} // namespace
} // namespace zelsim
