#pragma once

#include <chrono>

// Wall-clock timing for the ratios benchmarks report against a baseline measured the same way in the
// same run.
namespace bench_timing {

// The seconds one run of `work` takes on the steady clock.
template <class Work>
double SecondsOf(Work&& work) {
  auto begin = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The mean nanoseconds of one run of `work` over the given rounds.
template <class Work>
double NanosecondsEach(Work work, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) work();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

}  // namespace bench_timing
