/*
 * Drives the two terminal windows as a user would and watches the other end of the line. For the
 * transmitter a receiver listens on PD0 and logs the bytes; for the receiver window complete
 * frames are played on PD1. Simulated time has to pass before a byte arrives, and settle() then
 * lets the window catch up. The last test follows the settings from the dialog to the status
 * fields, into the profile and through a restart.
 */
#include "chip/timer.h"
#include "cpu/signals.h"
#include "lab/lab_support.h"
#include "lab/serial/receive_display.h"
#include "lab/serial/terminal_panel.h"
#include "lab/serial/terminal_windows.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <bitset>

namespace zelsim {
namespace {

using testing::ElementsAre;

constexpr unsigned bitCycles = 16; // At the default rate of 125000 baud.
// A start bit, eight data bits and a stop bit.
constexpr unsigned frameCycles = 10 * bitCycles;

/// The texts of the status fields, and then those of the error fields.
std::vector<std::string> fieldsOf(const zelsimMDIChild& terminal) {
    std::vector<std::string> texts;
    // Children come in the order in which they were created, and the tests rely on it: place 0 is
    // the baud rate, and 3 and 4 are the frame and parity errors.
    for (QObject* part : terminal.widget()->children())
        if (const auto* status = dynamic_cast<WTekst*>(part))
            texts.push_back(status->text());
    return texts;
}

struct Transmitter : AppFixture {
    // The members are built before this body runs, so the far end is already listening when the
    // window opens. Its settings stay at their defaults and have to agree with those of the
    // window.
    Transmitter() { send(Cmd::SerialTransmitter); }

    QPlainTextEdit& text() { return child<QPlainTextEdit>(window<TSerieelTransmit>()); }
    std::string selection() { return text().textCursor().selectedText().toStdString(); }

    /// What comes over the line in the given time.
    std::string listen(unsigned cycles = 50 * frameCycles) {
        // Forgets what came earlier, so that each call returns just the bytes of its own span of
        // time.
        log.words.clear();
        eClock.tick(cycles);
        settle();
        return log.bytes();
    }

    serialcontrol settings;
    receive_extern farEnd{settings, pinPD0, *theTimer};
    WordLog log{farEnd.received};
};

TEST_F(Transmitter, SendsTheTypedTextOrItsSelection) {
    key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(listen(), "");

    type("test<33>\nHello");
    key(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(field<QPushButton>(window<TSerieelTransmit>(), "Send").isDown());
    // <33> is sent as '!' and the line break as CR and LF.
    EXPECT_EQ(listen(), "test!\r\nHello");
    EXPECT_EQ(selection(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !field<QPushButton>(window<TSerieelTransmit>(), "Send").isDown(); }));

    // find() selects what it finds. With a selection only that part is sent, here "ell" out of the
    // whole text.
    text().find("ell", QTextDocument::FindBackward);
    press(window<TSerieelTransmit>(), "Send");
    EXPECT_EQ(listen(), "ell");
}

TEST_F(Transmitter, AfterStopSendGoesOnWithTheNextCharacter) {
    type("a<98>cde");
    key(Qt::Key_S, Qt::AltModifier);
    // Five cycles past the first frame the second one is already on the line. The selection marks
    // the part that is not finished, so it still includes <98>. Stop lets that frame end, after
    // which "b" has arrived and "cde" is left for the next send.
    EXPECT_EQ(listen(frameCycles + 5), "a");
    EXPECT_EQ(selection(), "<98>cde");
    key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(listen(), "b");
    EXPECT_EQ(selection(), "cde");
    key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(listen(), "cde");
}

TEST_F(Transmitter, EditingDoesNotDisturbATransmissionNorTheOtherWayRound) {
    type("first");
    key(Qt::Key_S, Qt::AltModifier);
    // Typing replaces the text on its way, yet "first" must arrive complete, so the sender may not
    // read from the edit field. The other way round, progress may not move the cursor, or "cond"
    // would not land behind "se".
    type("se");
    EXPECT_EQ(listen(2 * frameCycles), "fi");
    type("cond");
    EXPECT_EQ(listen(), "rst");
    EXPECT_EQ(text().toPlainText(), "second");
}

TEST_F(Transmitter, OnlyKeypadDigitsMakeAnEscape) {
    // Each character serves as its own key code, which holds for digits and capitals. The digits
    // gather while Control is down, and its release completes the escape.
    const auto withControl = [&](std::string_view keys, Qt::KeyboardModifiers more) {
        for (const char code : keys) {
            QKeyEvent down(QEvent::KeyPress, code, Qt::ControlModifier | more);
            QApplication::sendEvent(&text(), &down);
        }
        QTest::keyRelease(&text(), Qt::Key_Control);
    };
    QApplication::clipboard()->setText("pasted");
    withControl("65", Qt::KeypadModifier);
    withControl("V", {});
    withControl("7", {});
    // The fourth digit is dropped, as three are the most an escape can have. The 7 of the main
    // keyboard above leaves no trace.
    withControl("1234", Qt::KeypadModifier);
    EXPECT_EQ(text().toPlainText(), "<65>pasted<123>");
}

struct Receiver : AppFixture {
    Receiver() { send(Cmd::SerialReceiver); }

    SerialReceiveDisplay& display() {
        return dynamic_cast<SerialReceiveDisplay&>(child<QAbstractScrollArea>(window<TSerieelReceive>()));
    }

