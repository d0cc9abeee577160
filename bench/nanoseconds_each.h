#pragma once

#include <chrono>

namespace bench_support {

// The mean wall-clock time of one run of work over the given rounds, for the ratio a benchmark
// reports against a baseline measured the same way in the same run.
template <class Work>
double NanosecondsEach(Work work, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) work();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

}  // namespace bench_support
