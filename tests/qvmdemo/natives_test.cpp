/*
 * Checks the native functions that scripts call, by running a small script for a call and
 * comparing its error number, result, data and console output. The helpers build on each other:
 * output() uses call(), which uses error(), which uses run(). Each run loads a fresh machine from
 * the builder, so changes to the script's data end with the run, while what the modules keep lives
 * on. A test therefore looks at `loaded` or `out` before its next call replaces them.
 */
#include "qvmdemo/console_module.h"
#include "qvmdemo/core_module.h"
#include "qvmdemo/loaded_script.h"

#include <sstream>

namespace zelsim::qvm {
namespace {

using enum Opcode;
using testing::ElementsAre;

// Four characters in one cell, lowest byte first: 0x48 'H', 0x65 'e', then 0x6C 'l' twice.
constexpr Cell hell = 0x6C6C6548;
constexpr Cell wild = 100000;

/// Each call runs a script of its own on the data in `script`, with modules that last for the whole test.
struct Natives : testing::Test {
    int run(const ScriptBuilder& whole) {
        out.str("");
        loaded.emplace(whole);
        EXPECT_EQ(qvmRegisterModule(loaded->machine, "core", coreLookup), QvmError::None);
        EXPECT_EQ(qvmRegisterModule(loaded->machine, "console", consoleLookup), QvmError::None);
        return loaded->run();
    }

    int error(const std::string& name, const std::vector<Cell>& arguments) {
        const bool isConsole = name.starts_with("print") || name == "getvalue";
        // The call goes into a copy, so `script` stays as the test made it and can serve the next
        // call.
        return run(ScriptBuilder(script).callNative(isConsole ? "console" : "core", name, arguments).halt());
    }

    Cell call(const std::string& name, const std::vector<Cell>& arguments) {
        EXPECT_EQ(error(name, arguments), 0) << name;
        return loaded->result;
    }

    std::string output(const std::string& name, const std::vector<Cell>& arguments) {
        EXPECT_EQ(call(name, arguments), 0);
        return out.str();
    }

