/*
 * Operates the dialogs by keys and buttons and checks both their answers and what they change in
 * labels, breakpoints, memory and the program counter. A test first hands the script a title and a
 * function, then makes the call that opens the dialog; the function works on the dialog before
 * that call returns. Such a function may announce further dialogs or message boxes, and has to do
 * so before it presses the button that brings them up. Help leaves a dialog open and adds a number
 * to helpContexts, which several tests compare afterwards.
 */
#include "cpu/kern.h"
#include "debug/expr.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialogs/assembler_dialog.h"
#include "gui/dialogs/breakpoint_dialog.h"
#include "gui/dialogs/file_dialogs.h"
#include "platform/files.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>

namespace zelsim {
namespace {

using testing::ElementsAre;

struct Dialogs : AppFixture {
    static std::vector<std::string> rowsOf(QDialog& dialog) {
        std::vector<std::string> rows;
        for (int row = 0; row < child<QListWidget>(dialog).count(); ++row)
            rows.push_back(child<QListWidget>(dialog).item(row)->text().toStdString());
        return rows;
    }

    // The list has to allow several selected rows at once. Help comes before OK because OK closes
    // the dialog, and the callers expect the help number as well as the removal.
    static void removeRows(QDialog& dialog, std::initializer_list<int> rows) {
        for (const int row : rows)
            child<QListWidget>(dialog).item(row)->setSelected(true);
        press(dialog, "Help");
        press(dialog, "OK");
    }
};

TEST_F(Dialogs, AnExpressionDialogWalksItsErrorsAndClosesOnlyWithoutThem) {
    // The text "QQ+%2+@9" holds three errors: an unknown name, a 2 after the binary sign and a 9
    // after the octal sign. The list shows them in the order of the text, and the character at
    // fault is selected in the field.
    script.expectDialog("Title", [](QDialog& dialog) {
        auto& text = field<QLineEdit>(dialog, "Value");
        EXPECT_THAT(rowsOf(dialog),
                    ElementsAre("Unknown identifier.", "Binary digit 0..1 expected.", "Octal digit 0..7 expected."));
        EXPECT_EQ(text.selectedText(), "Q");
        // PageDown goes to the last error, where Down has nowhere to go and stays on the 9. Up
        // then steps back to the 2, and PageUp returns to the first error.
        const std::pair<Qt::Key, const char*> moves[] = {
            {Qt::Key_PageDown, "9"}, {Qt::Key_Down, "9"}, {Qt::Key_Up, "2"}, {Qt::Key_PageUp, "Q"}};
        for (const auto& [key, selected] : moves) {
            QTest::keyClick(&text, key);
            EXPECT_EQ(text.selectedText(), selected);
        }
        child<QListWidget>(dialog).setCurrentRow(1);
        EXPECT_EQ(text.selectedText(), "2");
        // OK with errors left must not close the dialog; the rest of the function still needs it
        // open to enter a correct text.
        press(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
        press(dialog, "Help");
        text.setText("10+2");
        press(dialog, "OK");
    });
    EXPECT_EQ(zelsimExpressionDialog1(nullptr, Radix::Decimal, "Title", "&Value", "QQ+%2+@9").ask(), 12);
    EXPECT_EQ(theExpr.radix, Radix::Decimal);
    EXPECT_THAT(helpContexts, ElementsAre(0x4010));
}

TEST_F(Dialogs, TypingCompletesATextWhoseErrorIsAtItsEnd) {
    // The error lies behind the last character, so the typed parenthesis has to be added there
    // without replacing anything: 2*(3+4) gives 14. The return then confirms the dialog.
    script.expectDialog("Title", [](QDialog& dialog) { QTest::keyClicks(&field<QLineEdit>(dialog, "Value"), ")\r"); });
    EXPECT_EQ(zelsimExpressionDialog1(nullptr, Radix::Decimal, "Title", "&Value", "2*(3+4").ask(), 14);
}

TEST_F(Dialogs, WhatFollowsACompleteExpressionIsNotDroppedInSilence) {
    script.expectDialog("Title", [](QDialog& dialog) {
        // The blank ends the expression after 10, so the plus sign is what is left over. Without
        // this error the answer would be 10 and the rest would be lost. A blank with nothing after
        // it, as in "'A' ", is accepted.
        EXPECT_THAT(rowsOf(dialog), ElementsAre("Unexpected character."));
        EXPECT_EQ(field<QLineEdit>(dialog, "Value").selectedText(), "+");
        field<QLineEdit>(dialog, "Value").setText("'A' ");
        press(dialog, "OK");
    });
    EXPECT_EQ(zelsimExpressionDialog1(nullptr, Radix::Decimal, "Title", "&Value", "10 + 2").ask(), 'A');
}

TEST_F(Dialogs, AnAddressMustFitIn16Bits) {
    // Addresses are read as hexadecimal, so 12345 needs 17 bits. The accepted range runs from
    // -$8000 to $FFFF: -8001 is one too low, while -8000 further on gives $8000. $FFFF1234 has to
    // be refused too, not cut to its low 16 bits.
    for (const char* tooWide : {"12345", "$FFFF1234", "-8001"}) {
        script.expectDialog("Set address", [tooWide](QDialog& dialog) {
            auto& text = field<QLineEdit>(dialog, "Address:");
            EXPECT_EQ(text.selectedText(), "$00ff");
            text.setText(tooWide);
            press(dialog, "OK");
            EXPECT_THAT(rowsOf(dialog), ElementsAre("The value of this expression must fit in 16 bits.")) << tooWide;
        });
        EXPECT_EQ(askAddress(0xFF, Text::SetAddress, Text::AddressPrompt), std::nullopt);
    }
    for (const auto& [text, address] : {std::pair{"rom", 0xC000}, {"-8000", 0x8000}, {"$ffff", 0xFFFF}}) {
        script.expectInput("Set address", text);
        EXPECT_EQ(askAddress(0, Text::SetAddress, Text::AddressPrompt), address) << text;
    }
}

TEST_F(Dialogs, TheLineAssemblerAdvancesFromInstructionToInstruction) {
    theMemory->setWord(0xC000, 0xA610); // LDAA $10,X
    // OK without typing assembles the text that the dialog shows for $A610 and must give the same
    // word back. It also moves on by the two bytes of the instruction, which is why the next
    // dialog asks for $c002.
    script.expectDialog("Line assembler", [](QDialog& dialog) { press(dialog, "OK"); });
    EXPECT_TRUE(frontend().runLineAssembler());
    EXPECT_EQ(theMemory->getWord(0xC000), 0xA610);

    script.expectDialog("Line assembler", [](QDialog& dialog) {
        QTest::keyClicks(&field<QLineEdit>(dialog, "Address:$c002"), "LDAA #$12\r");
    });
    EXPECT_TRUE(frontend().runLineAssembler());
    EXPECT_EQ(theMemory->getWord(0xC002), 0x8612);
    EXPECT_EQ(theKern->pc.get(), 0xC004);
}

TEST_F(Dialogs, ALabelIsCheckedAndStoredInUpperCase) {
    script.expectDialog("Set label", [&](QDialog& dialog) {
        auto& name = field<QLineEdit>(dialog, "Label");
        for (const auto& [typed, message, selected] : {std::tuple{"my loop", "This character is not allowed", " "},
                                                       {"1st", "Error in label: Identifier expected.", "1"}}) {
            name.setText(typed);
            // The box has to be announced before OK, which brings it up. The label dialog stays
            // open afterwards with the character at fault selected: the blank in "my loop" and the
            // digit in "1st".
            script.expectBox(message);
            press(dialog, "OK");
            EXPECT_EQ(name.selectedText(), selected);
        }
        // The blanks around the name are dropped and the rest is stored as LOOP.
        name.setText(" loop ");
        field<QLineEdit>(dialog, "Value").setText("$g");
        // $g is no number, so OK opens the expression dialog on it. That dialog ends here without
        // a value; the label must then not be stored, and the label dialog stays open for another
        // try. The value c010 is hexadecimal without a sign in front.
        script.expectDialog("Expression input");
        press(dialog, "OK");
        EXPECT_FALSE(theLabelTable->find("LOOP"));
        field<QLineEdit>(dialog, "Value").setText("c010");
        press(dialog, "Help");
        press(dialog, "OK");
    });
    send(Cmd::SetLabel);
    ASSERT_TRUE(theLabelTable->find("LOOP"));
    EXPECT_EQ(*theLabelTable->find("LOOP"), 0xC010);
    EXPECT_THAT(helpContexts, ElementsAre(0x4122));
}

TEST_F(Dialogs, RemovesTheChosenLabelsWithOneSignal) {
    const std::string longName(200, 'L');
    // The table is emptied first, so that the command can be seen disabled and the rows are
    // exactly the three labels inserted below. They go in unsorted and come out sorted, and the
    // name of 200 characters must appear uncut.
    theLabelTable->removeAll();
    EXPECT_FALSE(app->isEnabled(Cmd::RemoveLabels));
    for (const char* name : {"ZETA", "ALPHA", longName.c_str()})
        theLabelTable->insert(name, 1);
    int signalCount = 0;
    // The watcher is made after the insertions, so it counts the removal alone. Two labels go, yet
    // labelsChanged may signal only once.
    const Watcher<Bit> counter(&theLabelTable->labelsChanged, [&] { ++signalCount; });
    script.expectDialog("Remove labels", [&](QDialog& dialog) {
        EXPECT_THAT(rowsOf(dialog), ElementsAre("ALPHA", longName, "ZETA"));
        removeRows(dialog, {1, 2});
    });
    send(Cmd::RemoveLabels);
    ASSERT_EQ(theLabelTable->elements().size(), 1);
    EXPECT_TRUE(theLabelTable->find("ALPHA"));
    EXPECT_EQ(signalCount, 1);
    EXPECT_THAT(helpContexts, ElementsAre(0x4123));
}

TEST_F(Dialogs, RemovesTheChosenBreakpoints) {
    EXPECT_FALSE(app->isEnabled(Cmd::RemoveBreakpoints));
    for (const int value : {1, 2})
        theUIModelManager->modelOfAddress(0x10)->addBreakpointAt(value);
    for (const int value : {1, 2})
        uiModel(ModelIndex::A).addBreakpointAt(value);
    script.expectDialog("Remove breakpoints", [](QDialog& dialog) {
        EXPECT_THAT(rowsOf(dialog),
                    ElementsAre("M $0010 = $01", "M $0010 = $02", "register A = $01", "register A = $02"));
        // Row 2 stays between removed rows. If the rows were counted anew after each removal, the
        // wrong breakpoint would go; A = $01 has to be the one that is left.
        removeRows(dialog, {0, 1, 3});
    });
    send(Cmd::RemoveBreakpoints);
    EXPECT_EQ(theUIModelManager->breakpointCount, 1);
    EXPECT_TRUE(uiModel(ModelIndex::A).hasBreakpointAt(1));
    EXPECT_THAT(helpContexts, ElementsAre(0x4129));
}

TEST_F(Dialogs, TheBreakpointDialogOfOneNameTakesAValueAtOnce) {
    // The keys go to whatever widget has the focus when the dialog opens. The test therefore holds
    // only if that is the value field and typing replaces the value already there. 42 is read as
    // hexadecimal.
    script.expectDialog("Set breakpoint", [](QDialog& dialog) { QTest::keyClicks(dialog.focusWidget(), "42\r"); });
    EXPECT_TRUE(singleBreakpointDialog(nullptr, uiModel(ModelIndex::A)).run());
    EXPECT_TRUE(uiModel(ModelIndex::A).hasBreakpointAt(0x42));
}

TEST_F(Dialogs, SetsABreakpointOnAMemoryPlace) {
    theMemory->cell(0x20).set(0x42);
    script.expectDialog("Set breakpoint", [&](QDialog& dialog) {
        auto& names = field<QComboBox>(dialog, "Name");
        auto& value = field<QLineEdit>(dialog, "Value");
        EXPECT_EQ(names.currentText(), "Program Counter");
        EXPECT_EQ(value.text(), "$c000");
        EXPECT_EQ(names.findText("PORTA", Qt::MatchContains), -1); // Labelled, but in no window.
        std::vector<std::string> shown;
        for (int row = 0; row < names.count(); ++row)
            shown.push_back(names.itemText(row).toStdString());
        // The box has to offer the registered models in the order of forEach, without those of
        // plain memory places. TOC1 counts as a register here although its name contains an
        // address.
        std::vector<std::string> registered;
        theUIModelManager->forEach([&](AUIModel& model) {
            if (!asMemoryModel(model))
                registered.push_back(model.name());
        });
        EXPECT_EQ(shown, registered);
        // Choosing another name also has to put the present value of that name into the value
        // field.
        QTest::keyClick(&names, Qt::Key_Down);
        EXPECT_EQ(names.currentText(), "TOC1 M $1016");
        EXPECT_EQ(value.text(), "$ffff");

        const int listed = names.count();
        // The same address is given twice. The first time adds an entry, the second has to find
        // that entry again, so the count stays at listed + 1.
        for (int time = 0; time < 2; ++time) {
            script.expectInput("Set address", "20");
            press(dialog, "Memory place...");
            EXPECT_EQ(names.count(), listed + 1);
        }
        EXPECT_EQ(names.currentIndex(), listed);
        EXPECT_EQ(names.currentText(), "M $0020");
        EXPECT_EQ(value.text(), "$42");
        field<QComboBox>(dialog, "Operator").setCurrentText("!&");
        // A count that is no expression opens the expression dialog, and no breakpoint may be set
        // until it has been put right. Unlike the address 20, which means $0020, the count 12 is
        // decimal.
        field<QLineEdit>(dialog, "Count").setText("x+");
        script.expectDialog("Expression input");
        press(dialog, "OK");
        EXPECT_EQ(theUIModelManager->breakpointCount, 0);
        field<QLineEdit>(dialog, "Count").setText("12");
        press(dialog, "Help");
        press(dialog, "OK");
    });
    send(Cmd::SetBreakpoint);
    EXPECT_TRUE(theUIModelManager->modelOfAddress(0x20)->hasBreakpoint({0x42, Comparison::BS, 12}));
    EXPECT_THAT(helpContexts, ElementsAre(0x4128));
}

TEST_F(Dialogs, TheOpenDialogMatchesExtensionsInAnyCase) {
    for (const char* file : {"a.asm", "B.ASM", "c.txt"})
        writeFile(file, "");
    script.expectDialog("Open", [](QDialog& dialog) {
        auto& files = child<QFileSystemModel>(dialog);
        const auto shown = [&] {
            QStringList names;
            // Folders are left out because the model lists them whatever their extension. Names
            // are put in lower case and sorted, so the comparison does not depend on the order in
            // which the model has them.
            const QModelIndex folder = files.index(files.rootPath());
            for (int row = 0; row < files.rowCount(folder); ++row)
                if (const QModelIndex entry = files.index(row, 0, folder); !files.isDir(entry))
                    names << files.fileName(entry).toLower();
            names.sort();
            return names.join(' ');
        };
        // QFileSystemModel reads a folder in the background, so its rows may not be there yet when
        // the dialog opens. The wait polls until both files are shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == "a.asm b.asm"; })) << shown().toStdString();
        press(dialog, "Help");
    });
    EXPECT_EQ(MyFileOpenDialog(nullptr).ask(), std::nullopt);
    EXPECT_THAT(helpContexts, ElementsAre(0x4003));
}

TEST_F(Dialogs, TheOpenDialogCompletesOnlyANameThatDoesNotExist) {
    // prog does not exist and gets the extension. notes exists as typed, so it stays as it is. old
    // has to lead to OLD.ASM, whose name differs in case.
    for (const auto& [typed, file] : {std::pair{"prog", "prog.asm"}, {"notes", "notes"}, {"old", "OLD.ASM"}}) {
        writeFile(file, "");
        script.expectDialog("Open", [typed = typed](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("fileNameEdit"), typed);
            QTest::keyClick(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
        });
        EXPECT_THAT(MyFileOpenDialog(nullptr).ask().value_or(""), testing::EndsWith(file));
    }
}

TEST_F(Dialogs, AChoiceDialogEditsOnEnterAndCancelsOnEscape) {
    // Both keys go to the widget that has the focus at the start, so Return gives Edit only as
    // long as that choice is the one preselected.
    for (const auto& [key, choice] :
         {std::pair{Qt::Key_Return, OpenChoice::Edit}, {Qt::Key_Escape, OpenChoice::Cancel}}) {
        script.expectDialog("Open a list file",
                            [key = key](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), key); });
        EXPECT_EQ(OpenLSTDialog(nullptr).ask(), choice);
    }
    script.expectDialog("Open a command file", [](QDialog& dialog) { press(dialog, "Execute"); });
    EXPECT_EQ(OpenCMDDialog(nullptr).ask(), OpenChoice::Load);
}

} // namespace
} // namespace zelsim
