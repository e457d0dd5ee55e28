// Texts as a list shows them: one column to a character, with tab stops every eight columns.
#pragma once

#include <string>
#include <string_view>

namespace zelsim {

inline constexpr int tabWidth = 8;

int columnCount(std::string_view text);
std::string expandTabs(std::string_view text);

/// Alphabetical order, in which case counts only between names that are otherwise equal.
bool sortsBefore(const std::string& left, const std::string& right);

} // namespace zelsim
