// The line  #INCLUDE 'NAME.EXT' comment.  It may begin with $ as well, and either kind of quote will do.
#pragma once

#include "asm/errors.h"

namespace zelsim {

inline bool isIncludeLine(std::string_view line) { return line.starts_with('#') || line.starts_with('$'); }

/// The file name as it is written, or nothing after recording an error.
std::optional<std::string> parseInclude(std::string_view line, AssError& errors);

} // namespace zelsim
