// The real qvmdemo, on a pipe and on a terminal.
#include "platform/files.h"
#include "qvmdemo/script_builder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelsim::qvm {
namespace {

using enum Opcode;
using testing::Pair;

void save(const ScriptBuilder& script, const char* name) {
    const auto bytes = script.build();
    writeFile(name, std::string(bytes.begin(), bytes.end()));
}

/// Asks for a number and returns 100 divided by it.
void saveDivider() {
    ScriptBuilder script;
    script.op(Enter).callNative("console", "print", {script.text("? "), -1, -1});
    script.callNative("console", "getvalue", {10, 13});
    save(script.line(7).op(AuxFromConstant, 100).op(DivideSignedSwapped).op(Return), "divide.qvm");
}

/// The exit code and the output.
std::pair<int, std::string> runProgram(const std::string& arguments, const std::string& input = "") {
    writeFile("input", input);
    // cat makes the standard input a pipe. The status is that of the last command in the pipeline,
    // the program itself.
    const int status = std::system(("cat input | '" QVMDEMO_PROGRAM "' " + arguments + " > output").c_str());
    return {WEXITSTATUS(status), readFile("output").value_or("no output")};
}

TEST(Program, ReportsTheOutcome) {
    saveDivider();
    EXPECT_THAT(runProgram("divide.qvm", "-25\n"), Pair(0, "? -25\ndivide.qvm returns -4\n"));
    // 100 / 101 is 0, and a result of 0 is not reported.
    EXPECT_THAT(runProgram("divide.qvm", "101\n"), Pair(0, "? 101\n"));
    // Without input getvalue answers 0, and the division fails.
    EXPECT_THAT(runProgram("divide.qvm"), Pair(1, "? Run time error 11 on line 7\n"));

    save(ScriptBuilder().line(3).callNative("graphics", "plot", {}).halt(), "plot.qvm");
    EXPECT_THAT(runProgram("plot.qvm"), Pair(1, "Run time error 21 on line 0\n"));

    // runProgram has just written "input", so it exists but is empty.
    for (const char* arguments : {"", "divide", "divide.qvm divide.qvm", "input", ".", "/dev/zero"})
        EXPECT_THAT(runProgram(arguments),
                    Pair(1, "Usage: qvmdemo <filename>\n\nThe filename must include the extension\n"));
}

class OnTerminal : public testing::Test {
protected:
    void SetUp() override {
        saveDivider();
        // The test types and reads at `keys`; the program gets `terminal`, which also stays open
        // here so that its settings can be read after the program has ended.
        ASSERT_EQ(::openpty(&keys, &terminal, nullptr, nullptr, nullptr), 0);
    }

    void TearDown() override {
        ::close(keys);
        ::close(terminal);
    }

    /// Returns once the program waits for a key.
    void start() {
        if ((program = ::fork()) == 0) {
            ::signal(SIGINT, SIG_DFL); // a shell's background jobs ignore it
            ::dup2(terminal, STDIN_FILENO);
            ::dup2(terminal, STDOUT_FILENO);
            ::execl(QVMDEMO_PROGRAM, QVMDEMO_PROGRAM, "divide.qvm", nullptr);
            ::_exit(127);
        }
        // The program turns line editing off before it waits for a key. That change is the sign to
        // go on, so editing must be on at the start.
        for (int waited = 0; editsLines() && waited < 30'000; ++waited)
            ::usleep(1000);
        EXPECT_FALSE(editsLines());
    }

    [[nodiscard]] int finish() const {
        int status = 0;
        ::waitpid(program, &status, 0);
        return status;
    }

    [[nodiscard]] bool editsLines() const {
        termios settings{};
        ::tcgetattr(terminal, &settings);
        return (settings.c_lflag & ECHO) && (settings.c_lflag & ICANON);
    }

    // Blocks until `length` characters have come, so ask for no more than the program writes.
    [[nodiscard]] std::string screen(std::size_t length) const {
        std::string text;
        for (char c = 0; text.size() < length && ::read(keys, &c, 1) == 1;)
            text += c;
        return text;
    }

    int keys = -1;
    int terminal = -1;
    pid_t program = -1;
};

TEST_F(OnTerminal, OnlyTheScriptEchoesKeys) {
    start();
    // The 'x' is ignored and 0177, the erase key, takes back the 1, which leaves 100 / 5 = 20.
    ASSERT_EQ(::write(keys, "5x1\177\r", 5), 5);
    EXPECT_EQ(finish(), 0);
    // The terminal writes each line end as \r\n. If it echoed keys as well, the 'x' would show
    // here.
    const std::string expected = "? 51\b \b\r\ndivide.qvm returns 20\r\n";
    EXPECT_EQ(screen(expected.size()), expected);
    EXPECT_TRUE(editsLines());
}

TEST_F(OnTerminal, ASignalRestoresTheTerminal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        start();
        ::kill(program, signal);
        const int status = finish();
        // The program must die of the signal itself, not exit with a code of its own.
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_TRUE(editsLines());
    }
}

} // namespace
} // namespace zelsim::qvm
