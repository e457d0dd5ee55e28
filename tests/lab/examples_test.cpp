// Assembles each program in examples/, runs it against the hardware that it names, and checks what the student sees.
#include "asm/assemble_file.h"
#include "chip/timer.h"
#include "cpu/kern.h"
#include "debug/machine.h"
#include "lab/hardware/divider.h"
#include "lab/hardware/oscillator.h"
#include "lab/hardware/outgoing_text.h"
#include "lab/hardware/receive_extern.h"
#include "lab/hardware/transmit_extern.h"
#include "lab/lab_support.h"
#include "support/scripted_frontend.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zelsim {
namespace {

// Runs for at least the given number of cycles; the last instruction may go past the end. A round
// that handles an interrupt executes no instruction of its own.
void run(std::uint32_t cycles) {
    for (const std::uint32_t end = eClock.cycles.get() + cycles; eClock.cycles.get() < end;)
        if (!theKern->handleInterrupts())
            theKern->step();
}

// Packs the pins of port B into a byte, with pin 0 as bit 0: PB0 and PB6 alone give 0x41.
unsigned lamps() {
    unsigned byte = 0;
    for (unsigned bit = 0; bit < portBPins.size(); ++bit)
        byte |= portBPins.at(bit)->get() << bit;
    return byte;
}

void hello(const Display& display) {
    // The four rows of the display are joined with a '|' after each, so two empty rows add two
    // bars.
    run(1000);
    EXPECT_EQ(shownOn(display), "Hello, world!|I am a 68HC11.|||");
}

void switches(const Display& /*display*/) {
    pinPC0.set(true);
    pinPC6.set(true);
    run(50);
    EXPECT_EQ(lamps(), 0x41);
    pinPC0.set(false);
    run(50);
    EXPECT_EQ(lamps(), 0x40);
}

void runningLight(const Display& /*display*/) {
    // 16,384,000 cycles for each lamp. Looking 1000 cycles before and 1000 after the change pins
    // down its time.
    constexpr std::uint32_t step = 250 * 65536;
    run(step - 1000);
    EXPECT_EQ(lamps(), 0x01);
    run(2000);
    EXPECT_EQ(lamps(), 0x02);
    // Jumps to the last lamp to see the light wrap round to the first, without waiting for the
    // lamps in between.
    theMemory->write(portBAddress, 0x80);
    run(step);
    EXPECT_EQ(lamps(), 0x01);
}

void voltmeter(const Display& /*display*/) {
    // Half of the full 5000 millivolts gives 0x7F, half of 0xFF rounded down.
    for (const auto& [millivolts, shown] : {std::pair{2500, 0x7F}, {5000, 0xFF}, {0, 0x00}}) {
        pinPE0.set(millivolts);
        run(400);
        EXPECT_EQ(lamps(), shown);
    }
}

void echo(const Display& /*display*/) {
    serialcontrol settings;
    settings.baudRate.set(9600);
    transmit_extern transmitter(settings, pinPD0, *theTimer);
    receive_extern receiver(settings, pinPD1, *theTimer);
    const WordLog log(receiver.received);
    OutgoingText text(u"Echo<0><255>\nthis");
    // Loads a word each time the transmitter becomes busy, so one send() below sets off the whole
    // text. As the last object declared, it is gone before the transmitter and text it uses.
    const Watcher<Bit> feeder(&transmitter.busy, [&] {
        if (transmitter.busy.get())
            transmitter.load(text.next());
    });
    run(5000);
    transmitter.send();
    run(40'000);
    // The text's <0> and <255> stand for single bytes, and its line break is sent as 13 and 10.
    EXPECT_THAT(log.words, testing::ElementsAre('E', 'c', 'h', 'o', 0, 255, 13, 10, 't', 'h', 'i', 's'));
}

void capacity(const Display& display) {
    Oscillator oscillator(*theTimer);
    // The values go up and down, so a result left over from the previous capacitor would be
    // noticed.
    for (const unsigned cx : {10, 1200, 0, 47, 680}) {
        oscillator.recompute(cx);
        run(400'000);
        EXPECT_EQ(shownOn(display), "Cx = " + std::to_string(cx) + " nF||||");
    }
}

void resistance(const Display& display) {
    // The expected texts are what the program measures, which may be a little less than the real
    // value: 9800 for 10,000 ohm.
    const std::pair<unsigned, std::string> cases[] = {
        {10'000, "9800 ohm"}, {50'000'000, "too large"}, {0, "0 ohm"}, {1000, "992 ohm"}, {100'000, "98 kohm"}};
    Divider divider(10'000);
    for (const auto& [rx, shown] : cases) {
        divider.recompute(rx);
        run(5000);
        EXPECT_EQ(shownOn(display), "Rx = " + shown + "||||");
    }
}

// The name serves as both the stem of the source file and the name of the test.
struct Example {
    std::string name;
    void (*check)(const Display&);
};

const Example examples[] = {
    {"hello", hello}, {"switches", switches}, {"running_light", runningLight}, {"voltmeter", voltmeter},
    {"echo", echo},   {"capacity", capacity}, {"resistance", resistance},
};

struct Examples : testing::TestWithParam<Example> {};

TEST_P(Examples, ShowWhatTheyPromise) {
    // Without options, copy() fails on files that already exist, so the working directory must not
    // hold them yet.
    std::filesystem::copy(EXAMPLES_DIR, "."); // The assembler writes its files beside the source.
    ScriptedFrontend user;
    const Machine machine;
    const Display display(displayData(), displayControl());
    ASSERT_EQ(assembleFile({GetParam().name + ".asm"}), std::nullopt) << testing::PrintToString(user.takeLines());
    // The program has to start where the reset vector points.
    EXPECT_EQ(theKern->pc.get(), theMemory->getWord(0xFFFE));
    // Drops what the assembler reported, so that the last check sees only lines written during the
    // run.
    user.takeLines();
    GetParam().check(display);
    EXPECT_THAT(user.takeLines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, Examples, testing::ValuesIn(examples), [](const auto& row) { return row.param.name; });

} // namespace
} // namespace zelsim
