#pragma once

#include <cstdint>

namespace Vesk {

// Bounds what one extraction or decompression may produce, so a small hostile input cannot fill
// memory or the disk. Host settings, with generous defaults:
//   "archive.maxOutputBytes"        all bytes produced (default 4 GiB);
//   "archive.maxCompressionRatio"   bytes produced per input byte (default 1000), checked once the
//   "archive.ratioCheckedAboveBytes" output passes this size (default 64 MiB), since small inputs
//                                   of repeated bytes compress far better than that legitimately.
// Past a bound the work stops with an ArchiveError.
class OutputBudget {
 public:
  explicit OutputBudget(uint64_t input_bytes);

  // Counts produced bytes; throws ArchiveError once a bound is passed.
  void Add(uint64_t bytes);
  uint64_t produced() const { return produced_; }

 private:
  uint64_t input_bytes_;
  uint64_t produced_ = 0;
  uint64_t max_output_;
  uint64_t max_ratio_;
  uint64_t ratio_checked_above_;
};

}  // namespace Vesk
