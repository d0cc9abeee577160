#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "engine/core/type_registry.h"

namespace Halcyra {

// A hash map that scene and template data store as two parallel lists, `_keys` and `_values`. Before
// storing, the map is written out into the lists in its enumeration order (the order keys were added);
// after loading, the map is rebuilt from them pair by pair and the lists are emptied, so between a load
// and the next store the data lives only in the map.
template <typename TKey, typename TValue>
class SerializableDictionary : public base::OrderedMap<TKey, TValue> {
 public:
  using Map = base::OrderedMap<TKey, TValue>;

  static constexpr const char* kDuplicateKey = "An item with the same key has already been added.";

  // Adds an entry; a key that is there already fails with std::invalid_argument.
  void Add(const TKey& key, TValue value) {
    if (!Map::TryEmplace(key, std::move(value)).second) throw std::invalid_argument(kDuplicateKey);
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    const TValue* found = Map::TryGet(key);
    if (found == nullptr) return false;
    value = *found;
    return true;
  }

  void OnBeforeSerialize() {
    _keys.clear();
    _values.clear();
    _keys.reserve(Map::size());
    _values.reserve(Map::size());
    for (const auto& [key, value] : *this) {
      _keys.push_back(key);
      _values.push_back(value);
    }
  }

  // Pairs past the shorter list are ignored. A key that occurs twice stops the rebuild there with
  // std::invalid_argument: the pairs before it stay in the map and both lists stay as loaded.
  void OnAfterDeserialize() {
    Map::Clear();
    size_t pairs = std::min(_keys.size(), _values.size());
    for (size_t i = 0; i < pairs; ++i) {
      if (!Map::TryEmplace(_keys[i], _values[i]).second) throw std::invalid_argument(kDuplicateKey);
    }
    _keys.clear();
    _values.clear();
  }

  // The saved form: the record fields "_keys" and "_values" with the two hooks above.
  static const engine::RecordInfo& StaticRecord() {
    static const engine::RecordInfo info = DescribeRecord("Halcyra.SerializableDictionary");
    return info;
  }

  std::vector<TKey> _keys;
  std::vector<TValue> _values;

 protected:
  // Named subclasses add no fields, so the record reads and writes them as this class.
  static engine::RecordInfo DescribeRecord(std::string name) {
    using Self = SerializableDictionary;
    return engine::MakeRecord<Self>(std::move(name), [](engine::RecordBuilder<Self>& record) {
      record.Field("_keys", &Self::_keys);
      record.Field("_values", &Self::_values);
      record.BeforeStore([](Self& dictionary) { dictionary.OnBeforeSerialize(); });
      record.AfterLoad([](Self& dictionary) { dictionary.OnAfterDeserialize(); });
    });
  }
};

}  // namespace Halcyra

namespace Vitrel {

// The render-quality layer's own copy of the framework dictionary, alike in every respect.
template <typename TKey, typename TValue>
class SerializableDictionary : public Halcyra::SerializableDictionary<TKey, TValue> {
 public:
  static const engine::RecordInfo& StaticRecord() {
    static const engine::RecordInfo info =
        SerializableDictionary::DescribeRecord("Vitrel.SerializableDictionary");
    return info;
  }
};

}  // namespace Vitrel
