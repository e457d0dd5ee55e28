/*
 * Collects a component's models kind by kind and keeps the choices made for them until `apply`
 * carries them out. The constructor fills `records`, whose order gives the line numbers that the
 * other methods take. Until a model is marked, its line shows the present connection; afterwards
 * it shows the choice.
 */
#include "com/connection_plan.h"

#include "core/texts.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"

#include <algorithm>

namespace zelsim {

ConnectionPlan::ConnectionPlan(COMComponentClient& client, const COMComponent& component, int window)
    : client(client), window(window) {
    for (const ModelKind& kind : modelKinds)
        if (const auto enumerator = component.models(kind.iid))
            addAll(*enumerator, kind);
}

// A model that lacks the value interface or the description gets no line.
void ConnectionPlan::addAll(IEnumUnknown& enumerator, const ModelKind& kind) {
    while (const auto object = nextModel(enumerator))
        if (query<IUnknown>(*object, kind.iid))
            if (const auto description = query<IModelDescription>(*object))
                add(*description);
}

CALLS_FOREIGN_OBJECTS void ConnectionPlan::add(IModelDescription& description) {
    COMModelInfo& record = records.emplace_back();
    // The kind follows from what the model itself reports, not from the enumeration that yielded
    // it. When it is null, nodesFor finds nothing and apply passes over the record.
    record.kind = findModelKind(description.GetIID());
    record.text = modelName(description) + (record.kind ? record.kind->suffix : " <Onbekend> ");
    if (record.kind)
        record.model = query<IUnknown>(description, record.kind->iid);
}

std::optional<std::string> ConnectionPlan::plannedNode(const COMModelInfo& record) const {
    if (record.chosenNode)
        return record.chosenNode->name();
    // Marked without a node means a planned disconnection, so the present connection must not
    // show.
    return record.marked ? std::nullopt : client.nodeOf({window, record.model.get()});
}

std::vector<std::string> ConnectionPlan::lines() const {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const COMModelInfo& record : records)
        texts.push_back(record.text + plannedNode(record).value_or(loadString(Text::NotConnected)));
    return texts;
}

std::vector<ModelRef> ConnectionPlan::nodesFor(int line) const {
    std::vector<ModelRef> nodes;
    if (const ModelKind* kind = kindOf(line))
        theUIModelManager->forEach([&](AUIModel& node) {
            if (kind->accepts(node))
                nodes.emplace_back(node);
        });
    // Compares in upper case, so "alpha" comes before "Beta".
    std::ranges::sort(nodes, {}, [](const ModelRef& node) { return toUpper(node->name()); });
    return nodes;
}

void ConnectionPlan::choose(int line, ModelRef node) {
    if (!hasLine(line))
        return;
    records[line].marked = true;
    records[line].chosenNode = std::move(node);
}

void ConnectionPlan::apply() {
    for (const COMModelInfo& record : records) {
        if (!record.marked || !record.model)
            continue;
        // The old connection goes first, also when a new node was chosen. The kind is not null
        // here, since `add` sets a model only together with a kind.
        client.disconnect({window, record.model.get()});
        if (record.chosenNode)
            client.connect(window, *record.model, *record.kind, *record.chosenNode);
    }
}

} // namespace zelsim
