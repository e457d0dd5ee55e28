#pragma once

#include "debug/help_topics.h"

#include <string_view>

namespace zelsim {

/// What a keyword runs. A command that fails has reported that itself.
class Command {
public:
    virtual ~Command() = default;

    /// `args` is the rest of the line, behind the keyword and its blanks.
    virtual void execute(std::string_view args) = 0;
    void help() const;

    /// Given by the command's row in the keyword table.
    CommandTopic topic = CommandTopic::None;
};

} // namespace zelsim
