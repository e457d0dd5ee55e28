// The models and views of the connection layer. Values go round in circles here (a component answers SetValue with a
// notification), so unlike the chip's models, one that is telling its views stores a further value in silence.
#pragma once

#include "core/observer.h"

namespace zelsim {

class AbstractModel : public M<AbstractModel> {
protected:
    /// The caller sees to it that no view destroys the model.
    void tellViews() {
        if (telling)
            return;
        telling = true;
        notify();
        viewsTold();
        telling = false;
    }

    /// The last step of a notification.
    virtual void viewsTold() {}

private:
    bool telling = false;
};

using AbstractView = V<AbstractModel>;

template <class T>
class Model : public AbstractModel {
public:
    explicit Model(T start = {}) : stored(start) {}

    [[nodiscard]] T value() const { return stored; }

    /// Tells the views also when the value stays the same.
    void set(T value) {
        stored = value;
        tellViews();
    }

protected:
    T stored;
};

} // namespace zelsim
