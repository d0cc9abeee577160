#pragma once

#include <chrono>

namespace bench_timing {

// The seconds one run of `work` takes on the steady clock.
template <class Work>
double SecondsOf(Work&& work) {
  auto begin = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace bench_timing
