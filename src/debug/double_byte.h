#pragma once

#include "core/inputs.h"
#include "cpu/memory.h"

namespace zelsim {

/// A 16-bit timer register: two memory cells seen as one word. It follows the cells only while it is observed itself,
/// because a view on TCNT makes the clock pass every cycle singly.
class DoubleByte final : public Word, private DevComponent {
public:
    explicit DoubleByte(std::uint16_t address) : address(address) {}

    [[nodiscard]] std::uint16_t get() const override { return theMemory->getWord(address); }
    void set(std::uint16_t word) override { theMemory->setWord(address, word); }

private:
    void update(Inbyte* /*input*/) override { notify(); }
    void observedChanged() override {
        high.observe(isObserved() ? &theMemory->cell(address) : nullptr);
        low.observe(isObserved() ? &theMemory->cell(address + 1) : nullptr);
    }

    std::uint16_t address;
    Inbyte high{nullptr, this};
    Inbyte low{nullptr, this};
};

} // namespace zelsim
