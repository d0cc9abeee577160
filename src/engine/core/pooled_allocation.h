#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace engine {
namespace detail {

// Blocks of one size, carved from large chunks and recycled through a free list. Objects of one
// class allocated in a row lie side by side, so a frame that walks them reads memory in order.
class FixedSizePool {
 public:
  explicit FixedSizePool(std::size_t blockSize);
  void* Allocate();
  void Deallocate(void* block);

 private:
  struct FreeBlock {
    FreeBlock* next;
  };

  std::mutex mutex_;
  std::size_t blockSize_;
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  FreeBlock* free_ = nullptr;
};

// Under AddressSanitizer every object gets its own heap block, so use after free stays detectable.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolObjects = false;
#else
inline constexpr bool kPoolObjects = true;
#endif

// An allocator with one pool per allocated type (for std::allocate_shared, the type is the
// control block holding the object, so one pool per object class).
template <class T>
struct PooledAllocator {
  using value_type = T;

  PooledAllocator() = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

  static constexpr bool kPooled = kPoolObjects && alignof(T) <= alignof(std::max_align_t);

  static FixedSizePool& pool() {
    static FixedSizePool* pool = new FixedSizePool(sizeof(T));  // lives as long as the objects
    return *pool;
  }

  T* allocate(std::size_t count) {
    if constexpr (kPooled) {
      if (count == 1) return static_cast<T*>(pool().Allocate());
    }
    return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
  }

  void deallocate(T* block, std::size_t count) {
    if constexpr (kPooled) {
      if (count == 1) {
        pool().Deallocate(block);
        return;
      }
    }
    ::operator delete(block, std::align_val_t(alignof(T)));
  }

  template <class U>
  bool operator==(const PooledAllocator<U>&) const {
    return true;
  }
};

// Memory for coroutine frames, from pools by size class (larger frames come from the heap).
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size);

}  // namespace detail

// A new engine object of class T, held by a shared_ptr, from T's pool.
template <class T, class... Args>
std::shared_ptr<T> MakeObject(Args&&... args) {
  return std::allocate_shared<T>(detail::PooledAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
