/*
 * Prints news of the models that a user watches. An AView hooks a watcher onto its model, which
 * passes a write on to `changed` of the view's manager; UIViewManager then prints the model, while
 * a Comperator compares its two. Destroying a view ends the watching.
 */
#include "debug/views.h"

#include "core/frontend.h"
#include "core/texts.h"

#include <algorithm>

namespace zelsim {

namespace {

void announce(const AUIModel& model, Text news) {
    commandOutput(loadString(Text::ViewOn), model.name(), loadString(news));
}

void reportEqual(const AUIModel& changed, const AUIModel& other) {
    commandOutput(changed.name(), loadString(Text::HasBecomeEqualTo), other.name(), '.');
    changed.print();
    other.print();
}

const AUIModel* modelOf(const AView& view) { return view.model.get(); }

} // namespace

// The watcher's function keeps references to both arguments, so the manager must outlive the view;
// the ModelRef sees to the model. As `watcher` is declared after `model`, it is destroyed first.
AView::AView(AUIModel& viewed, ViewManager& manager)
    : model(viewed), watcher(viewed.watch([&viewed, &manager] { manager.changed(viewed); })) {
    announce(viewed, Text::IsNowSet);
}

AView::~AView() { announce(*model, Text::IsNowRemoved); }

void ViewManager::add(AUIModel& model) {
    if (!contains(model))
        views.emplace_back(model, *this);
}

void ViewManager::remove(const AUIModel& model) {
    if (const auto view = std::ranges::find(views, &model, modelOf); view != views.end())
        views.erase(view);
}

void ViewManager::removeAll() {
    while (!views.empty())
        views.pop_front();
}

bool ViewManager::contains(const AUIModel& model) const {
    return std::ranges::find(views, &model, modelOf) != views.end();
}

void UIViewManager::add(AUIModel& model) {
    if (contains(model))
        announce(model, Text::IsAlreadySet);
    else
        ViewManager::add(model);
    // Shows the present value without waiting for a write, also when the view was there already.
    changed(model);
}

CompareViewsManager::Comperator::Comperator(AUIModel& first, AUIModel& second) : first(first), second(second) {
    ViewManager::add(first);
    ViewManager::add(second);
}

// With 7 in `first`, writing 7 to `second` reports `second` as the one that became equal. Another
// write of 7 reports it again, as earlier values are not kept.
void CompareViewsManager::Comperator::changed(AUIModel& model) {
    if (first.get() != second.get())
        return;
    if (&model == &first)
        reportEqual(first, second);
    if (&model == &second)
        reportEqual(second, first);
}

void CompareViewsManager::remove(const AUIModel& first, const AUIModel& second) {
    // Of several equal pairs the newest goes, as `add` puts new ones in front.
    const auto found = std::ranges::find_if(
        comparators, [&](const Comperator& each) { return &each.first == &first && &each.second == &second; });
    if (found != comparators.end())
        comparators.erase(found);
}

void CompareViewsManager::removeAll() {
    while (!comparators.empty())
        comparators.pop_front();
}

void CompareViewsManager::print() const {
    for (const Comperator& each : comparators)
        commandOutput(loadString(Text::ComparatorSetOn), each.first.name(), loadString(Text::And), each.second.name(),
                      '.');
}

} // namespace zelsim
