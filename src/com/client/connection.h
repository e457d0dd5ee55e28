// A connection ties any number of component models to one node: every value of the node goes to all of them, and a
// change that one of them reports becomes the node's value.
#pragma once

#include "com/client/proxy.h"

#include <map>

namespace zelsim {

/// Names can not tell models apart: a component may give two the same one.
struct ConnectionKey {
    int window = 0;
    std::uintptr_t model = 0;

    ConnectionKey(int window, const IUnknown* valueInterface)
        : window(window), model(reinterpret_cast<std::uintptr_t>(valueInterface)) {}
    bool operator<(const ConnectionKey& other) const {
        return std::pair(window, model) < std::pair(other.window, other.model);
    }
};

class AbstractConnection {
public:
    virtual ~AbstractConnection() = default;

    /// `model` is the value interface of the connection's kind. Connecting it a second time changes nothing.
    virtual void connect(int window, IUnknown& model) = 0;
    /// Gives one connected model a value, cut to its width.
    virtual void send(const ConnectionKey& key, std::uint32_t value) = 0;
    virtual void disconnect(ConnectionKey key) = 0;
    virtual void disconnectWindow(int window) = 0;
    [[nodiscard]] virtual bool holdsModel(const ConnectionKey& key) const = 0;
};

template <class I>
class COMConnection final : public AbstractConnection, private AbstractView {
public:
    using Value = typename I::Value;

    explicit COMConnection(std::unique_ptr<Model<Value>> node) : node(std::move(node)) {}

    ~COMConnection() override {
        while (!proxies.empty())
            COMConnection::disconnect(proxies.begin()->first);
    }

    [[nodiscard]] Model<Value>& nodeModel() const { return *node; }

    // The value interface is the component's own, and may be an object made in C.
    CALLS_FOREIGN_OBJECTS void connect(int window, IUnknown& valueInterface) override {
        const ConnectionKey key(window, &valueInterface);
        if (holdsModel(key))
            return;
        if (proxies.empty())
            observe(node.get());
        const auto proxy = std::make_shared<COMModel<I>>(Ref(static_cast<I*>(&valueInterface)), *node,
                                                         [this, key] { disconnect(key); });
        proxies.emplace(key, proxy);
        proxy->advise();
    }

    void send(const ConnectionKey& key, std::uint32_t value) override {
        if (const auto entry = proxies.find(key); entry != proxies.end())
            std::shared_ptr(entry->second)->send(static_cast<Value>(value));
    }

    void disconnect(ConnectionKey key) override {
        const auto entry = proxies.extract(key);
        if (proxies.empty())
            observe(nullptr);
        if (entry)
            entry.mapped()->disconnect();
    }

    void disconnectWindow(int window) override {
        for (;;) {
            const auto entry = proxies.lower_bound({window, nullptr});
            if (entry == proxies.end() || entry->first.window != window)
                return;
            disconnect(entry->first);
        }
    }

    [[nodiscard]] bool holdsModel(const ConnectionKey& key) const override { return proxies.contains(key); }

private:
    // Any entry may go while a component has the word, so the next one is looked up anew.
    void update() override {
        for (auto entry = proxies.begin(); entry != proxies.end();) {
            const auto [key, proxy] = *entry;
            proxy->send(node->value());
            entry = proxies.upper_bound(key);
        }
    }

    std::unique_ptr<Model<Value>> node;
    std::map<ConnectionKey, std::shared_ptr<COMModel<I>>> proxies;
};

} // namespace zelsim
