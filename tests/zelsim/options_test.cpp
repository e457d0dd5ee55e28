// The Options menu.
#include "platform/files.h"
#include "platform/profile.h"
#include "support/app_fixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace zelsim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Options : AppFixture {
    // Gives the whole settings file as text, or an empty string when it can't be read.
    static std::string settings() { return readFile(iniFileName()).value_or(""); }

    // A missing key gives -1, which keeps "never written" apart from a stored 0.
    static std::vector<int> flags(const char* section, std::initializer_list<const char*> keys) {
        std::vector<int> values;
        for (const char* key : keys)
            values.push_back(Profile(section).getInt(key, -1));
        return values;
    }

    /// Types a start address, presses OK and answers the address in the settings.
    std::string storeStartAddress(const char* text, const char* correction = nullptr) {
        script.expectDialog("Assembler options", [&](QDialog& dialog) {
            field<QLineEdit>(dialog, "Default ORG address").setText(text);
            press(dialog, "OK");
        });
        // A second question comes only when the first text is no valid address. The result is read
        // from the settings, so after a failed correction it is the address stored earlier.
        if (correction)
            script.expectInput("Set address", correction);
        send(Cmd::AssemblerOptions);
        return Profile("Assembler").getString("AssBeginAdres", "");
    }
};

TEST_F(Options, EachSimulatorBoxHasItsKeyAndOnlyOkWrites) {
    // OK stores the state, and the next call starts from it. The first OK gives 0, 1, 1, 1, so all
    // four keys are written and not just the changed one; the later calls turn one more value to 0
    // each.
    const auto toggle = [&](const char* box, const char* button) {
        script.expectDialog("Simulator options", [&](QDialog& dialog) {
            press(dialog, box);
            press(dialog, button);
        });
        send(Cmd::SimulatorOptions);
        return flags("Simulator", {"LoadStandardLabels", "ResetOnLoad", "AutomaticLoadLabels", "ConfermReset"});
    };
    EXPECT_THAT(toggle("Help", "Cancel"), ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(toggle("Remove currently set labels before loading", "OK"), ElementsAre(0, 1, 1, 1));
    EXPECT_THAT(toggle("Reset 68HC11 after loading", "OK"), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(toggle("Conferm reset", "OK"), ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(helpContexts, ElementsAre(0x4006));
}

TEST_F(Options, AssemblerBoxesAreWrittenAlsoWhenDisabled) {
    script.expectDialog("Assembler options", [](QDialog& dialog) {
        // The order matters: "Include labeltable" has to be switched off before "Listfile", which
        // grays it. Its 0 must still be written, as must the value of "List window", whose box
        // isn't even visible.
        for (const char* button : {"Include labeltable", "Listfile", "S19-file", "Hexadecimal", "Help"})
            press(dialog, button);
        EXPECT_FALSE(widgetNamed(dialog, "Include labeltable").isEnabled());
        EXPECT_FALSE(widgetNamed(dialog, "Expand included files").isEnabled());
        EXPECT_FALSE(widgetNamed(dialog, "List window").isVisible());
        press(dialog, "OK");
    });
    send(Cmd::AssemblerOptions);
    EXPECT_THAT(
        flags("Assembler", {"Listfile", "LabelTable", "ExpandInclude", "S19file", "AssGetalIsHex", "ListWindow"}),
        ElementsAre(0, 0, 1, 1, 1, 1));
    EXPECT_THAT(helpContexts, ElementsAre(0x4007));
}

TEST_F(Options, AWrongStartAddressIsAskedForAgain) {
    // The address is read as hexadecimal without a $, and stored with one and in small letters.
    EXPECT_EQ(storeStartAddress("D000"), "$d000");
    EXPECT_EQ(storeStartAddress("1+", "E000"), "$e000");
    // 12345 needs more than 16 bits and the correction is no address either, so the $e000 of the
    // line before remains.
    EXPECT_EQ(storeStartAddress("12345", "still wrong"), "$e000");
}

TEST_F(Options, TheFontTakesEffectSurvivesARestartAndGoesWithTheDefaults) {
    const QFont standard = app->textFont;
    EXPECT_TRUE(QFontInfo(standard).fixedPitch());
    const auto chooseFont = [&](const char* button) {
        script.expectDialog("Font", [&](QDialog& dialog) {
            // 99 is more than the dialog accepts; the font ends up at 30 points.
            field<QSpinBox>(dialog, "Size:").setValue(99);
            press(dialog, "Bold");
            press(dialog, button);
        });
        send(Cmd::Font);
    };
    chooseFont("Cancel");
    EXPECT_THAT(settings(), testing::Not(HasSubstr("[Font]")));
    chooseFont("OK");
    EXPECT_TRUE(app->fontChanged.get());
    EXPECT_EQ(app->textFont.pointSize(), 30);

    // Compared by the pixel size that Qt really uses, so it doesn't matter in which unit the
    // restarted program specifies the font.
    const QFontInfo chosen(app->textFont);
    restart();
    EXPECT_EQ(QFontInfo(app->textFont).pixelSize(), chosen.pixelSize());
    EXPECT_TRUE(app->textFont.bold());

    script.expectBox("reset all options to their default values", "No");
    send(Cmd::DefaultOptions);
    EXPECT_THAT(settings(), HasSubstr("[Font]"));
    script.expectBox("reset all options to their default values", "Yes");
    send(Cmd::DefaultOptions);
    // The defaults come back by removing the whole settings file, not just its font section.
    EXPECT_FALSE(std::filesystem::exists(iniFileName()));
    EXPECT_TRUE(app->fontChanged.get());
    EXPECT_EQ(app->textFont, standard);
}

TEST_F(Options, ADamagedFontSectionStillGivesAReadableFont) {
    for (const char* keys : {"Size=0\nWeight=-5", "Size=-2147483648\nWeight=99999", "Name=DejaVu Sans\nSize=x"}) {
        // The sizes and weights are out of range or no number at all, and stray bytes follow them.
        // The font must still be of fixed pitch and 12 to 18 pixels high.
        writeFile(iniFileName(), std::string("[Font]\n") + keys + "\n\xFF\x01[");
        restart();
        const QFontInfo font(app->textFont);
        EXPECT_TRUE(font.fixedPitch()) << keys;
        EXPECT_THAT(font.pixelSize(), testing::AllOf(testing::Ge(12), testing::Le(18))) << keys;
    }
}

} // namespace
} // namespace zelsim
