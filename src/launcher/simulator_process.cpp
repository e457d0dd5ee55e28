/*
 * Spawns the simulator as a child process and later polls it by the id that start has stored.
 * Failures to spawn go through startErrorOf to a StartError, and startErrorText turns that into
 * the message for the user.
 */
#include "launcher/simulator_process.h"

#include "gui/running_copy.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelsim {

namespace {

// The exit status of the dynamic loader when a library is missing. The spawn has succeeded by
// then, so only status can notice it.
constexpr int loaderFailure = 127;

StartError startErrorOf(int number) {
    switch (number) {
    case ENOENT:
    case ENOTDIR:
        return StartError::NotFound;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return StartError::Protected;
    case ENOMEM:
        return StartError::NoMemory;
    case ENOEXEC:
    case ELIBBAD:
        return StartError::Corrupt;
    default:
        return StartError::Other;
    }
}

std::string reasonOf(StartError error) {
    const std::string name = simulatorFileName;
    switch (error) {
    case StartError::NotFound:
        return "The file " + name + " is not found or corrupt.";
    case StartError::Protected:
        return "Attempt was made to dynamically link to a task, or there was a sharing or network-protection error." +
               name;
    case StartError::NoMemory:
        return "There was insufficient memory to start the application.";
    case StartError::Corrupt:
        return "The file " + name + " was corrupt.";
    case StartError::Other:
        break;
    }
    return {};
}

} // namespace

// NotFound gives the number 2 and its reason on the next line; Other gives 0 and an empty second
// line.
std::string startErrorText(StartError error) {
    return "Cann't execute program: " + std::to_string(static_cast<int>(error)) + '\n' + reasonOf(error);
}

std::optional<StartError> SimulatorProcess::start(const std::filesystem::path& program) {
    // The argument array wants writable characters, hence the copies.
    std::string path = program;
    std::string token = startToken;
    char* arguments[] = {path.data(), token.data(), nullptr};

    // Detached from the terminal: one that closes when the launcher ends would take it along.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    // The error number is the return value, not errno. The path is used as it is, without a search
    // through PATH.
    const int number = ::posix_spawn(&id, path.c_str(), nullptr, &attributes, arguments, environ);
    ::posix_spawnattr_destroy(&attributes);
    return number == 0 ? std::nullopt : std::optional(startErrorOf(number));
}

SimulatorProcess::Status SimulatorProcess::status() const {
    int result = 0;
    // Zero means that the child still runs. Any other answer is final, since waitpid collects an
    // ended child only once.
    if (::waitpid(id, &result, WNOHANG) == 0)
        return Status::Running;
    // An exit status has a meaning only without a signal, so the signal is tested first. Exit
    // status 1 gives Ended, 127 gives Crashed.
    return WIFSIGNALED(result) || WEXITSTATUS(result) == loaderFailure ? Status::Crashed : Status::Ended;
}

} // namespace zelsim
