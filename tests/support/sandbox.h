#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zelsim {

/// An empty temporary directory that is the working directory, and the home of the settings, the registry and the
/// running copy's lock, for as long as it exists.
class Sandbox {
public:
    Sandbox() {
        std::string name = std::filesystem::temp_directory_path() / "zelsim-test-XXXXXX";
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("no temporary directory");
        root = name;
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            ::setenv(variable, root.c_str(), 1);
        std::filesystem::current_path(root);
    }
    Sandbox(const Sandbox&) = delete;

    ~Sandbox() {
        std::error_code error;
        std::filesystem::current_path(outside, error);
        std::filesystem::remove_all(root, error);
    }

    void clear() const {
        std::filesystem::current_path(root);
        for (const auto& entry : std::filesystem::directory_iterator(root))
            std::filesystem::remove_all(entry);
    }

private:
    std::filesystem::path outside = std::filesystem::current_path();
    std::filesystem::path root;
};

} // namespace zelsim
