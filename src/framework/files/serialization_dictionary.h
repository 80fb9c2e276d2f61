#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/format_error.h"
#include "platform/records/record.h"

namespace spinwright {

// A small map that keeps its entries in the order they were added.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Throws platform::FormatError for a key that is there already.
    void Add(Key key, Value value) {
        if (Find(key)) throw platform::FormatError("a key is repeated");
        entries_.emplace_back(std::move(key), std::move(value));
    }
    // Adds the key if need be.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries_.emplace_back(key, Value{}).second;
    }
    // The key's value, or null.
    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    void Remove(const Key& key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

// Carries a map as the two parallel lists "keys" and "values". Reading drops what the longer list has extra.
template <class Key, class Value>
class SerializationDictionary : public platform::Record {
public:
    SerializationDictionary() = default;
    explicit SerializationDictionary(OrderedMap<Key, Value> map) : target(std::move(map)) {}

    const OrderedMap<Key, Value>& ToDictionary() const { return target; }

    void ListFields(platform::FieldList& fields) override {
        std::vector<Key> keys;
        std::vector<Value> values;
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
        fields.Add("keys", keys);
        fields.Add("values", values);
        if (!fields.IsReading()) return;
        target.clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) target.Add(keys[i], values[i]);
    }

private:
    OrderedMap<Key, Value> target;
};

// Carries a bare list as {"target":[...]}.
template <class T>
class Serialization : public platform::Record {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    const std::vector<T>& ToList() const { return target; }
    void ListFields(platform::FieldList& fields) override { fields.Add("target", target); }

private:
    std::vector<T> target;
};

}  // namespace spinwright
