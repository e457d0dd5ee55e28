/*
 * Keeps a chain of front ends: a new one becomes current, and its destructor puts the previous one
 * back.
 */
#include "core/frontend.h"

#include <utility>

namespace zelsim {

namespace {
Frontend* current = nullptr;
} // namespace

Frontend::Frontend() : previous(std::exchange(current, this)) {}

Frontend::~Frontend() { current = previous; }

Frontend& frontend() {
    if (!current) {
        // Its constructor makes it current, so later calls find it there.
        static Frontend nobody;
        return nobody;
    }
    return *current;
}

void showWarning(const std::string& caption, const std::string& text) {
    frontend().warn(caption, text);
    runningFlag.set(false);
}

void internalError() {}

} // namespace zelsim
