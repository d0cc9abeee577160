/*
 * Hands out fixed-size memory blocks and serves coroutine frames from them. FixedSizePool reuses
 * freed blocks first and carves a new one from the current chunk only when its free list is empty.
 * AllocateFrame and FreeFrame each work out the size class from the byte count, so a frame must be
 * freed with the size it was allocated with.
 */
#include "engine/core/pooled_allocation.h"

#include <algorithm>

namespace engine::detail {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kAlignment = alignof(std::max_align_t);

}  // namespace

// A free block holds the list link in its own bytes, so it is at least as large as a FreeBlock.
// Rounding up keeps neighbours aligned: with an alignment of 16, a request for 20 bytes gives 32.
FixedSizePool::FixedSizePool(std::size_t blockSize)
    : blockSize_((std::max(blockSize, sizeof(FreeBlock)) + kAlignment - 1) / kAlignment * kAlignment) {}

void* FixedSizePool::Allocate() {
  std::lock_guard lock(mutex_);
  if (free_) {
    FreeBlock* block = free_;
    free_ = block->next;
    return block;
  }
  if (next_ == nullptr || static_cast<std::size_t>(end_ - next_) < blockSize_) {
    std::size_t bytes = std::max(kChunkBytes, blockSize_);
    chunks_.push_back(std::make_unique<std::byte[]>(bytes));
    next_ = chunks_.back().get();
    end_ = next_ + bytes;
  }
  void* block = next_;
  next_ += blockSize_;
  return block;
}

void FixedSizePool::Deallocate(void* block) {
  std::lock_guard lock(mutex_);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = free_;
  free_ = freed;
}

namespace {

constexpr std::size_t kFrameClass = 64;
constexpr std::size_t kFrameClasses = 16;  // frames up to 1 KiB are pooled

FixedSizePool& FramePool(std::size_t sizeClass) {
  static FixedSizePool* pools[kFrameClasses] = {};
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  if (!pools[sizeClass]) pools[sizeClass] = new FixedSizePool((sizeClass + 1) * kFrameClass);
  return *pools[sizeClass];
}

}  // namespace

void* AllocateFrame(std::size_t size) {
  // 65 bytes give (65 + 63) / 64 - 1 = 1, the class of 128-byte blocks.
  std::size_t sizeClass = (size + kFrameClass - 1) / kFrameClass - 1;
  if (!kPoolObjects || size == 0 || sizeClass >= kFrameClasses) return ::operator new(size);
  return FramePool(sizeClass).Allocate();
}

void FreeFrame(void* frame, std::size_t size) {
  std::size_t sizeClass = (size + kFrameClass - 1) / kFrameClass - 1;
  if (!kPoolObjects || size == 0 || sizeClass >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  FramePool(sizeClass).Deallocate(frame);
}

}  // namespace engine::detail
