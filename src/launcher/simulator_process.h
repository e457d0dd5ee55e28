// Starts the simulator by its path, without a shell, and tells why that failed. The simulator outlives the launcher.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace zelsim {

inline constexpr const char* simulatorFileName = "zelsim";

/// The values are the result numbers that the user is shown.
enum class StartError { Other = 0, NotFound = 2, Protected = 5, NoMemory = 8, Corrupt = 11 };

std::string startErrorText(StartError error);

class SimulatorProcess {
public:
    std::optional<StartError> start(const std::filesystem::path& program);

    enum class Status { Running, Ended, Crashed };
    /// After a successful start. Crashed also stands for a shared library that could not be loaded.
    [[nodiscard]] Status status() const;

private:
    pid_t id = 0;
};

} // namespace zelsim
