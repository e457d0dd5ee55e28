// Probe, a complete model component: a window with one field for each of the five kinds of model, and a count of the
// cycles that it has been told of. It uses the installed headers only, so it also serves as a pattern.
#include "platform/registry.h"
#include "value_model.h"

#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

namespace {

using namespace zelsim;

// Each field and its model are tied in both directions by lambdas. The closers undo the tie from
// the model to the field before the window goes.
class Probe final : public Object<IModelComponent> {
public:
    static constexpr Guid classId = "{0B7A6C52-93E4-4D18-B6F1-2C85D94E7A30}"_guid;

    Probe() {
        addModel<IBoolModel>("Switch", 0, 1);
        addModel<IByteModel>("Data", 0, 255);
        addModel<IWordModel>("Address", INT16_MIN, INT16_MAX);
        addModel<ILongModel>("Voltage", INT32_MIN, INT32_MAX);
        // Must follow addModel(), because the counter wraps the handler that addModel() installed.
        countCalls(addModel<IFreqSyncModel>("Frequency", 0, INT32_MAX));
    }

    ~Probe() override {
        // Closing comes first: it clears the handlers that hold bare pointers to the fields, which
        // die with the window. A model that is still referenced elsewhere then touches no deleted
        // field.
        for (const auto& close : closers)
            close();
        // If a parent widget has already deleted the window, the QPointer is null and this does
        // nothing.
        delete window;
    }

    Status SetParentWindow(QWidget* parent) override {
        window->setParent(parent);
        return Status::Ok;
    }

    Status GetWindowHandle(QWidget** handle) override {
        *handle = window;
        return Status::Ok;
    }

    const char* GetName() override { return "Probe"; }

    // A kind that no model has still gives Ok, with an empty enumerator.
    Status EnumModels(Guid kind, IEnumUnknown** enumerator) override {
        *enumerator = makeObject<ModelEnumerator>(models, kind).detach();
        return Status::Ok;
    }

private:
    template <class I>
    ValueModel<I>& addModel(const char* name, int lowest, int highest) {
        const auto model = makeObject<ValueModel<I>>(name);
        auto* field = new QSpinBox;
        field->setRange(lowest, highest);
        form->addRow(name, field);

        // The lambda's reference keeps the model alive as long as the field's connection exists.
        QObject::connect(field, &QSpinBox::valueChanged, [model](int value) { model->SetValue(value); });
        model->onSet = [field](auto value) {
            // Without this, setValue() would emit valueChanged and send the value into SetValue()
            // a second time.
            const QSignalBlocker silence(field);
            if (field->value() != static_cast<int>(value))
                field->setValue(value);
        };
        // The handler is cleared before the sinks are told, so a value set in response no longer
        // reaches the field.
        closers.emplace_back([model] {
            model->onSet = nullptr;
            model->close();
        });
        // The cast selects one of the model's several interfaces as the source of the IUnknown
        // pointer.
        models.emplace_back(static_cast<I*>(model.get()));
        return *model;
    }

    // The calls come millions of times a second, so they are only counted; a timer shows the count.
    void countCalls(ValueModel<IFreqSyncModel>& frequency) {
        // `show` copies the former handler before the assignment replaces it, so the field goes on
        // being updated.
        frequency.onSet = [this, show = frequency.onSet](std::uint32_t hertz) {
            show(hertz);
            ++calls;
        };
        auto* count = new QLabel("0");
        count->setObjectName("calls");
        form->addRow("Calls", count);
        // The label owns the timer, so both end with the window, which the destructor deletes
        // while `calls` still exists.
        auto* refresh = new QTimer(count);
        refresh->callOnTimeout([this, count] { count->setText(QString::number(calls)); });
        // In milliseconds: 25 updates a second at most.
        refresh->start(40);
    }

    qulonglong calls = 0;
    // Must be declared before `form`, whose initializer takes this window as its parent.
    QPointer<QWidget> window = new QWidget;
    QFormLayout* form = new QFormLayout(window);
    std::vector<Ref<IUnknown>> models;
    std::vector<std::function<void()>> closers;
};

const std::string classKey = "CLSID\\" + toString(Probe::classId);
const std::string menuKey = "ModelComponents\\Probe";

} // namespace

Status DllCanUnloadNow() { return canUnloadServer(); }

Status DllGetClassObject(const Guid& classId, const Guid& wanted, void** object) {
    return getClassObject<Probe>(classId, wanted, object);
}

Status DllRegisterServer() {
    const bool written = Registry::update([](Registry& registry) {
        // The menu offers an entry only if it has both a name and a class identifier, so these are
        // written in the same update as the library's path.
        registry.set(classKey + "\\InprocServer32", serverPath());
        registry.set(menuKey + "\\Name", "Probe");
        registry.set(menuKey + "\\CLSID", toString(Probe::classId));
    });
    return written ? Status::Ok : Status::RegistryNotWritten;
}

Status DllUnregisterServer() {
    const bool written = Registry::update([](Registry& registry) {
        registry.remove(classKey);
        registry.remove(menuKey);
    });
    return written ? Status::Ok : Status::RegistryNotWritten;
}
