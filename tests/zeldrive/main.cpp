// The simulator without its windows, for tests: executes each line of standard input as a command and prints what the
// user would have seen. Every question gets No for an answer and every dialog is cancelled.
#include "asm/assemble_file.h"
#include "debug/machine.h"
#include "support/transcript_frontend.h"

#include <iostream>

namespace {

class Console final : public zelsim::TranscriptFrontend {
    void showOutput(const std::string& line) override { std::cout << line << '\n'; }
    void processEvents() override { std::cout.flush(); }
};

} // namespace

int main() {
    using namespace zelsim;
    std::ios::sync_with_stdio(false);
    const Console console;
    const Machine machine([](const std::string& fileName) { return assembleFile({fileName}); });
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (!theCommandManager->execute(line))
            break;
    }
    return 0;
}