    void receive(std::string_view bytes) {
        for (const char byte : bytes) {
            // Bit 0 is the start bit, the byte sits in bits 1 to 8, and 0x200 is the stop bit. For
            // 'A' this is 0x282, or 1010000010, which has to be reversed because the line carries
            // the lowest bit first. The cast keeps a byte above 0x7F from spreading its sign into
            // the stop bit.
            std::string levels = std::bitset<10>(0x200 | static_cast<std::uint8_t>(byte) << 1).to_string();
            std::ranges::reverse(levels);
            playOnLine(pinPD1, levels, bitCycles);
        }
        settle();
    }
};

TEST_F(Receiver, ErrorsStayUntilReset) {
    auto& terminal = window<TSerieelReceive>();
    const auto errors = [&] { return fieldsOf(terminal).at(3) + ',' + fieldsOf(terminal).at(4); };
    terminal.settings.set(125000, serialcontrol::ElevenBits, serialcontrol::EvenParity);
    // The parity bit 0 is right for 0x41, but the stop bit is 0 as well.
    playOnLine(pinPD1, "0 10000010 0 0 1", bitCycles);
    EXPECT_EQ(errors(), " Frame error,");
    // B has two ones and so needs 0 for even parity, but gets 1. D is correct and must not wipe
    // the errors seen before it.
    playOnLine(pinPD1, "0 01000010 1 1   0 00100010 0 1", bitCycles);
    // Capital C and R must not act as the commands c and r, so both the text and the errors
    // remain.
    type("CRsx");
    EXPECT_EQ(display().text(), "ABD");
    type("c");
    EXPECT_EQ(display().text() + errors(), " Frame error, Parity error");

    // A complete D, and then the start of a frame that r has to drop along with the text and the
    // errors. The nine ones that follow would have completed that frame.
    playOnLine(pinPD1, "0 00100010 0 1   0 00", bitCycles);
    type("r");
    playOnLine(pinPD1, "111111111", bitCycles);
    EXPECT_EQ(display().text() + errors(), ",");
}

TEST_F(Receiver, AppendsAtTheEndAndKeepsTheSelection) {
    receive("one\r\ntwo");
    QWidget* viewport = display().viewport();
    // The plain click sets one end of the selection and the click with Shift, far to the right,
    // the other, which selects the first row.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, {1, 6});
    EXPECT_FALSE(app->isEnabled(Cmd::Copy));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, {200, 6});
    receive("!");
    send(Cmd::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "one");
    // Emptied so that the second check cannot pass on what the first copy left there.
    QApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "one");
    EXPECT_EQ(display().text(), "one\ntwo!");
}

TEST_F(Receiver, KeepsAFloodAndFollowsItUnlessScrolledBack) {
    QScrollBar& bar = *display().verticalScrollBar();
    const std::string flood(5000, 'x');
    receive(flood);
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(bar.value(), bar.maximum());
    // Away from the bottom the view must stay where the user put it while the text goes on growing
    // below.
    bar.setValue(3);
    receive(flood);
    EXPECT_EQ(bar.value(), 3);
    EXPECT_EQ(display().text(), flood + flood);
}

TEST_F(Receiver, SettingsChangeAtOkAndSurviveARestart) {
    const auto choose = [&](const char* rate, std::vector<std::string> buttons) {
        // The script has to be ready before the key e, which opens the dialog. Its handler runs
        // later and so holds copies of the rate and the buttons.
        script.expectDialog("Serial settings", [=](QDialog& dialog) {
            child<QComboBox>(dialog).setCurrentText(rate);
            for (const std::string& button : buttons)
                press(dialog, button);
        });
        type("e");
        settle();
    };
    const auto defaults = ElementsAre("125000", " None", " 1 Start, 8 Data, 1 Stop", "", "");
    const auto chosen = ElementsAre("9600", " Even", " 1 Start, 9 Data, 1 Stop", "", "");
    // Cancel has to throw the choices away, even after Help was used in between.
    choose("300", {"11 bit", "Odd", "Help", "Cancel"});
    EXPECT_THAT(helpContexts, ElementsAre(16384));
    EXPECT_THAT(fieldsOf(window<TSerieelReceive>()), defaults);
    choose("9600", {"11 bit", "Even", "OK"});
    EXPECT_THAT(fieldsOf(window<TSerieelReceive>()), chosen);

    restart();
    const Profile section("SerieelReceive");
    // These codes mean 9600 baud, eleven bits and even parity. A fallback of -1 would show that a
    // key was never written.
    EXPECT_THAT((std::vector{section.getInt("BaudrateCode", -1), section.getInt("ModeCode", -1),
                             section.getInt("ParityCode", -1)}),
                ElementsAre(7, 1, 2));
    send(Cmd::SerialTransmitter);
    // The transmitter keeps settings of its own, so the change in the receiver must not reach it.
    EXPECT_EQ(fieldsOf(window<TSerieelTransmit>()).front(), "125000");
    send(Cmd::SerialReceiver);
    // A text that is not in the list leaves the box as it was, so OK returns what the dialog
    // showed at the start.
    choose("no other", {"OK"}); // The dialog starts from the settings.
    EXPECT_THAT(fieldsOf(window<TSerieelReceive>()), chosen);

    script.expectDialog("Serial settings", [](QDialog& dialog) {
        press(dialog, "10 bit");
        EXPECT_TRUE(field<QRadioButton>(dialog, "None").isChecked());
        EXPECT_FALSE(field<QRadioButton>(dialog, "Even").isEnabled());
    });
    type("e");
}

} // namespace
} // namespace zelsim
