// Opcodes under test are given by number, since the numbers are what script files hold.
#include "qvmdemo/loaded_script.h"

#include <climits>

namespace zelsim::qvm {
namespace {

using enum Opcode;
using testing::ElementsAre;

constexpr std::nullopt_t none = std::nullopt;

struct Step {
    int opcode;
    std::optional<Cell> operand;
    Cell acc;
    Cell aux;
};

/// Four cells of data, a frame at address 8, and then the one instruction.
ScriptBuilder startWith(const Step& step) {
    ScriptBuilder script;
    script.data({12, 50, 4, 70});
    script.op(AccFromConstant, 8).op(SpecialFromAcc, 5);
    script.op(AccFromConstant, step.acc).op(AuxFromConstant, step.aux).byte(step.opcode);
    if (step.operand)
        script.cell(*step.operand);
    return script;
}

struct Effect {
    Step step;
    Cell acc;
    Cell aux;
    std::vector<Cell> data = {12, 50, 4, 70};
};

void expectEffects(const std::vector<Effect>& effects) {
    for (const auto& [step, acc, aux, data] : effects) {
        SCOPED_TRACE(testing::Message() << "opcode " << step.opcode << " on " << step.acc << ", " << step.aux);
        ScriptBuilder script = startWith(step);
        const Cell auxCopy = script.data({0});
        LoadedScript loaded(script.op(GlobalFromAux, auxCopy).halt());
        EXPECT_EQ(loaded.run(), 0);
        EXPECT_EQ(loaded.result, acc);
        EXPECT_THAT(loaded.cells(auxCopy, 1), ElementsAre(aux));
        EXPECT_EQ(loaded.cells(0, 4), data);
    }
}

// clang-format off
TEST(Instructions, LoadAndMove) {
    expectEffects({
        {{1, 4, 1, 2}, 50, 2},      {{2, 4, 1, 2}, 1, 50},      {{3, 4, 1, 2}, 70, 2},      {{4, -4, 1, 2}, 1, 50},
        {{5, none, 12, 2}, 70, 2},  {{6, 0, 1, 2}, 70, 2},      {{7, 0, 1, 2}, 1, 70},      {{8, 0, 1, 2}, 50, 2},
        {{9, 0, 1, 2}, 1, 50},      {{10, -7, 1, 2}, -7, 2},    {{11, -7, 1, 2}, 1, -7},    {{12, -4, 1, 2}, 4, 2},
        {{13, 4, 1, 2}, 1, 12},     {{23, none, 2, 4}, 70, 4},  {{24, none, 3, 5}, 17, 5},  {{27, none, 1, 2}, 2, 2},
        {{28, none, 1, 2}, 1, 1},   {{29, none, 1, 2}, 2, 1},   {{1, 5, 1, 2}, 0x04000000, 2},
        // The special registers; heap 20, stack 268 of 276, code from 50 to 85.
        {{25, 0, 1, 2}, 50, 2},     {{25, 1, 1, 2}, 85, 2},     {{25, 2, 1, 2}, 20, 2},     {{25, 3, 1, 2}, 276, 2},
        {{25, 4, 1, 2}, 268, 2},    {{25, 5, 1, 2}, 8, 2},      {{25, 6, 1, 2}, 25, 2},     {{25, 7, 1, 2}, 1, 2},
        {{37, -184, 1, 2}, 1, 268}, {{37, 8, 1, 2}, 1, 268},    {{38, 184, 1, 2}, 1, 20},   {{38, -20, 1, 2}, 1, 20},
        // An unchecked access may reach all of the image: here the header's lowered stack top.
        {{1, 24 - 85, 1, 2}, 361, 2},
    });
}

TEST(Instructions, ChangeMemory) {
    expectEffects({
        {{14, 4, 1, 2}, 1, 2, {12, 1, 4, 70}},       {{15, 4, 1, 2}, 1, 2, {12, 2, 4, 70}},
        {{16, 4, 1, 2}, 1, 2, {12, 50, 4, 1}},       {{17, 4, 1, 2}, 1, 2, {12, 50, 4, 2}},
        {{18, none, 1, 8}, 1, 8, {12, 50, 1, 70}},   {{19, 0, 1, 2}, 1, 2, {12, 50, 4, 1}},
        {{20, 0, 1, 2}, 1, 2, {12, 50, 4, 2}},       {{21, 0, 1, 2}, 1, 2, {12, 1, 4, 70}},
        {{22, 0, 1, 2}, 1, 2, {12, 2, 4, 70}},       {{84, 4, 1, 2}, 1, 2, {12, 0, 4, 70}},
        {{85, 4, 1, 2}, 1, 2, {12, 50, 4, 0}},       {{102, 4, 1, 2}, 1, 2, {12, 51, 4, 70}},
        {{103, 4, 1, 2}, 1, 2, {12, 50, 4, 71}},     {{104, none, 8, 2}, 8, 2, {12, 50, 5, 70}},
        {{107, 4, 1, 2}, 1, 2, {12, 49, 4, 70}},     {{108, 4, 1, 2}, 1, 2, {12, 50, 4, 69}},
        {{109, none, 8, 2}, 8, 2, {12, 50, 3, 70}},  {{110, 8, 0, 4}, 0, 4, {12, 12, 50, 70}},
        {{112, 11, -1, 4}, -1, 4, {12, -1, -1, 70}}, {{112, -8, 1, 4}, 1, 4},
    });
}

TEST(Instructions, Calculate) {
    expectEffects({
        {{58, none, 3, 0x104}, 48, 0x104},   {{58, none, 3, 32}, 0, 32},          {{59, none, -16, 28}, 15, 28},
        {{59, none, -16, 255}, 0, 255},      {{60, none, -16, 2}, -4, 2},         {{60, none, -16, 32}, -1, 32},
        {{60, none, INT_MAX, 32}, 0, 32},    {{61, 2, 3, 5}, 12, 5},              {{62, 2, 3, 5}, 3, 20},
        {{63, 28, -1, -1}, 15, -1},          {{64, 28, -1, -1}, -1, 15},          {{64, 40, -1, -1}, -1, 0},
        {{65, none, -3, 7}, -21, 7},         {{68, none, 65537, 65536}, 65536, 65536},
        {{66, none, 7, -2}, -4, -1},         {{66, none, -7, 2}, -4, 1},          {{66, none, -7, -2}, 3, -1},
        {{66, none, -6, 2}, -3, 0},          {{66, none, INT_MIN, -1}, INT_MIN, 0},
        {{67, none, -2, 7}, -4, -1},         {{69, none, -1, 2}, INT_MAX, 1},     {{70, none, 2, -1}, INT_MAX, 1},
        {{71, none, INT_MAX, 1}, INT_MIN, 1}, {{72, none, 3, 5}, -2, 5},          {{73, none, 3, 5}, 2, 5},
        {{74, none, 12, 10}, 8, 10},         {{75, none, 12, 10}, 14, 10},        {{76, none, 12, 10}, 6, 10},
        {{77, none, 0, 2}, 1, 2},            {{77, none, 4, 2}, 0, 2},            {{78, none, 4, 2}, -4, 2},
        {{79, none, 4, 2}, -5, 2},           {{80, -9, 4, 2}, -5, 2},             {{81, -9, 4, 2}, -36, 2},
        {{82, none, 4, 2}, 0, 2},            {{83, none, 4, 2}, 4, 0},            {{86, none, 0x180, 2}, -128, 2},
        {{87, none, 4, -0x81}, 4, 0x7F},     {{98, 4, 4, 2}, 1, 2},               {{98, 2, 4, 2}, 0, 2},
        {{99, 2, 4, 2}, 1, 2},               {{99, 4, 4, 2}, 0, 2},               {{100, none, 4, 2}, 5, 2},
        {{101, none, 4, 2}, 4, 3},           {{105, none, 4, 2}, 3, 2},           {{106, none, 4, 2}, 4, 1},
        {{114, 4, 4, 2}, 4, 2},              {{114, 4, 0, 2}, 0, 2},
    });
}

TEST(Instructions, EndTheRunWithTheirError) {
    const std::pair<Step, int> cases[] = {
        {{0, none, 0, 0}, 6},     {{120, none, 0, 0}, 6},   {{255, none, 0, 0}, 6},
        // Checked addresses: the gap is 16 to 263, the stack ends at 272.
        {{5, none, 16, 0}, 5},    {{5, none, 263, 0}, 5},   {{5, none, 264, 0}, 0},   {{5, none, 272, 0}, 5},
        {{5, none, -4, 0}, 5},    {{18, none, 0, 16}, 5},   {{23, none, 3, 4}, 5},
        // All others: the image reaches from -80 to 275.
        {{1, 272, 0, 0}, 0},      {{1, 273, 0, 0}, 5},      {{1, -80, 0, 0}, 0},      {{1, -81, 0, 0}, 5},
        {{14, 0x10000, 0, 0}, 5}, {{17, INT_MAX, 0, 0}, 5}, {{104, none, INT_MIN, 0}, 5},
        {{110, 277, 0, -4}, 5},   {{110, 277, -4, 0}, 5},   {{110, -1, 0, 4}, 5},     {{111, 277, 0, 0}, 5},
        {{112, INT_MAX, 0, 0}, 5},
        {{44, 30, 0, 0}, 6},      {{44, 29, 0, 0}, 6},      {{45, -26, 0, 0}, 6},     {{42, -1, 0, 0}, 6},
        {{26, 6, 1000, 0}, 6},    {{117, 200, 0, 0}, 6},    {{118, none, 0, 0}, 6},
        {{37, -185, 0, 0}, 3},    {{37, 9, 0, 0}, 7},       {{38, 185, 0, 0}, 3},     {{38, -17, 0, 0}, 8},
        {{38, INT_MAX - 16, 0, 0}, 3},
        {{66, none, 1, 0}, 11},   {{67, none, 0, 1}, 11},   {{69, none, 1, 0}, 11},   {{70, none, 0, 1}, 11},
        {{114, 4, -1, 0}, 4},     {{114, 4, 5, 0}, 4},      {{116, 0, 0, 0}, 20},     {{115, none, -1, 0}, 20},
    };
    // clang-format on
    for (const auto& [step, error] : cases) {
        SCOPED_TRACE(testing::Message() << "opcode " << step.opcode << " with " << step.operand.value_or(step.acc));
        LoadedScript loaded(startWith(step).halt());
        EXPECT_EQ(loaded.run(), error);
        EXPECT_EQ(loaded.result == LoadedScript::noResult, error != 0);
    }
}

Cell resultOf(const ScriptBuilder& script) {
    LoadedScript loaded(script);
    EXPECT_EQ(loaded.run(), 0);
    return loaded.result;
}

bool jumps(int opcode, Cell acc, Cell aux) {
    constexpr Cell secondExit = 35;
    return resultOf(
        startWith({opcode, secondExit, acc, aux}).op(AccFromConstant, 0).halt().op(AccFromConstant, 1).halt());
}

TEST(Instructions, CompareAndJump) {
    const std::pair<Cell, Cell> pairs[] = {{1, 2}, {2, 2}, {2, 1}, {-1, 1}};
    // Equal, not equal, the four unsigned relations, the four signed ones: the outcome for each pair.
    const std::string outcomes[] = {"0100", "1011", "1000", "1100", "0011", "0111", "1001", "1101", "0010", "0110"};
    for (int relation = 0; relation < std::ssize(outcomes); ++relation) {
        std::string jumped;
        std::string compared;
        for (const auto& [acc, aux] : pairs) {
            jumped += std::to_string(jumps(48 + relation, acc, aux));
            compared += std::to_string(resultOf(startWith({88 + relation, none, acc, aux}).halt()));
        }
        EXPECT_EQ(jumped, outcomes[relation]) << relation;
        EXPECT_EQ(compared, outcomes[relation]) << relation;
    }
    EXPECT_TRUE(jumps(44, 0, 0) && jumps(46, 0, 1) && jumps(47, 1, 0));
    EXPECT_FALSE(jumps(46, 1, 0) || jumps(47, 0, 1));
    EXPECT_EQ(resultOf(startWith({45, 1, 7, 0}).op(ClearAcc).halt()), 7);

    EXPECT_GT(resultOf(startWith({111, 8, 0, 4}).halt()), 0);
    EXPECT_LT(resultOf(startWith({111, 8, 4, 0}).halt()), 0);
    EXPECT_EQ(resultOf(startWith({111, 3, 1, 5}).halt()), 0);
}

TEST(Instructions, PushAndPop) {
    const std::pair<Step, Cell> pushes[] = {
        {{30, none, 1, 2}, 1}, {{31, none, 1, 2}, 2}, {{32, 3, 1, 2}, 3}, {{33, 4, 1, 2}, 50}, {{34, 4, 1, 2}, 70}};
    for (const auto& [step, value] : pushes)
        EXPECT_EQ(resultOf(startWith(step).op(PushConstant, 100).byte(35).byte(36).op(Add).halt()), 100 + value);

    EXPECT_EQ(resultOf(startWith({26, 4, 4, 0}).op(PopAcc).halt()), 50);
    EXPECT_EQ(resultOf(startWith({26, 2, 40, 0}).op(MoveHeap, 0).op(AccFromAux).halt()), 40);
    EXPECT_EQ(resultOf(startWith({26, 3, 40, 0}).op(AccFromSpecial, 3).halt()), 272);

    EXPECT_EQ(LoadedScript(startWith({26, 4, -100, 0}).op(PushAcc)).run(), 5);
    EXPECT_EQ(LoadedScript(ScriptBuilder().op(PopAcc).op(Jump, 0)).run(), 5);
}

TEST(Instructions, RecursionReturnsThroughItsFrames) {
    constexpr Cell factorial = 17;
    ScriptBuilder script;
    script.op(Enter).pushArguments({6}).op(Call, factorial).op(ReturnAndDrop);
    ASSERT_EQ(script.here(), factorial);
    script.op(Enter).op(AccFromLocal, 12).op(JumpIfNotZero, script.here() + 7).op(IncrementAcc).op(ReturnAndDrop);
    script.op(PushAcc).op(DecrementAcc).op(PushAcc).op(PushConstant, 4).op(AccFromConstant, factorial).op(CallAcc);
    script.op(PopAux).op(MultiplySigned).op(ReturnAndDrop);
    EXPECT_EQ(resultOf(script), 720);
}

TEST(Instructions, HaltGivesItsOperandAndTheResult) {
    LoadedScript loaded(startWith({113, 65536, 5, 0}));
    EXPECT_EQ(loaded.run(), 65536);
    EXPECT_EQ(loaded.result, 5);
}

} // namespace
} // namespace zelsim::qvm
