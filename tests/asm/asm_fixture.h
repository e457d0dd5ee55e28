/*
 * Lets a test assemble a source text and compare the outcome as plain strings. The fixture writes
 * the source to disk and runs the assembler on it. The listing is caught in a recorder, messages
 * to the user in a scripted frontend, and bytes and labels are read back from the simulator's
 * global memory and label table. Recorder and messages are cleared before a run, so what a test
 * inspects afterwards belongs to its latest assembly.
 */
#pragma once

#include "asm/assemble_file.h"
#include "cpu/kern.h"
#include "debug/machine.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/scripted_frontend.h"

#include <gmock/gmock.h>

namespace zelsim {

using Lines = std::vector<std::string>;

struct RecordedListing : ListingReceiver {
    // The whole object is reset first, so the title has to be set after that.
    void begin(const std::string& name) override {
        *this = {};
        title = name;
    }
    void addLine(const ListingLine& line) override {
        lines.push_back(line);
        rows.push_back(line.name + '|' + line.text);
    }
    void addError(const AssErrorRecord& error) override {
        errors.push_back(error);
        rows.push_back(std::to_string(error.column) + '^' + error.message);
    }
    void finish() override { finished = true; }

    std::string title;
    std::vector<ListingLine> lines;
    std::vector<AssErrorRecord> errors;
    Lines rows; // Lines as "name|text" and errors as "column^message", in the order received.
    bool finished = false;
};

/// Bytes of memory as "86 05".
inline std::string memoryAt(std::uint16_t address, std::size_t size) {
    // A range may run over the end of memory: two bytes at $FFFF are those at $FFFF and $0000.
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text += (i == 0 ? "" : " ") + hexDigits(theMemory->cell(address + i).get(), 2);
    return text;
}

inline std::string repeated(std::string_view text, std::size_t count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

class AsmTest : public testing::Test {
protected:
    static void write(const std::filesystem::path& file, std::string_view bytes) {
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT leaves only this function; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(writeFile(file, bytes), WriteResult::Written);
    }
    static std::string read(const std::filesystem::path& file) { return readFile(file).value_or("(no file)"); }
    static void option(std::string_view key, std::string_view value) { Profile("Assembler").writeString(key, value); }

    // The result is an int so that -1 for an absent label differs from all 16-bit values, $FFFF
    // included.
    static int label(std::string_view name) {
        const std::uint16_t* value = theLabelTable->find(name);
        return value ? *value : -1;
    }

    bool assemble(std::string_view source, const std::string& file = "prog.asm") {
        write(file, source);
        return assemble(Assembler{file});
    }
    bool assemble(const Assembler& source) {
        listing = {};
        user.takeLines();
        // An empty result of assembleFile means success, hence the negation.
        return !assembleFile(source, listing);
    }

    /// The errors as "column^message" when there are any, else the bytes; either way separated by blanks.
    std::string resultOf(std::string_view source) {
        // The success flag is dropped because errors are part of the text. A single error
        // suppresses all bytes, also those of good lines.
        assemble(source);
        std::string text;
        const auto add = [&](const std::string& piece) { text += (text.empty() ? "" : " ") + piece; };
        for (const AssErrorRecord& error : listing.errors)
            add(std::to_string(error.column) + '^' + error.message);
        for (const ListingLine& line : listing.lines)
            if (listing.errors.empty() && line.size > 0)
                add(memoryAt(line.address, line.size));
        return text;
    }

    void expectResults(std::initializer_list<std::pair<std::string, std::string>> cases) {
        option("Listfile", "0");
        for (const auto& [source, result] : cases)
            EXPECT_EQ(resultOf(source), result) << source;
    }

    /// The assembly has failed with this fatal error, and nothing but its box was shown.
    void expectFatal(bool assembled, const std::string& text) {
        // The argument has been evaluated by now, so user and listing already show that assembly.
        EXPECT_FALSE(assembled);
        EXPECT_EQ(user.takeLines(), Lines{"[Assembler fatal error] " + text});
        EXPECT_TRUE(lastAssemblyFailed);
        EXPECT_FALSE(listing.finished);
    }

    // Declared before the machine, so it is constructed earlier and destroyed later than the
    // machine.
    ScriptedFrontend user;
    Machine machine;
    RecordedListing listing;
};

} // namespace zelsim
