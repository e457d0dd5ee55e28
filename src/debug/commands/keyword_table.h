// The vocabulary of the command language: English words with Dutch synonyms, one row for each command.
#pragma once

#include "debug/commands/command.h"

#include <memory>
#include <span>

namespace zelsim {

struct KeywordRow {
    /// In upper case, with blanks between them.
    std::string_view keywords;
    std::unique_ptr<Command> (*make)();
    CommandTopic topic = CommandTopic::None;
};

std::span<const KeywordRow> keywordTable();

inline constexpr std::string_view leaveKeywords = "E EXIT Q QUIT";

} // namespace zelsim
