#pragma once

#include <utility>

namespace zelsim {

class AUIModel;

/// One reference on a user-visible model, or on none. The model of a memory byte exists only while it has a reference,
/// a label or a breakpoint, so whoever keeps or changes a model holds one of these. None may outlive the Machine.
class ModelRef {
public:
    ModelRef() = default;
    ModelRef(AUIModel& referred);
    ModelRef(const ModelRef& other);
    ModelRef(ModelRef&& other) noexcept : model(std::exchange(other.model, nullptr)) {}
    ModelRef& operator=(ModelRef other) noexcept {
        std::swap(model, other.model);
        return *this;
    }
    ~ModelRef();

    [[nodiscard]] AUIModel* get() const { return model; }
    AUIModel* operator->() const { return model; }
    AUIModel& operator*() const { return *model; }
    explicit operator bool() const { return model != nullptr; }
    bool operator==(const ModelRef& other) const = default;

private:
    AUIModel* model = nullptr;
};

} // namespace zelsim
