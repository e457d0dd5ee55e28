// What the connection dialog edits: the models of one component, each with the node that it has and the node that it
// is to get. Nothing is wired before `apply`.
#pragma once

#include "com/client/component_client.h"

#include <vector>

namespace zelsim {

class ConnectionPlan {
public:
    ConnectionPlan(COMComponentClient& client, const COMComponent& component, int window);

    /// One line for each model: the bits, then the bytes, the words and the 32-bit values.
    [[nodiscard]] std::vector<std::string> lines() const;

    // `line` may be out of range: no model is selected then.

    /// The nodes that fit the model, sorted by name.
    [[nodiscard]] std::vector<ModelRef> nodesFor(int line) const;
    /// An empty `node` marks the model to be disconnected.
    void choose(int line, ModelRef node);
    /// Takes effect at once, and stays also when the plan is dropped.
    void makeNodeFor(int line) { client.makeNode(kindOf(line)); }

    void apply();

private:
    struct COMModelInfo {
        /// Null when the model reports an identifier that no node has.
        const ModelKind* kind = nullptr;
        /// The kind's value interface; empty when the model does not answer for it.
        Ref<IUnknown> model;
        std::string text;
        bool marked = false;
        ModelRef chosenNode;
    };

    void addAll(IEnumUnknown& enumerator, const ModelKind& kind);
    void add(IModelDescription& description);
    [[nodiscard]] bool hasLine(int line) const { return line >= 0 && line < std::ssize(records); }
    [[nodiscard]] const ModelKind* kindOf(int line) const { return hasLine(line) ? records[line].kind : nullptr; }
    [[nodiscard]] std::optional<std::string> plannedNode(const COMModelInfo& record) const;

    COMComponentClient& client;
    int window;
    std::vector<COMModelInfo> records;
};

} // namespace zelsim
