// Call-back inputs. A peripheral owns one input for each signal that it follows; all of them call its one `update`,
// which tells them apart by address. Rising and Falling test the level after a write, not the change, so a write that
// repeats a level counts again.
#pragma once

#include "core/values.h"

namespace zelsim {

class Input;
class Inbyte;

class Component {
public:
    virtual ~Component() = default;
    virtual void update(Input* input) = 0;
};

class DevComponent {
public:
    virtual ~DevComponent() = default;
    virtual void update(Inbyte* input) = 0;
};

class Input : public V<Bit> {
public:
    Input(Bit* signal, Component* owner) : V(signal), owner(owner) {}

    void update() override { owner->update(this); }
    [[nodiscard]] bool level() const { return model && model->get(); }

private:
    Component* owner;
};

class Rising final : public Input {
public:
    using Input::Input;

    void update() override {
        if (model->get())
            Input::update();
    }
};

class Falling final : public Input {
public:
    using Input::Input;

    void update() override {
        if (!model->get())
            Input::update();
    }
};

class Inbyte final : public V<Byte> {
public:
    Inbyte(Byte* cell, DevComponent* owner) : V(cell), owner(owner) {}

    void update() override { owner->update(this); }

private:
    DevComponent* owner;
};

} // namespace zelsim
