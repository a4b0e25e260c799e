#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/ordered_map.h"

namespace asteron {

/// Values under two or three keys: a map of maps, walked in the order in which the keys were first added.
template <class... KeysAndValue>
class MultiKeyDictionary;

template <class K1, class K2, class V>
class MultiKeyDictionary<K1, K2, V> : public OrderedMap<K1, OrderedMap<K2, V>> {
public:
    /// Throws `std::out_of_range` for a missing pair.
    const V& Get(const K1& k1, const K2& k2) const { return this->at(k1).at(k2); }

    /// Replaces the value that is there.
    void Add(const K1& k1, const K2& k2, V value) { (*this)[k1].insert_or_assign(k2, std::move(value)); }

    bool ContainsKey(const K1& k1, const K2& k2) const { return this->contains(k1) && this->at(k1).contains(k2); }

    /// A copy, grouped by the first key.
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& [k1, inner] : *this) {
            for (const auto& [k2, value] : inner) {
                values.push_back(value);
            }
        }
        return values;
    }
};

template <class K1, class K2, class K3, class V>
class MultiKeyDictionary<K1, K2, K3, V> : public OrderedMap<K1, MultiKeyDictionary<K2, K3, V>> {
public:
    /// The empty value when the first key is missing; throws `std::out_of_range` when only a later one is.
    V Get(const K1& k1, const K2& k2, const K3& k3) const {
        return this->contains(k1) ? this->at(k1).Get(k2, k3) : V{};
    }

    void Add(const K1& k1, const K2& k2, const K3& k3, V value) { (*this)[k1].Add(k2, k3, std::move(value)); }

    bool ContainsKey(const K1& k1, const K2& k2, const K3& k3) const {
        return this->contains(k1) && this->at(k1).ContainsKey(k2, k3);
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& [k1, inner] : *this) {
            const std::vector<V> innerValues = inner.Values();
            values.insert(values.end(), innerValues.begin(), innerValues.end());
        }
        return values;
    }
};

}  // namespace asteron
