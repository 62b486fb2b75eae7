#pragma once

// SerializableDictionary<K, V>: a table authored as a list of entries, looked up by key (the boss
// timeline: phase -> timeline, second -> mechanic). Authored form (SerializableDictionaryFields.h):
// [{"key": k, "value": v}, ...]; a key given twice, or a key that is not a number (NaN), is a
// content error. Iteration runs in key order.

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace platform::render {

template <typename K, typename V>
class SerializableDictionary {
public:
    using Map = std::map<K, V>;

    std::size_t Count() const { return _entries.size(); }
    bool ContainsKey(const K& key) const { return _entries.contains(key); }

    // Throws std::invalid_argument for a key already present (or a NaN key).
    void Add(K key, V value) {
        CheckKey(key);
        const auto [it, added] = _entries.try_emplace(std::move(key), std::move(value));
        if (!added) throw std::invalid_argument("the table already holds this key");
    }
    bool Remove(const K& key) { return _entries.erase(key) > 0; }
    void Clear() { _entries.clear(); }

    // nullptr when the key is absent.
    const V* TryGetValue(const K& key) const {
        const auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    V* TryGetValue(const K& key) {
        const auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : &it->second;
    }
    // Throws std::out_of_range when the key is absent.
    const V& At(const K& key) const {
        if (const V* v = TryGetValue(key)) return *v;
        throw std::out_of_range("the table holds no such key");
    }

    typename Map::const_iterator begin() const { return _entries.begin(); }
    typename Map::const_iterator end() const { return _entries.end(); }
    const Map& Entries() const { return _entries; }

    static void CheckKey(const K& key) {
        if constexpr (std::is_floating_point_v<K>) {
            if (std::isnan(key)) throw std::invalid_argument("a table key must be a number");
        } else {
            (void)key;
        }
    }

private:
    Map _entries;
};

}  // namespace platform::render