    ScriptBuilder script;
    std::ostringstream out;
    std::istringstream keys;
    ModuleLookup coreLookup = coreModule();
    ModuleLookup consoleLookup = consoleModule(out, [this] {
        char key = 0;
        return keys.get(key) ? std::optional(key) : std::nullopt;
    });
    // Declared last, so that the machine is destroyed before the modules registered with it.
    std::optional<LoadedScript> loaded;
};

TEST_F(Natives, ReachTheArgumentsOfTheirCaller) {
    const Cell array = script.data({10, 20, 30});
    // A call takes five bytes, an opcode and a four-byte operand, so here() + 5 is the Enter right
    // behind it. What call() appends then runs inside a function with the arguments `wild`, number
    // 0, and `array`, number 1.
    script.pushArguments({wild, array}).op(Call, script.here() + 5).op(Enter);
    EXPECT_EQ(call("numargs", {}), 2);
    EXPECT_EQ(call("getarg", {1, 2}), 30);
    EXPECT_EQ(call("setarg", {1, 1, 99}), 1);
    EXPECT_THAT(loaded->cells(array, 3), ElementsAre(10, 99, 30));
    // Element 3 lies behind the data, and argument 0 is no valid address. For both, setarg answers
    // 0 instead of failing as getarg does.
    EXPECT_EQ(call("setarg", {1, 3, 99}), 0);
    EXPECT_EQ(call("setarg", {0, 0, 99}), 0);
    EXPECT_EQ(error("getarg", {0, 0}), 5);
    EXPECT_EQ(error("setarg", {wild, 0, 99}), 5);
    EXPECT_EQ(call("heapspace", {}), 256 - 8 * 4);
}

TEST_F(Natives, PackAndUnpackBytes) {
    script.data({9, 9, 9, 9});
    // Only the low byte of each value counts: 0x101 gives 01 and -1 gives FF.
    EXPECT_EQ(call("pack", {4, 0x101, 2, 3, -1}), static_cast<Cell>(0xFF030201));
    EXPECT_THAT(loaded->cells(0, 3), ElementsAre(9, loaded->result, 9));
    // The bytes come out unsigned, so 0x80 at the top becomes 128.
    EXPECT_EQ(call("unpack", {static_cast<Cell>(0x80000201), 0, 4, 8, 12}), 3);
    EXPECT_THAT(loaded->cells(0, 4), ElementsAre(1, 2, 0, 128));
}

TEST_F(Natives, MeasureAndConvertStrings) {
    const Cell packedText = script.data({hell, 'o', 0});
    const Cell plainText = script.text("Hello");
    const Cell fourLetters = script.text("Hell");
    const Cell empty = script.text("");
    const Cell target = script.data({9, 9, 9, 9, 9, 9});
    for (const Cell source : {packedText, plainText}) {
        EXPECT_EQ(call("strlen", {source}), 5);
        EXPECT_EQ(call("strpacked", {source}), source == packedText);
        EXPECT_EQ(call("strpack", {target, source}), 5);
        // A whole zero cell ends the packed text, although the cell with 'o' has zero bytes to
        // spare.
        EXPECT_THAT(loaded->cells(target, 4), ElementsAre(hell, 'o', 0, 9));
        EXPECT_EQ(call("strunpack", {target, source}), 5);
        EXPECT_THAT(loaded->cells(target, 6), ElementsAre('H', 'e', 'l', 'l', 'o', 0));
    }
    EXPECT_EQ(call("strpack", {target, fourLetters}), 4);
    EXPECT_THAT(loaded->cells(target, 3), ElementsAre(hell, 0, 9));
    EXPECT_EQ(call("strpack", {target, empty}), 0);
    EXPECT_THAT(loaded->cells(target, 2), ElementsAre(0, 9));
    // Six cells replace three in place: writing 'H' to the first cell would destroy the packed
    // "ell" if it were not read before.
    EXPECT_EQ(call("strunpack", {packedText, packedText}), 5);
    EXPECT_THAT(loaded->cells(packedText, 6), ElementsAre('H', 'e', 'l', 'l', 'o', 0));

    // From target + 4 the data has five cells left, but the text needs six with its zero. The call
    // fails before it writes any.
    EXPECT_EQ(error("strunpack", {target + 4, plainText}), 5);
    EXPECT_THAT(loaded->cells(target, 6), testing::Each(9));
}

TEST_F(Natives, KeepPropertiesByIdAndNameInAnyCase) {
    const Cell name = script.data({hell, 'o', 0});
    const Cell capitals = script.text("HELLO");
    EXPECT_EQ(call("setproperty", {1, name, 5}), 0);
    EXPECT_EQ(call("getproperty", {1, capitals}), 5);
    EXPECT_EQ(call("getproperty", {2, name}), 0);
    EXPECT_EQ(call("existproperty", {2, name}), 0);
    EXPECT_EQ(call("setproperty", {1, capitals, 6}), 5);
    EXPECT_EQ(call("deleteproperty", {1, name}), 6);
    EXPECT_EQ(call("deleteproperty", {1, name}), 0);

    // To getproperty a stored 0 looks like a missing property; existproperty tells them apart.
    call("setproperty", {1, name, 0});
    EXPECT_EQ(call("existproperty", {1, name}), 1);
    // This drops the properties, although coreLookup itself lives on and the next run registers it
    // again.
    qvmUnregisterModule(loaded->machine, "core", coreLookup);
    EXPECT_EQ(call("existproperty", {1, name}), 0);
}

TEST_F(Natives, EndlessPropertiesRunOutOfMemory) {
    const Cell id = script.data({0});
    // Pushes value, name and id, last argument first, then their size of 12 bytes; MoveStack
    // removes the size too, hence 16. The id grows with each pass, so each one adds a new
    // property.
    script.op(PushAcc).op(PushConstant, script.text(std::string(500, 'x'))).op(PushGlobal, id).op(PushConstant, 12);
    script.op(CallNative, script.native("core", "setproperty")).op(MoveStack, 16).op(IncrementGlobal, id).op(Jump, 0);
    EXPECT_EQ(run(script), 16);
}

TEST_F(Natives, RefuseBadAddresses) {
    const Cell format = script.text("%d");
    // Behind the 12 bytes of data and below the stack.
    const Cell inGap = 100;
    for (const Cell bad : {wild, -4, inGap}) {
        for (const char* name : {"strlen", "strpacked", "pack", "strpack", "strunpack", "print", "printf"})
            EXPECT_EQ(error(name, {bad, format, 0, 0, 0}), 5) << name;
        for (const char* name : {"unpack", "strpack", "getproperty", "setproperty", "printf"})
            EXPECT_EQ(error(name, {format, bad, 0, 0, 0}), 5) << name;
        EXPECT_EQ(error("getvalue", {10, 13, bad}), 5);
    }
    // Without the zero cell at the stack's top, a string there runs out of the image.
    script.op(AccFromConstant, 'x').op(GlobalFromAcc, 264).op(GlobalFromAcc, 268);
    // Data of 12 bytes, room of 256 and the zero cell end the image at 272, so 264 and 268 are its
    // last two cells.
    EXPECT_EQ(error("strlen", {264}), 5);
    // So does a parameter block.
    script.op(AccFromConstant, 268).op(SpecialFromAcc, 4).op(CallNative, script.native("core", "strlen"));
    // The block starts at 268, where 'x' reads as a size of 120 bytes.
    EXPECT_EQ(run(script), 5);
}

TEST_F(Natives, PrintInColour) {
    const Cell text = script.text("5%d");
    EXPECT_EQ(output("print", {text, -1, -1}), "5%d");
    EXPECT_EQ(output("print", {text, 0, -1}), "\033[30m5%d\033[37;40m");
    EXPECT_EQ(output("print", {text, -1, 4}), "\033[44m5%d\033[37;40m");
    // The zero bytes after 'o' do not end a packed text; only a zero cell does.
    EXPECT_EQ(output("print", {script.data({hell, 'o', '!', 0}), 1, 2}), "\033[31m\033[42mHello!\033[37;40m");
}

TEST_F(Natives, PrintFormatted) {
    const Cell number = script.data({-191});
    // Numbers are passed by address. The unknown %q writes its letter and uses up no argument, so
    // %c gets the second number: the low byte of -191 is 65, 'A'.
    EXPECT_EQ(output("printf", {script.text("%d %q%c, 100%% %s"), number, number, script.text("%d")}),
              "-191 qA, 100% %d");
    EXPECT_EQ(output("printf", {script.text("end%"), number}), "end");
    // Past the last argument a "%" writes nothing, a doubled one too, and what follows it is written as it stands.
    for (const auto& [format, written] : {std::pair{"%d and %d.", "-191 and d."}, {"%d: 100%%", "-191: 100"}}) {
        EXPECT_EQ(error("printf", {script.text(format), number}), 10) << format;
        EXPECT_EQ(out.str(), written);
    }
}

TEST_F(Natives, GetValue) {
    const Cell quietComma = script.data({-','});
    // The arguments are the number base, an end key, and a further end key by address; a negative
    // key ends the input without an echo. Keys that do not fit are ignored: in the second case an
    // early Return or backspace, the second '-' and the 'a' leave "-42".
    const struct {
        std::vector<Cell> arguments;
        std::string typed;
        Cell value;
        std::string echo;
    } cases[] = {
        {{10, 13}, "12\b3\r9", 13, "12\b \b3\n"},
        {{10, 13}, "\r\b-\r4-a2\n9", -42, "-42\n"},
        {{10, 13}, "-\b7\r", 7, "-\b \b7\n"},
        {{10, -13}, "7\n9", 7, "7"},
        {{16, ' ', quietComma}, "fGF,9", 255, "fF"},
        {{36, ' ', quietComma}, "z 9", 35, "z "},
        {{10, 13}, "-25", -25, "-25"},
        {{1, 13}, "0\r", 0, ""},
        {{37, 13}, "1\r", 0, ""},
    };
    for (const auto& [arguments, typed, value, echo] : cases) {
        // A new stream also clears the end-of-file state that the previous case may have left.
        keys = std::istringstream(typed);
        EXPECT_EQ(call("getvalue", arguments), value) << typed;
        EXPECT_EQ(out.str(), echo);
    }
}

} // namespace
} // namespace zelsim::qvm
