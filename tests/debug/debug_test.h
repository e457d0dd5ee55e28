/*
 * Gives the tests a simulator that can be driven by text. A command goes through
 * theCommandManager, which reaches the user for output and dialogs; the user notes both as lines,
 * and execute hands those lines back. Dialog answers have to be queued before the command that
 * asks for them.
 */
#pragma once

#include "cpu/kern.h"
#include "debug/machine.h"
#include "platform/ascii.h"
#include "support/transcript_frontend.h"

#include <gmock/gmock.h>

#include <deque>

namespace zelsim {

using Lines = std::vector<std::string>;

/// A user who also notes every dialog, and answers it from a queue; an empty queue cancels.
class User : public TranscriptFrontend {
public:
    bool askYesNo(const std::string& caption, const std::string& text) override {
        // Called only to note the question; its result is dropped in favour of saysYes.
        TranscriptFrontend::askYesNo(caption, text);
        return saysYes;
    }
    std::optional<std::string> askText(const std::string& title, const std::string& prompt, const std::string& initial,
                                       std::size_t /*maxLength*/) override {
        return answer(texts, title, prompt + initial);
    }
    std::optional<std::string> askFile(const std::string& filter) override { return answer(texts, "open", filter); }
    std::optional<std::uint32_t> askValue(const std::string& title, const std::string& prompt, Radix radix,
                                          int bitWidth, std::uint32_t value) override {
        return answer(values, title, prompt + numberToString(value, bitWidth, radix));
    }
    std::optional<std::uint32_t> askCorrection(const std::string& title, const std::string& prompt, Radix /*radix*/,
                                               const std::string& text) override {
        return answer(values, title, prompt + text);
    }
    void runBreakpointDialog() override { showOutput("[breakpoint dialog]"); }
    bool runLineAssembler() override {
        // Any queued text counts as an accepted line; the text itself is not used and nothing is
        // assembled.
        return answer(texts, "line assembler", addressText(theKern->pc.get())).has_value();
    }
    void processEvents() override { duringRun(); }

    bool saysYes = false;
    std::deque<std::string> texts;
    std::deque<std::uint32_t> values;
    /// By default it ends a run that has gone astray.
    std::function<void()> duringRun = [passes = 0]() mutable {
        if (++passes > 1000) {
            ADD_FAILURE() << "The run does not end.";
            runningFlag.set(false);
        }
    };

private:
    template <class T>
    std::optional<T> answer(std::deque<T>& queue, const std::string& title, const std::string& shown) {
        // Noted before the queue is looked at, so that a cancelled dialog shows up in the
        // transcript too.
        warn(title, shown);
        if (queue.empty())
            return std::nullopt;
        // A copy, since pop_front destroys the element that front refers to.
        const T first = queue.front();
        queue.pop_front();
        return first;
    }
};

class DebugTest : public testing::Test {
protected:
    Lines execute(std::string_view command) {
        // The result, false for a leave keyword, is dropped here; tests that need it call the
        // manager directly.
        theCommandManager->execute(command);
        return user.takeLines();
    }

    /// Executes the lines that begin with "> " and expects all the others as the output between them.
    void expectTranscript(std::string_view transcript) {
        // The text is rebuilt from the commands and their real output and compared as a whole, so
        // a missing, extra or misplaced line fails. Each line is put after a line break and one
        // more closes the text, which matches a raw string that opens and ends with a line break.
        std::string seen;
        for (const std::string_view line : splitLines(transcript)) {
            if (line.starts_with("> ")) {
                seen.append("\n").append(line);
                for (const std::string& output : execute(line.substr(2)))
                    seen += '\n' + output;
            }
        }
        EXPECT_EQ(seen + '\n', transcript);
    }

    // Writes through the cells, so whoever watches them is told. The address wraps from $FFFF to
    // 0.
    static void poke(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes)
            theMemory->cell(address++).set(byte);
    }

    /// INCA, STAA $10 and a branch back, from $C000 on, with A at 0.
    static void loadCountingLoop() {
        // The branch offset $FB is -5, counted from $C005 behind the branch, which gives $C000.
        // The PC is not set here.
        poke(0xC000, {0x4C, 0x97, 0x10, 0x20, 0xFB});
        theKern->regA.set(0);
    }

    // Tells whether a byte's model is still alive; the result of the lookup is not kept, so asking
    // does not prolong its life.
    static bool hasModelOf(std::uint16_t address) {
        return static_cast<bool>(theUIModelManager->lookup(LabelTable::addressName(address)));
    }

    // Declared before the machine, so the user is there when the machine is built and is destroyed
    // after it.
    User user;
    Machine machine;
};

} // namespace zelsim
