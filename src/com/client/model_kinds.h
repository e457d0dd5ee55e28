// The four kinds of model that the user can wire, with the nodes that fit each.
#pragma once

#include "com/client/connection.h"
#include "debug/ui_model.h"

#include <array>

namespace zelsim {

struct ModelKind {
    /// Of the value interface.
    Guid iid;
    /// Follows a model's name in the connection dialog.
    const char* suffix;
    bool (*accepts)(const AUIModel& node);
    /// A free-standing node.
    std::unique_ptr<AUIModel> (*makeNode)(const std::string& name);
    /// For a node that the kind accepts.
    std::unique_ptr<AbstractConnection> (*makeConnection)(AUIModel& node);
};

/// Bit, byte, word, 32 bits.
extern const std::array<ModelKind, 4> modelKinds;

/// Null for any other identifier.
const ModelKind* findModelKind(const Guid& iid);

} // namespace zelsim
