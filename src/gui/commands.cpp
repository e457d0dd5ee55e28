/*
 * Keeps a handler and an optional condition for each command, so that callers can ask whether it
 * is enabled and, separately, run it.
 */
#include "gui/commands.h"

#include "core/frontend.h"

#include <utility>

namespace zelsim {

void CommandTable::add(Cmd command, Handler handler, Enabler enabler) {
    rows[command] = {std::move(handler), std::move(enabler)};
}

// The empty row still counts as known, yet its missing handler makes isEnabled false and execute
// do nothing.
void CommandTable::block(Cmd command) { rows[command] = {}; }

bool CommandTable::isEnabled(Cmd command) const {
    const auto row = rows.find(command);
    return row != rows.end() && row->second.handler && (!row->second.enabler || row->second.enabler());
}

void CommandTable::execute(Cmd command) const {
    const auto row = rows.find(command);
    if (row != rows.end() && row->second.handler)
        row->second.handler();
}

bool notRunning() { return !runningFlag.get(); }

} // namespace zelsim
