#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lc {

// A configuration table: records by key, iterated in the order of the file.
// Records are shared, so an object that keeps one survives a reload of the table.
template <typename K, typename V>
class ConfigTable {
  public:
    struct Entry {
        K key;
        std::shared_ptr<const V> record;
    };

    // False (and the table unchanged) when the key is already present.
    bool Add(K key, V record) {
        if (index_.count(key) != 0) return false;
        index_.emplace(key, entries_.size());
        entries_.push_back({std::move(key), std::make_shared<const V>(std::move(record))});
        return true;
    }

    // A new record under a present key, in its place; false when the key is absent. Whoever
    // shares the old record keeps it unchanged.
    [[nodiscard]] bool Replace(const K& key, V record) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_[it->second].record = std::make_shared<const V>(std::move(record));
        return true;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    // The record, or nullptr when the key is absent.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].record.get();
    }

    // The record; throws std::out_of_range when the key is absent.
    const V& At(const K& key) const {
        const V* v = Find(key);
        if (v == nullptr) throw std::out_of_range("config key not found: " + KeyText(key));
        return *v;
    }
    const V& operator[](const K& key) const { return At(key); }

    // The shared record, or nullptr; keep this to hold a record across reloads.
    std::shared_ptr<const V> Share(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].record;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    // Entries in file order.
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const Entry& EntryAt(std::size_t position) const { return entries_.at(position); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const Entry& e : entries_) keys.push_back(e.key);
        return keys;
    }

  private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return "\"" + key + "\"";
        } else {
            return std::to_string(key);
        }
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace lc
