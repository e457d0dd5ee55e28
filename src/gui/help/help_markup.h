// The markup of a help topic. Empty lines part blocks, and a block's first characters tell its kind:
//
//   "# ", "## "   the title, a heading
//   "- ", "1. "   a list; an item goes on in lines that begin with blanks
//   "| a | b |"   a table, its first row the headings
//   four blanks   an example, shown as it stands; it may hold empty lines
//
// Anything else is a paragraph. Outside examples there are `code`, **bold** and [links](topic-name). All other text
// is escaped, so a help file can not bring in HTML, pictures or outside addresses.
#pragma once

#include <QString>

namespace zelsim {

QString helpToHtml(const QString& markup);

} // namespace zelsim
