// All the wiring between the component windows and the chip. A window is known by its number, a node by its name.
#pragma once

#include "com/client/component.h"
#include "com/client/model_kinds.h"

namespace zelsim {

/// Must go before the Machine does.
class COMComponentClient {
public:
    COMComponentClient();

    int nextWindowNumber() { return ++windowCount; }

    /// Connects the component's first frequency model, when it has one, to the base frequency.
    void connectFrequency(int window, const COMComponent& component);

    /// `model` is the kind's value interface, and `node` one that the kind accepts. The model gets the node's value.
    void connect(int window, IUnknown& model, const ModelKind& kind, AUIModel& node);
    void disconnect(const ConnectionKey& key);
    /// Lets go of every model of the window, whatever its component reports or omits afterwards.
    void disconnectWindow(int window);

    /// The name that the model's node had when it was connected.
    [[nodiscard]] std::optional<std::string> nodeOf(const ConnectionKey& key) const;

    /// Registers "Node (n)" for good. Without a kind it only uses up the number.
    void makeNode(const ModelKind* kind);

private:
    std::map<std::string, std::unique_ptr<AbstractConnection>> connectionTable;
    COMConnection<IFreqSyncModel> frequencyConnection;
    int windowCount = 0;
    int nodeCount = 0;
};

} // namespace zelsim
