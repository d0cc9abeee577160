#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace Halcyra {

namespace detail {

template <typename T>
void RejectAbsentItems(std::span<const T> items) {
  if constexpr (requires(const T& item) { item == nullptr; }) {
    for (const T& item : items) {
      if (item == nullptr) throw std::invalid_argument("RemoveDuplicate: an item is absent");
    }
  }
}

// The distinct items in the order of their first occurrence, compared with the items' own equality.
template <typename T>
std::vector<T> DistinctItems(std::span<const T> items) {
  RejectAbsentItems(items);
  std::vector<T> distinct;
  for (const T& item : items) {
    if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
  }
  return distinct;
}

// For each position from the first to the last, swaps its item with the item at a position drawn
// uniformly from the whole range with the engine's random numbers (not only from the unvisited ones).
template <typename T>
void ShuffleItems(std::span<T> items) {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) std::swap(items[i], items[engine::Random::Range(0, count)]);
}

}  // namespace detail

class ArrayExtensions {
 public:
  template <typename T>
  static void Shuffle(std::span<T> array) {
    detail::ShuffleItems(array);
  }
  template <typename T>
  static void Shuffle(std::vector<T>& array) {
    detail::ShuffleItems(std::span<T>(array));
  }

  // A new array of the distinct items; throws std::invalid_argument when an item is absent.
  template <typename T>
  static std::vector<T> RemoveDuplicate(const std::vector<T>& array) {
    return detail::DistinctItems(std::span<const T>(array));
  }

  // Each item as a U, or none where it is not one.
  template <typename T, typename U>
  static std::vector<U*> Cast(const std::vector<T*>& array) {
    std::vector<U*> cast;
    cast.reserve(array.size());
    for (T* item : array) cast.push_back(dynamic_cast<U*>(item));
    return cast;
  }
  template <typename T, typename U>
  static std::vector<std::shared_ptr<U>> Cast(const std::vector<std::shared_ptr<T>>& array) {
    std::vector<std::shared_ptr<U>> cast;
    cast.reserve(array.size());
    for (const std::shared_ptr<T>& item : array) cast.push_back(std::dynamic_pointer_cast<U>(item));
    return cast;
  }
};

class ListExtensions {
 public:
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    detail::ShuffleItems(std::span<T>(list));
  }

  // Rewrites the list to its distinct items; throws std::invalid_argument, leaving the list unchanged,
  // when an item is absent.
  template <typename T>
  static void RemoveDuplicate(std::vector<T>& list) {
    list = detail::DistinctItems(std::span<const T>(list));
  }
};

}  // namespace Halcyra
