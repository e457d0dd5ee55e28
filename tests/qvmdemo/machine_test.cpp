#include "qvmdemo/demo.h"
#include "qvmdemo/loaded_script.h"
#include "qvmdemo/module.h"

#include <random>
#include <sstream>

namespace zelsim::qvm {
namespace {

using enum Opcode;
using testing::ElementsAre;

Cell seven(QvmMachine& /*machine*/, Params /*params*/) { return 7; }

TEST(Loader, ChecksTheHeaderAndTheTables) {
    ScriptBuilder script;
    script.publish("sixteen_letters_").halt().native("lib", "f");
    const auto intact = script.build();
    ASSERT_EQ(intact.size(), 118U); // the code starts at 113, the block has 378 bytes

    struct Patch {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
        int error;
    };
    const Patch patches[] = {
        {2, {0xFF, 0xFF}, 0},   {0, {119}, 17},         {0, {49}, 17},
        {0, {112}, 17},         {4, {0xE1}, 17},        {7, {1}, 18},
        {7, {0x80}, 0},         {10, {22}, 17},         {12, {119}, 17},
        {16, {119}, 17},        {20, {0x77, 0x01}, 17}, {24, {0, 0}, 17},
        {24, {0, 0x80}, 17},    {24, {0xFF, 0x7F}, 0},  {26, {1}, 17},
        {32, {0xFF, 0xFF}, 17}, {40, {98}, 17},         {46, {0xFF, 0xFF, 0xFF, 0xFF}, 17},
        {70, {'x'}, 17},
    };
    QvmMachine machine;
    for (const auto& [offset, bytes, error] : patches) {
        auto file = intact;
        std::ranges::copy(bytes, file.begin() + offset);
        EXPECT_EQ(static_cast<int>(qvmInit(machine, file)), error) << offset << ": " << int{bytes[0]};
        EXPECT_EQ(machine.program.has_value(), error == 0);
    }
    for (std::size_t size = 0; size < intact.size(); ++size)
        EXPECT_EQ(qvmInit(machine, std::vector(intact.begin(), intact.begin() + size)), QvmError::InvalidFormat);

    auto largerThanItsBlock = intact;
    largerThanItsBlock.resize(379);
    writeCell(largerThanItsBlock.data(), 379);
    EXPECT_EQ(qvmInit(machine, largerThanItsBlock), QvmError::InvalidFormat);
}

TEST(Loader, NoDamageCrashesTheHost) {
    ScriptBuilder script;
    const Cell text = script.text("%s %d");
    script.op(Enter).line(1).callNative("console", "printf", {text, text, text});
    script.callNative("core", "strpack", {text, text}).callNative("core", "setproperty", {1, text, 2});
    script.callNative("core", "getarg", {0, 0}).callNative("console", "getvalue", {10, 13, text}).op(Return);
    std::mt19937 random;
    int runs = 0;
    for (int round = 0; round < 3000; ++round) {
        auto file = script.build();
        for (int i = 0; i < 3; ++i)
            file[random() % file.size()] = random();
        QvmMachine machine;
        if (qvmInit(machine, file) != QvmError::None)
            continue;
        machine.stepLimit = 1000;
        qvmBrowse(machine);
        std::ostringstream out;
        if (qvmDemoRun(machine, "", out, [] { return std::nullopt; }) != 0) {
            EXPECT_THAT(out.str(), testing::HasSubstr("Run time error"));
        }
        ++runs;
    }
    EXPECT_GT(runs, 1000);
}

TEST(Machine, DescribesItsProgramUntilItIsReleased) {
    ScriptBuilder script;
    script.publish("first").publish("second").halt().native("lib", "f");
    auto file = script.build();
    file[6] = 0xFE;
    file[7] = 0xFF;
    QvmMachine machine;
    ASSERT_EQ(qvmInit(machine, file), QvmError::None);

    std::array<int, 6> facts{9, 9, 9};
    qvmVersionInfo(machine, &facts[0], nullptr, &facts[2]);
    qvmVersionInfo(machine, nullptr, &facts[1], nullptr);
    qvmNameLength(machine, facts[3]);
    qvmPublicCount(machine, facts[4]);
    qvmLibraryCount(machine, facts[5]);
    EXPECT_THAT(facts, ElementsAre(-2, -1, 0, 17, 2, 1));

    std::array<std::string, 2> names;
    qvmGetPublicName(machine, 1, names[0]);
    qvmGetLibraryName(machine, 0, names[1]);
    EXPECT_THAT(names, ElementsAre("second", "lib"));
    EXPECT_EQ(qvmFindLibrary(machine, "LIB"), -1);

    std::uint16_t word = 0;
    qvmSetUserWord(machine, 3, 0xBEEF);
    qvmGetUserWord(machine, 3, word);
    EXPECT_EQ(word, 0xBEEF);

    Cell result = 0;
    for (const QvmError error : {qvmGetPublicName(machine, 2, names[0]), qvmGetLibraryName(machine, -1, names[0]),
                                 qvmSetUserWord(machine, 4, 0), qvmGetUserWord(machine, -1, word),
                                 qvmExec(machine, result, 2), qvmExec(machine, result, -2)})
        EXPECT_EQ(error, QvmError::InvalidIndex);

    EXPECT_EQ(qvmRelease(machine), QvmError::None);
    for (const QvmError error : {qvmRelease(machine), qvmExec(machine, result, -1), qvmBrowse(machine),
                                 qvmPublicCount(machine, facts[0]), qvmCheckLibraries(machine)})
        EXPECT_EQ(error, QvmError::InvalidFormat);
}

TEST(Machine, BindsNativesByLibraryAndName) {
    ScriptBuilder script;
    script.publish("a").callNative("lib", "known", {}).halt();
    script.publish("b").callNative("lib", "other", {}).halt();
    script.publish("c").callNative("second", "known", {}).halt();
    LoadedScript loaded(script);
    QvmMachine& machine = loaded.machine;
    int exits = 0;
    const Native exit = [&](QvmMachine&, Params params) { return exits += 1 + params.count(); };
    const auto partial = makeModule({{"known", seven}, {"", exit}});
    const auto complete = makeModule({{"known", seven}, {"other", seven}, {"", exit}});

    EXPECT_EQ(qvmRegisterModule(machine, "absent", partial), QvmError::None);
    EXPECT_EQ(qvmRegisterModule(machine, "lib", partial), QvmError::NativeNotFound);
    EXPECT_THAT((std::array{loaded.run(0), loaded.run(1), loaded.run(2)}), ElementsAre(0, 19, 19));
    EXPECT_EQ(loaded.result, 7);
    qvmUnregisterModule(machine, "lib", partial);
    EXPECT_EQ(exits, 0);

    EXPECT_EQ(qvmRegisterModule(machine, "lib", complete), QvmError::None);
    EXPECT_EQ(qvmCheckLibraries(machine), QvmError::LibraryMissing);
    EXPECT_EQ(qvmRegisterModule(machine, "second", partial), QvmError::None);
    qvmUnregisterModule(machine, "lib", complete);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(qvmCheckLibraries(machine), QvmError::None);

    qvmSetCallback(machine, nullptr);
    EXPECT_EQ(loaded.run(0), 9);
}

TEST(Machine, AScriptThatOverwritesItsHeaderAndTablesChangesNothing) {
    ScriptBuilder script;
    script.op(AccFromSpecial, 1).op(Negate).op(AuxFromAcc).op(AccFromConstant, 0x41414141).op(FillCells, 92);
    LoadedScript loaded(script.callNative("lib", "f", {}).halt());
    qvmRegisterModule(loaded.machine, "lib", makeModule({{"f", seven}}));
    EXPECT_THAT((std::array{loaded.run(), loaded.run(), loaded.result}), ElementsAre(0, 0, 7));
}

TEST(Machine, PublicFunctionsTakeArgumentsAndCanBeRunFromANative) {
    ScriptBuilder script;
    script.op(Enter).callNative("lib", "nested", {50, 8}).op(IncrementAcc).op(Return);
    script.publish("difference").op(Enter).callNative("lib", "seven", {});
    script.op(AccFromLocal, 12).op(AuxFromLocal, 16).op(Subtract).op(ReturnAndDrop);
    LoadedScript loaded(script);
    const Native nested = [](QvmMachine& machine, Params params) {
        Cell result = 0;
        qvmRaiseError(machine, qvmExec(machine, result, 0, std::array{params[1], params[2]}));
        return result;
    };
    qvmRegisterModule(loaded.machine, "lib", makeModule({{"nested", nested}, {"seven", seven}}));
    // More runs than the stack could bear if each left something on it.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(loaded.run(), 0);
        ASSERT_EQ(loaded.result, 43);
    }
    EXPECT_EQ(loaded.run(0, std::vector<Cell>(200)), 5);
}

TEST(Machine, ACallbackCanRedirectTheRun) {
    LoadedScript loaded(ScriptBuilder().op(CallNative, 99).op(ClearAcc).halt());
    qvmSetCallback(loaded.machine, [](QvmMachine& machine, Cell index, Cell& result, Params) {
        result = index;
        ++machine.savedIp;
        return QvmError::None;
    });
    EXPECT_EQ(loaded.run(), 0);
    EXPECT_EQ(loaded.result, 99);
}

TEST(Machine, TheStepLimitEndsARun) {
    LoadedScript loaded(ScriptBuilder().op(ClearAcc).halt());
    loaded.machine.stepLimit = 2;
    EXPECT_EQ(loaded.run(), 0);
    loaded.machine.stepLimit = 1;
    EXPECT_EQ(loaded.run(), static_cast<int>(QvmError::StepLimit));
}

TEST(DebugHook, HearsOfRecordsInARunAndWhileBrowsing) {
    ScriptBuilder script;
    script.op(Enter).record(FileRecord, "demo.q", 3).line(12, 3);
    script.record(SymbolRecord, std::string_view("wide\0", 5), 40).byte(2).byte(1);
    script.record(SymbolRecord, "near", -4).byte(0xFE).byte(0xFF);
    script.op(MoveStack, -8).op(MoveStack, 8).op(Call, script.here() + 6).op(Return).op(Enter).op(Return);
    LoadedScript loaded(script);
    std::vector<std::string> events;
    qvmSetDebugHook(loaded.machine, [&](QvmMachine&, DebugEvent event, Cell a, Cell b, std::string_view text) {
        events.push_back(
            (std::ostringstream() << static_cast<int>(event) << ' ' << a << ' ' << b << ' ' << text).str());
        return 1;
    });

    EXPECT_EQ(qvmBrowse(loaded.machine), QvmError::None);
    EXPECT_THAT(events, ElementsAre("0 3 0 demo.q", "2 40 258 wide"));
    EXPECT_EQ(loaded.machine.currentLine, 0);

    events.clear();
    EXPECT_EQ(loaded.run(), 0);
    EXPECT_THAT(events, ElementsAre("0 3 0 demo.q", "1 12 3 ", "2 40 258 wide", "2 -4 -2 near", "3 244 0 ", "5 0 0 ",
                                    "6 0 0 "));
    EXPECT_EQ(loaded.machine.currentLine, 12);
    EXPECT_EQ(loaded.machine.currentFile, 3);
}

TEST(DebugHook, BrowsingRefusesBrokenCode) {
    for (const ScriptBuilder& script : {ScriptBuilder().halt().byte(0), ScriptBuilder().byte(120),
                                        ScriptBuilder().op(Jump).byte(0), ScriptBuilder().op(FileRecord, 9)}) {
        LoadedScript loaded(script);
        EXPECT_EQ(qvmBrowse(loaded.machine), QvmError::InvalidInstruction);
    }
}

} // namespace
} // namespace zelsim::qvm
