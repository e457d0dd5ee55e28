/*
 * Steps through cycles that cannot be skipped, retrying the skip after each.
 */
#include "cpu/clock.h"

namespace zelsim {

void EC::tickAloud(unsigned count) {
    while (count > 0) {
        store(true);
        circuit->cycle();
        store(false);
        cycles.add(1);
        --count;
        count -= skip(count);
    }
}

} // namespace zelsim
