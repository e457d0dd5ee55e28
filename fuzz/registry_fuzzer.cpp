/*
 * Checks that a parsed registry is still the same after being written as text and parsed again,
 * then removes its model components.
 */
#include "harness.h"
#include "platform/registry.h"

void zelsim::fuzz(std::string_view input) {
    Registry registry = Registry::parse(input);
    if (Registry::parse(registry.toText()) != registry)
        std::abort();
    for (const std::string& component : registry.subkeys("ModelComponents"))
        registry.remove("ModelComponents\\" + component);
}
