/*
 * Keeps one connection for each node name and a separate one for the base frequency. `connect`
 * makes a node's connection on first use, adds the model and sends it the node's present value.
 * Connections stay in the table when their last model goes, and later models of that node use them
 * again.
 */
#include "com/client/component_client.h"

#include "com/client/frequency.h"
#include "core/texts.h"
#include "debug/ui_model_manager.h"

namespace zelsim {

COMComponentClient::COMComponentClient() : frequencyConnection(std::make_unique<ControlBasisFrequentie>()) {}

void COMComponentClient::connectFrequency(int window, const COMComponent& component) {
    const auto enumerator = component.models(IFreqSyncModel::iid);
    if (!enumerator)
        return;
    if (const auto object = nextModel(*enumerator))
        if (const auto model = query<IFreqSyncModel>(*object))
            frequencyConnection.connect(window, *model);
    // Puts the base rate back in case a component had set another one. It is reached even when no
    // frequency model was found in the enumerator.
    frequencyConnection.nodeModel().set(cyclesPerSecond);
}

void COMComponentClient::connect(int window, IUnknown& model, const ModelKind& kind, AUIModel& node) {
    // An unknown name gets an empty entry here, filled just below. For a known name `kind` is not
    // used, so it must be the kind that the connection was made with.
    auto& connection = connectionTable[node.name()];
    if (!connection)
        connection = kind.makeConnection(node);
    connection->connect(window, model);
    connection->send({window, &model}, node.get());
}

void COMComponentClient::disconnect(const ConnectionKey& key) {
    // The key does not say which node it belongs to, so every connection is asked; those without
    // the model do nothing.
    for (const auto& [name, connection] : connectionTable)
        connection->disconnect(key);
}

void COMComponentClient::disconnectWindow(int window) {
    frequencyConnection.disconnectWindow(window);
    for (const auto& [name, connection] : connectionTable)
        connection->disconnectWindow(window);
}

std::optional<std::string> COMComponentClient::nodeOf(const ConnectionKey& key) const {
    for (const auto& [name, connection] : connectionTable)
        if (connection->holdsModel(key))
            return name;
    return std::nullopt;
}

void COMComponentClient::makeNode(const ModelKind* kind) {
    const std::string name = loadString(Text::NodeOpen) + std::to_string(++nodeCount) + loadString(Text::NodeClose);
    if (kind)
        theUIModelManager->insert(kind->makeNode(name), name);
}

} // namespace zelsim
