#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Halcyra {

// A binary heap that hands out the greatest item first. Position 0 is the top and has the one child 1;
// every position k >= 1 has the children 2k and 2k + 1. An item never rises above an equal one, and on
// a tie between two children the one at the even position moves up.
template <typename T>
class PriorityQueue {
 public:
  // A three-way comparison: negative, zero or positive as the first item is less, equal or greater.
  using Comparer = std::function<int(const T&, const T&)>;

  // Walks positions 0 to Count - 1 of the storage and count as they were when the walk began.
  class Enumerator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    Enumerator() = default;
    const T& operator*() const { return (*storage_)[position_]; }
    const T* operator->() const { return &(*storage_)[position_]; }
    Enumerator& operator++() {
      ++position_;
      return *this;
    }
    Enumerator operator++(int) {
      Enumerator before = *this;
      ++position_;
      return before;
    }
    bool operator==(const Enumerator& other) const { return position_ == other.position_; }

   private:
    friend class PriorityQueue;
    Enumerator(std::shared_ptr<const std::vector<T>> storage, size_t position)
        : storage_(std::move(storage)), position_(position) {}

    std::shared_ptr<const std::vector<T>> storage_;
    size_t position_ = 0;
  };

  // A walk over the items in storage order (not sorted), fixed at the moment it was taken.
  class Items {
   public:
    Enumerator begin() const { return Enumerator(storage_, 0); }
    Enumerator end() const { return Enumerator(storage_, count_); }

   private:
    friend class PriorityQueue;
    Items(std::shared_ptr<const std::vector<T>> storage, size_t count) : storage_(std::move(storage)), count_(count) {}

    std::shared_ptr<const std::vector<T>> storage_;
    size_t count_;
  };

  PriorityQueue() : PriorityQueue(kDefaultCapacity, nullptr) {}
  explicit PriorityQueue(int32_t capacity) : PriorityQueue(capacity, nullptr) {}
  explicit PriorityQueue(Comparer comparer) : PriorityQueue(kDefaultCapacity, std::move(comparer)) {}
  PriorityQueue(int32_t capacity, Comparer comparer)
      : comparer_(comparer ? std::move(comparer) : NaturalOrder()), items_(MakeStorage(capacity)) {}

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return static_cast<int32_t>(items_->size()); }

  void Push(T item) {
    if (count_ == Capacity()) Grow();
    (*items_)[static_cast<size_t>(count_)] = std::move(item);
    ++count_;
    SiftUp(count_ - 1);
  }

  T Pop() {
    T top = Top();
    --count_;
    std::vector<T>& items = *items_;
    if (count_ > 0) items[0] = std::move(items[static_cast<size_t>(count_)]);
    items[static_cast<size_t>(count_)] = T();  // the vacated position holds nothing alive
    if (count_ > 0) SiftDown(0);
    return top;
  }

  const T& Top() const {
    if (count_ == 0) throw std::logic_error("The PriorityQueue is empty.");
    return (*items_)[0];
  }

  // Empties the queue; the storage keeps its capacity.
  void Clear() { count_ = 0; }

  // The item at a storage position (0 is the top); positions outside 0 to Count - 1 are an error.
  const T& operator[](int32_t index) const {
    if (index < 0 || index >= count_) {
      throw std::out_of_range("PriorityQueue index " + std::to_string(index) + " outside 0.." +
                              std::to_string(count_ - 1));
    }
    return (*items_)[static_cast<size_t>(index)];
  }

  Items Enumerate() const { return Items(items_, static_cast<size_t>(count_)); }
  Enumerator begin() const { return Enumerator(items_, 0); }
  Enumerator end() const { return Enumerator(items_, static_cast<size_t>(count_)); }

 private:
  static constexpr int32_t kDefaultCapacity = 16;

  static Comparer NaturalOrder() {
    return [](const T& left, const T& right) {
      auto order = std::compare_weak_order_fallback(left, right);
      return std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0);
    };
  }

  static std::shared_ptr<std::vector<T>> MakeStorage(int32_t capacity) {
    if (capacity < 0) throw std::invalid_argument("PriorityQueue capacity must not be negative");
    return std::make_shared<std::vector<T>>(static_cast<size_t>(capacity));
  }

  // Doubles the count; a queue made with capacity 0 gets room for one item. The old storage is left to
  // walks already under way.
  void Grow() {
    auto grown = MakeStorage(std::max<int32_t>(1, count_ * 2));
    std::move(items_->begin(), items_->begin() + count_, grown->begin());
    items_ = std::move(grown);
  }

  void SiftUp(int32_t n) {
    std::vector<T>& items = *items_;
    T held = std::move(items[static_cast<size_t>(n)]);
    while (n > 0) {
      int32_t parent = n / 2;
      if (comparer_(held, items[static_cast<size_t>(parent)]) <= 0) break;
      items[static_cast<size_t>(n)] = std::move(items[static_cast<size_t>(parent)]);
      n = parent;
    }
    items[static_cast<size_t>(n)] = std::move(held);
  }

  void SiftDown(int32_t n) {
    std::vector<T>& items = *items_;
    T held = std::move(items[static_cast<size_t>(n)]);
    while (true) {
      int32_t child = n * 2;
      if (child >= count_) break;
      if (child + 1 < count_ &&
          comparer_(items[static_cast<size_t>(child) + 1], ItemOrHeld(items, child, n, held)) > 0) {
        ++child;
      }
      if (comparer_(held, ItemOrHeld(items, child, n, held)) >= 0) break;
      items[static_cast<size_t>(n)] = std::move(items[static_cast<size_t>(child)]);
      n = child;
    }
    items[static_cast<size_t>(n)] = std::move(held);
  }

  // Position n's item sits in `held` while it sifts down; at the top, n's first candidate is n itself.
  static const T& ItemOrHeld(const std::vector<T>& items, int32_t position, int32_t n, const T& held) {
    return position == n ? held : items[static_cast<size_t>(position)];
  }

  Comparer comparer_;
  std::shared_ptr<std::vector<T>> items_;
  int32_t count_ = 0;
};

}  // namespace Halcyra
