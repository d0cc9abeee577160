#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace base {

// A hash map that iterates in insertion order. Erasing keeps the order of the others; a key inserted
// again after erasure goes to the end. Iterators and references stay valid until their entry is erased.
template <typename Key, typename Value, typename Hash = std::hash<Key>, typename Equal = std::equal_to<Key>>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) { CopyFrom(other); }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      Clear();
      CopyFrom(other);
    }
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool Contains(const Key& key) const { return index_.contains(key); }

  iterator Find(const Key& key) {
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : found->second;
  }
  const_iterator Find(const Key& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : const_iterator(found->second);
  }

  // The value at the key, or nullptr when absent.
  Value* TryGet(const Key& key) {
    auto found = Find(key);
    return found == end() ? nullptr : &found->second;
  }
  const Value* TryGet(const Key& key) const {
    auto found = Find(key);
    return found == end() ? nullptr : &found->second;
  }

  // Throws std::out_of_range when the key is absent.
  Value& At(const Key& key) {
    Value* value = TryGet(key);
    if (value == nullptr) throw std::out_of_range("key not found");
    return *value;
  }
  const Value& At(const Key& key) const {
    const Value* value = TryGet(key);
    if (value == nullptr) throw std::out_of_range("key not found");
    return *value;
  }

  // Inserts a default value at the end when the key is absent.
  Value& operator[](const Key& key) { return TryEmplace(key).first->second; }

  // Adds the entry at the end unless the key is present; returns the entry and whether it was added.
  template <typename... Args>
  std::pair<iterator, bool> TryEmplace(const Key& key, Args&&... args) {
    auto found = index_.find(key);
    if (found != index_.end()) return {found->second, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    auto added = std::prev(entries_.end());
    try {
      index_.emplace(key, added);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return {added, true};
  }

  // Sets the value, keeping the key's place when it is already present.
  template <typename V>
  iterator InsertOrAssign(const Key& key, V&& value) {
    auto [entry, added] = TryEmplace(key, std::forward<V>(value));
    if (!added) entry->second = std::forward<V>(value);
    return entry;
  }

  bool Erase(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    entries_.erase(found->second);
    index_.erase(found);
    return true;
  }
  iterator Erase(const_iterator position) {
    index_.erase(position->first);
    return entries_.erase(position);
  }

  void Clear() {
    index_.clear();
    entries_.clear();
  }

 private:
  void CopyFrom(const OrderedMap& other) {
    for (const value_type& entry : other.entries_) TryEmplace(entry.first, entry.second);
  }

  std::list<value_type> entries_;
  std::unordered_map<Key, iterator, Hash, Equal> index_;
};

}  // namespace base
