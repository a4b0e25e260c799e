/*
 * Keeps the entries in a linked list in the order they were added, and a sorted index from each
 * key to its place in that list. Lookups go through the index and walks go through the list. A key
 * must be in both or in neither, so additions end in `try_emplace` and removals in `erase` or
 * `clear`, which change the two together. List nodes do not move, which lets the index hold
 * iterators for as long as their entries live.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace asteron {

/// A map that is walked in the order its keys were first added. References and iterators stay valid until their own
/// entry is removed. It has the members of the standard maps, and a few shorter ones.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { SetAll(initial); }
    // A memberwise copy would bring an index whose iterators point into the list of `other`, so
    // the entries are added afresh.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    // Moving a list hands over its nodes, so the iterators in the moved index still point at their
    // entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking `other` by value serves both copying and moving. List and index must be swapped
    // together, as one points into the other.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return index.contains(key); }

    iterator find(const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? end() : const_iterator(found->second);
    }

    /// Throws for a missing key.
    Value& at(const Key& key) { return index.at(key)->second; }
    const Value& at(const Key& key) const { return index.at(key)->second; }
    // Reading a missing key here adds it with a value-initialised value; `find`, `at` and `Find`
    // leave the map as it is.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // For a key that is already there, `args` stay unused and the entry is untouched. Otherwise
    // the value is built inside its node, so the type need not be copyable or movable.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end()) {
            return {found, false};
        }
        const auto added = entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                           std::forward_as_tuple(std::forward<Args>(args)...));
        index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }

    /// A key that is already there keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }

    iterator erase(const_iterator position) {
        // The index goes first, because `position->first` lives in the node that the next line
        // frees.
        index.erase(position->first);
        return entries.erase(position);
    }
    size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        erase(found);
        return 1;
    }
    void clear() {
        index.clear();
        entries.clear();
    }

    /// Null for a missing key.
    Value* Find(const Key& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Copies, which may be walked while the map changes.
    std::vector<Key> Keys() const { return Column<Key, 0>(); }
    std::vector<Value> Values() const { return Column<Value, 1>(); }

    // Order counts: a map filled with a, then b, differs from one filled with b, then a.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3}
    // becomes a = 3, b = 2.
    template <class Range>
    void SetAll(const Range& source) {
        for (const auto& [key, value] : source) {
            insert_or_assign(key, value);
        }
    }

    template <class T, size_t Position>
    std::vector<T> Column() const {
        std::vector<T> column;
        column.reserve(size());
        for (const value_type& entry : entries) {
            column.push_back(std::get<Position>(entry));
        }
        return column;
    }

    std::list<value_type> entries;
    std::map<Key, iterator> index;
};

}  // namespace asteron
