// The views of the command language. A view prints a model's line on every write to it; a compare view prints when a
// write leaves two models equal. Each view announces its own coming and going, and keeps its model alive.
#pragma once

#include "debug/ui_model.h"

#include <list>

namespace zelsim {

class ViewManager;

class AView {
public:
    AView(AUIModel& viewed, ViewManager& manager);
    ~AView();

    const ModelRef model;

private:
    std::unique_ptr<ModelWatcher> watcher;
};

class ViewManager {
public:
    virtual ~ViewManager() { removeAll(); }

    /// A model has one view at most.
    virtual void add(AUIModel& model);
    void remove(const AUIModel& model);
    void removeAll();
    [[nodiscard]] bool contains(const AUIModel& model) const;

    virtual void changed(AUIModel& model) = 0;

private:
    std::list<AView> views;
};

class UIViewManager final : public ViewManager {
public:
    void add(AUIModel& model) override;
    void changed(AUIModel& model) override { model.print(); }
};

class CompareViewsManager {
public:
    void add(AUIModel& first, AUIModel& second) { comparators.emplace_front(first, second); }
    /// The order of the two counts.
    void remove(const AUIModel& first, const AUIModel& second);
    void removeAll();
    void print() const;

private:
    struct Comperator final : ViewManager {
        Comperator(AUIModel& first, AUIModel& second);
        void changed(AUIModel& model) override;

        AUIModel& first;
        AUIModel& second;
    };

    std::list<Comperator> comparators;
};

} // namespace zelsim
