#include "client/archive_limits.h"

#include <algorithm>
#include <string>

#include "base/host_config.h"
#include "client/client_errors.h"

namespace Vesk {

namespace {

constexpr int64_t kDefaultMaxOutputBytes = int64_t{4} << 30;
constexpr int64_t kDefaultMaxCompressionRatio = 1000;
constexpr int64_t kDefaultRatioCheckedAboveBytes = int64_t{64} << 20;

uint64_t Setting(const char* key, int64_t default_value) {
  return static_cast<uint64_t>(std::max<int64_t>(0, base::HostConfig::Current().GetInt(key, default_value)));
}

}  // namespace

OutputBudget::OutputBudget(uint64_t input_bytes)
    : input_bytes_(std::max<uint64_t>(input_bytes, 1)),
      max_output_(Setting("archive.maxOutputBytes", kDefaultMaxOutputBytes)),
      max_ratio_(Setting("archive.maxCompressionRatio", kDefaultMaxCompressionRatio)),
      ratio_checked_above_(Setting("archive.ratioCheckedAboveBytes", kDefaultRatioCheckedAboveBytes)) {}

void OutputBudget::Add(uint64_t bytes) {
  produced_ += bytes;
  if (produced_ > max_output_) {
    throw ArchiveError("Output larger than the limit of " + std::to_string(max_output_) + " bytes");
  }
  if (produced_ > ratio_checked_above_ && produced_ / input_bytes_ >= max_ratio_) {
    throw ArchiveError("Output more than " + std::to_string(max_ratio_) + " times larger than its " +
                       std::to_string(input_bytes_) + " input bytes");
  }
}

}  // namespace Vesk
