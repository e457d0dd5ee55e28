// Holds what the help file says against what the program does.
#include "asm/assemble_file.h"
#include "debug/commands/keyword_table.h"
#include "debug/machine.h"
#include "gui/help/help_file.h"
#include "gui/help/help_markup.h"
#include "gui/qt_text.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "support/scripted_frontend.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace zelsim {
namespace {

using Strings = std::vector<std::string>;

/// The first group of every match.
Strings matches(const std::string& text, const char* pattern) {
    // The pattern needs a group of its own; without one the result would hold empty strings.
    Strings found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(toQt(text)))
        found.push_back(toStd(match.captured(1)));
    return found;
}

// A file that can not be read gives an empty text, so callers have to notice for themselves when
// nothing was found in it.
std::string projectFile(const std::string& name) { return readFile(PROJECT_DIRECTORY "/" + name).value_or(""); }

/// Without their indent.
Strings examplesOf(const HelpTopic& topic) {
    // An example is a block indented by four blanks that follows an empty line. An empty line
    // inside it belongs to it only if another indented line comes next.
    Strings examples = matches(topic.text, R"(\n\n((?:    .*\n|\n(?=    ))+))");
    for (std::string& example : examples)
        example = toStd(toQt(example).remove(QRegularExpression("(?m)^    ")));
    return examples;
}

struct HelpText : testing::Test {
    const HelpFile help{projectFile("help/zelsim11.hlp")};
};

TEST_F(HelpText, EveryContextNumberHasATopic) {
    // Read from the two headers that hold them, so that a new number can not be forgotten here.
    for (const char* header : {"src/debug/help_topics.h", "src/gui/help/help_contexts.h"}) {
        const Strings numbers = matches(projectFile(header), R"(= 0x(\w+))");
        // Guards the loop below: with a missing header or a changed notation there would be no
        // numbers, and the test would pass without checking anything.
        EXPECT_GT(numbers.size(), 10U);
        for (const std::string& number : numbers)
            EXPECT_NE(help.find(std::stoul(number, nullptr, 16)), nullptr) << number;
    }
}

TEST_F(HelpText, EveryLinkLeadsToATopicAndEveryTopicCanBeReached) {
    // Walks the links from the contents page. Names still to visit wait in this list, and reached
    // keeps those already seen, so topics that link to each other do not go round for ever.
    Strings waiting{"contents"};
    std::set<std::string> reached;
    while (!waiting.empty()) {
        const std::string name = waiting.back();
        waiting.pop_back();
        const HelpTopic* topic = help.find(name);
        ASSERT_NE(topic, nullptr) << name;
        if (!reached.insert(name).second)
            continue;
        const QString html = helpToHtml(toQt(topic->text));
        // Link brackets, backquotes or double asterisks that are still in the HTML were not
        // recognised as markup.
        EXPECT_THAT(matches(toStd(html), R"((\]\(|`|\*\*))"), testing::IsEmpty()) << "broken markup in " << name;
        for (const std::string& link : matches(toStd(html), "href=\"(.*?)\""))
            waiting.push_back(link);
    }
    // A smaller number means that some topic has no chain of links from the contents page.
    EXPECT_EQ(reached.size(), help.topics.size());
}

TEST_F(HelpText, EveryKeywordIsListedInTheTopicOfItsCommand) {
    std::map<std::string, const HelpTopic*> listed;
    for (const HelpTopic& topic : help.topics)
        for (const std::string& list : matches(topic.text, R"(\nKeywords: ((?:.+\n)+))"))
            for (const std::string& keyword : matches(list, R"(`(\w+)`)"))
                listed[keyword] = &topic;

    // The table is copied because the keywords for leaving are kept outside it and have to be
    // looked up in the same way.
    std::vector<KeywordRow> rows(keywordTable().begin(), keywordTable().end());
    rows.push_back({leaveKeywords, nullptr});
    for (const KeywordRow& row : rows) {
        for (const std::string& keyword : matches(std::string(row.keywords), R"((\w+))")) {
            // Taking the entry out serves two checks. A keyword that occurs twice in the rows is
            // missing the second time, and what remains at the end stands in the help although no
            // row has it.
            const auto entry = listed.extract(keyword);
            ASSERT_TRUE(entry) << keyword;
            if (row.topic != CommandTopic::None) {
                EXPECT_EQ(entry.mapped(), help.find(static_cast<unsigned>(row.topic))) << keyword;
            }
        }
    }
    EXPECT_THAT(listed, testing::IsEmpty());
}

/// What the command window shows when the commands of the example are typed.
std::string replay(const std::string& example, ScriptedFrontend& user) {
    // Builds the example anew from its commands and the real answers, so the caller can compare
    // the two as whole texts. Answers are trimmed, so blanks at the ends of a line do not count.
    std::string shown;
    for (const std::string& command : matches(example, "ZELSIM11> (.*)")) {
        theCommandManager->execute(command);
        shown += "ZELSIM11> " + command + '\n';
        for (const std::string& line : user.takeLines())
            shown.append(trim(line)).push_back('\n');
    }
    return shown;
}

TEST_F(HelpText, ProgramsAssembleAndCommandsAnswerAsShown) {
    ASSERT_NE(help.find("start"), nullptr);
    const std::string firstProgram = examplesOf(*help.find("start")).at(0);
    for (const HelpTopic& topic : help.topics) {
        for (const std::string& example : examplesOf(topic)) {
            SCOPED_TRACE(topic.name);
            // Each example gets a new front end and a new machine, so that registers, labels or
            // breakpoints of one can not change the answers of the next.
            ScriptedFrontend user;
            const Machine machine;
            // An example with ORG is a program and is assembled itself. Other examples, such as
            // command sessions, get the first program of the start topic, whose code their answers
            // rely on.
            writeFile("example.asm", example.find(" ORG ") != std::string::npos ? example : firstProgram);
            EXPECT_EQ(assembleFile({"example.asm"}), std::nullopt);
            // Besides checking that the assembler has nothing to say, this empties the collected
            // lines, which would otherwise turn up in the first answer of the replay.
            EXPECT_THAT(user.takeLines(), testing::IsEmpty());
            if (example.starts_with("ZELSIM11> ")) {
                EXPECT_EQ(replay(example, user), example);
            }
        }
    }
}

} // namespace
} // namespace zelsim
