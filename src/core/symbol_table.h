// The simulator's dictionary: a chained hash table from names to values, with a fixed number of buckets. Users see its
// order in the lists of labels and names: bucket by bucket, and within a bucket the newest name first. Names are
// looked up through an index of their own, because the chains grow long when a large source is assembled.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelsim {

template <class T>
class SymbolTable {
public:
    struct Element {
        std::string name;
        T value;
    };

    explicit SymbolTable(std::uint16_t size) : buckets(size) {}
    SymbolTable(SymbolTable&&) noexcept = default;
    virtual ~SymbolTable() = default;

    /// Answers false, and keeps the old value, when the name is present.
    virtual bool insert(std::string_view name, T value) {
        if (find(name))
            return false;
        Bucket& bucket = buckets[hash(name)];
        bucket.push_front({std::string(name), std::move(value)});
        index.emplace(bucket.front().name, bucket.begin());
        return true;
    }

    virtual bool remove(std::string_view name) {
        const auto entry = index.extract(name);
        if (entry)
            buckets[hash(name)].erase(entry.mapped());
        return !entry.empty();
    }

    /// The value under exactly this name, or null. It stays where it is until it is removed.
    [[nodiscard]] const T* find(std::string_view name) const {
        const auto entry = index.find(name);
        return entry == index.end() ? nullptr : &entry->second->value;
    }
    [[nodiscard]] T* find(std::string_view name) { return const_cast<T*>(std::as_const(*this).find(name)); }

    void clear() {
        index.clear();
        for (auto& bucket : buckets)
            bucket.clear();
    }

    /// The first element in the table's order; null when the table is empty.
    [[nodiscard]] const Element* first() const {
        for (const auto& bucket : buckets)
            if (!bucket.empty())
                return &bucket.front();
        return nullptr;
    }

    /// Every element in the table's order. Each pointer holds until its own element is removed.
    [[nodiscard]] std::vector<const Element*> elements() const {
        std::vector<const Element*> all;
        for (const auto& bucket : buckets)
            for (const Element& element : bucket)
                all.push_back(&element);
        return all;
    }

    [[nodiscard]] std::uint16_t hash(std::string_view name) const {
        const auto size = static_cast<std::uint16_t>(buckets.size());
        std::uint16_t h = 0;
        for (const char c : name)
            h = static_cast<std::uint16_t>(h * 23 + static_cast<signed char>(c)) % size;
        return h;
    }

private:
    using Bucket = std::list<Element>;

    std::vector<Bucket> buckets;
    std::unordered_map<std::string_view, typename Bucket::iterator> index; // The keys are the elements' own names.
};

} // namespace zelsim
