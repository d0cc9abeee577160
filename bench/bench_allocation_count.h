#pragma once
// Replaces the global allocator of the benchmark program that includes this header (include it in one
// source file only) so that a benchmark can count the allocations a measured step makes.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_allocations {

inline std::atomic<long long> count{0};

// Allocations made by the program so far.
inline long long Count() { return count.load(std::memory_order_relaxed); }

}  // namespace bench_allocations

void* operator new(std::size_t size) {
  bench_allocations::count.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
