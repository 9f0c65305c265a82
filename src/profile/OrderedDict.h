#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace lc {

// A dictionary that keeps its entries in insertion order, so a saved dictionary lists its
// members in the order they were added. Lookups are linear: the profile's dictionaries are small.
template <typename K, typename V>
class OrderedDict {
  public:
    using Entry = std::pair<K, V>;

    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    V* Find(const K& key) { return FindIn(entries_, key); }
    const V* Find(const K& key) const { return FindIn(entries_, key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Adds or replaces; a replaced entry keeps its place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // Adds an entry whose key the caller knows to be new, without the lookup (loading a long
    // dictionary stays linear).
    void AppendNew(const K& key, V value) { entries_.emplace_back(key, std::move(value)); }
    V& ValueAt(std::size_t index) { return entries_[index].second; }
    bool Remove(const K& key) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedDict&) const = default;

  private:
    template <class Entries>
    static auto* FindIn(Entries& entries, const K& key) {
        auto it =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries.end() ? nullptr : &it->second;
    }
    std::vector<Entry> entries_;
};

}  // namespace lc
