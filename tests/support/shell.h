/*
 * Runs a shell command and returns its exit code and output in a form that tests can compare and
 * print.
 */
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace zelsim {

struct ShellResult {
    int exitCode = 0;
    /// Standard output and standard error together.
    std::string output;

    bool operator==(const ShellResult&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const ShellResult& result) {
        return stream << "exit code " << result.exitCode << ": " << result.output;
    }
};

inline ShellResult runShell(const std::string& command) {
    ShellResult result;
    // The leading exec redirects the shell itself, so each command of a pipeline or list inherits
    // it.
    std::FILE* pipe = ::popen(("exec 2>&1; " + command).c_str(), "r");
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        result.output += static_cast<char>(c);
    const int status = ::pclose(pipe);
    // -1 means that the shell did not exit normally, for instance because of a signal.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace zelsim
