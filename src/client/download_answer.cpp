/*
 * Decides from a response's status and Content-Range whether a download may go on from its offset.
 * The functions keep no state and do no I/O; JudgeDownloadAnswer relies on ContentRangeStart,
 * which in turn parses its number with ParseLength.
 */
#include "client/download_answer.h"

#include <charconv>

namespace Vesk {

namespace {

DownloadAnswer Fail(std::string error) { return {DownloadAnswer::Kind::Fail, std::move(error)}; }

std::string Describe(long status, std::string_view status_line) {
  return status_line.empty() ? "HTTP " + std::to_string(status) : std::string(status_line);
}

}  // namespace

std::optional<int64_t> ParseLength(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use and reports overflow through its error,
  // so "12a" fails the end check and "99999999999999999999" the error check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<int64_t> ContentRangeStart(std::string_view content_range) {
  constexpr std::string_view kUnit = "bytes ";
  if (content_range.substr(0, kUnit.size()) != kUnit) return std::nullopt;
  std::string_view rest = content_range.substr(kUnit.size());
  size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  return ParseLength(rest.substr(0, dash));
}

DownloadAnswer JudgeDownloadAnswer(int64_t offset, long status, std::string_view status_line,
                                   std::string_view content_range) {
  if (status == 206) {
    std::optional<int64_t> start = ContentRangeStart(content_range);
    // A missing or malformed range gives nullopt, which equals no offset, so it falls through to
    // the failure.
    if (start == offset) return {DownloadAnswer::Kind::Continue, {}};
    return Fail("Unexpected range in the answer: \"" + std::string(content_range) + "\" for a request from byte " +
                std::to_string(offset));
  }
  if (status == 200) return {offset == 0 ? DownloadAnswer::Kind::Continue : DownloadAnswer::Kind::Restart, {}};
  return Fail(Describe(status, status_line));
}

}  // namespace Vesk
