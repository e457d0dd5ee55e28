/*
 * Reads standard input byte by byte and, when it is a terminal, switches off line collection and
 * echo for that time. The first readKey saves the settings in usualSettings, installs onSignal and
 * enters key mode; the destructor undoes this. The saved settings are shared with the signal
 * handler, so they must be filled before it is installed.
 */
#include "platform/keyboard.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace zelsim {
namespace {

constexpr std::array leavingSignals{SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGABRT, SIGBUS,  SIGFPE,  SIGUSR1,
                                    SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGTSTP, SIGXCPU, SIGXFSZ};

// Outside the class, because a signal handler has no other way to it.
termios usualSettings;

void enterKeyMode() {
    termios settings = usualSettings;
    settings.c_lflag &= ~(ICANON | ECHO);
    // Read waits for one byte, with no time limit.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

void leaveKeyMode() { ::tcsetattr(STDIN_FILENO, TCSANOW, &usualSettings); }

/// Leaves a signal alone that is ignored or has somebody else's handler.
void replaceHandler(int signal, void (*expected)(int), void (*handler)(int)) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler != expected)
        return;
    action.sa_handler = handler;
    // SA_NODEFER lets the raise inside onSignal act at once instead of after the handler returns.
    // SA_RESTART resumes a read that was interrupted.
    action.sa_flags = SA_NODEFER | SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

void onSignal(int signal) {
    const int error = errno;
    leaveKeyMode();
    // With the default action back in place, raising the signal again really ends or suspends the
    // process.
    replaceHandler(signal, onSignal, SIG_DFL);
    ::raise(signal);
    // Only a program that was suspended and is now continued gets here.
    replaceHandler(signal, SIG_DFL, onSignal);
    enterKeyMode();
    errno = error;
}

bool takeTerminal() {
    if (::tcgetattr(STDIN_FILENO, &usualSettings) != 0)
        return false;
    // The handlers come before key mode, so that a signal in between can't leave the terminal
    // without echo.
    for (const int signal : leavingSignals)
        replaceHandler(signal, SIG_DFL, onSignal);
    enterKeyMode();
    return true;
}

bool isControlKey(char key, int function) {
    // Taken from the saved settings, because on some systems VMIN shares its slot with VEOF.
    const cc_t code = usualSettings.c_cc[function];
    return code != _POSIX_VDISABLE && static_cast<cc_t>(key) == code;
}

} // namespace

Keyboard::~Keyboard() {
    if (!holdsTerminal)
        return;
    // The handlers stay until the settings are restored, for the same reason as in takeTerminal.
    leaveKeyMode();
    for (const int signal : leavingSignals)
        replaceHandler(signal, onSignal, SIG_DFL);
}

std::optional<char> Keyboard::readKey() {
    holdsTerminal = holdsTerminal || takeTerminal();
    char key = 0;
    ssize_t count = 0;
    do
        count = ::read(STDIN_FILENO, &key, 1);
    while (count < 0 && errno == EINTR);

    // In key mode the terminal passes its end-of-file key on as a plain byte, so it is recognised
    // here. In a pipe or file the same byte is data.
    if (count != 1 || (holdsTerminal && isControlKey(key, VEOF)))
        return std::nullopt;
    return holdsTerminal && isControlKey(key, VERASE) ? '\b' : key;
}

} // namespace zelsim
