// Word wrapping for the list file. A text breaks at blanks, behind most punctuation and before an opening bracket; a
// word that is wider than a whole row is cut.
#pragma once

#include <string_view>
#include <vector>

namespace zelsim {

/// The pieces of `text`, none of them wider than `width`. An empty text has none.
std::vector<std::string_view> wrapWords(std::string_view text, std::size_t width);

} // namespace zelsim
