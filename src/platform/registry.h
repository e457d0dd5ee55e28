// The per-user registry of components: a tree of keys, each with a text of its own and with named texts, in one file.
//
//     [CLSID\{76C8FF94-225A-11D2-A03A-00A0C95C721D}\InprocServer32]
//     @=/usr/local/lib/libtintwell.so
//     ThreadingModel=Apartment
//
// A key exists when it, or a key below it, has a section. Names match in any case and are kept in alphabetical order.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelsim {

std::filesystem::path registryFileName();

class Registry {
public:
    /// The name of a key's own text.
    static constexpr std::string_view ownText = "@";

    /// Skips every line that makes no sense, and the values under a damaged section header.
    static Registry parse(std::string_view text);
    /// Empty when the file is missing or can not be read.
    static Registry load();
    /// Loads, changes and saves, while other updates wait. Answers false, and leaves the file as it was, when it can
    /// not be read or written or when the change holds something that the file can not, such as a line break.
    static bool update(const std::function<void(Registry&)>& change);

    [[nodiscard]] std::string toText() const;

    [[nodiscard]] std::optional<std::string> get(const std::string& key, std::string_view name = ownText) const;
    [[nodiscard]] std::vector<std::string> subkeys(const std::string& key) const;

    void create(const std::string& key) { keys[key]; }
    void set(const std::string& key, std::string_view text, std::string_view name = ownText);
    /// Removes the key with all that is below it.
    void remove(const std::string& key);

    bool operator==(const Registry&) const = default;

private:
    struct NameOrder {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Values = std::map<std::string, std::string, NameOrder>;

    std::map<std::string, Values, NameOrder> keys;
};

} // namespace zelsim
