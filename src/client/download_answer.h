#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// A whole decimal length such as a Content-Length value; nullopt for anything else.
std::optional<int64_t> ParseLength(std::string_view text);

// The first byte of a "bytes first-last/total" Content-Range; nullopt when it is not one.
std::optional<int64_t> ContentRangeStart(std::string_view content_range);

// What a download does with the answer to its ranged GET.
struct DownloadAnswer {
  enum class Kind {
    Continue,  // write the body at the requested offset
    Restart,   // the body is the whole file: empty the temporary file and write from 0
    Fail,      // write nothing; the temporary file stays as it was
  };
  Kind kind = Kind::Fail;
  std::string error;
};

// At offset 0 a 200 or a 206 from 0 is the file. Further in, only a 206 from that offset continues it,
// and a 200 is the whole file again. Anything else (an error status, a range elsewhere, other codes)
// fails with the status line.
DownloadAnswer JudgeDownloadAnswer(int64_t offset, long status, std::string_view status_line,
                                   std::string_view content_range);

}  // namespace Vesk
