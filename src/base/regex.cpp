#include "base/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

namespace base {
namespace {

constexpr uint32_t kMatchLimit = 10'000'000;   // backtracking steps of one match
constexpr uint32_t kHeapLimitKiB = 64 * 1024;  // memory of one match's backtracking

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

}  // namespace

struct Regex::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

Regex::Regex(std::string_view pattern) : compiled_(std::make_unique<Compiled>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  compiled_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                  PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
  if (!compiled_->code) {
    throw RegexError("invalid pattern \"" + std::string(pattern) + "\" at offset " + std::to_string(offset) +
                     ": " + ErrorText(error));
  }
  compiled_->context = pcre2_match_context_create(nullptr);
  if (!compiled_->context) throw RegexError("no memory for a match context");
  pcre2_set_match_limit(compiled_->context, kMatchLimit);
  pcre2_set_heap_limit(compiled_->context, kHeapLimitKiB);
}

Regex::~Regex() = default;

bool Regex::Find(std::string_view text, std::size_t offset, std::size_t& start, std::size_t& end) const {
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(compiled_->code, nullptr), &pcre2_match_data_free);
  if (!match) throw RegexError("no memory for a match");
  const int found = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                offset, 0, match.get(), compiled_->context);
  if (found == PCRE2_ERROR_NOMATCH) return false;
  if (found < 0) throw RegexError("the match failed: " + ErrorText(found));
  const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
  start = bounds[0];
  end = bounds[1];
  return true;
}

bool Regex::IsMatch(std::string_view text) const {
  std::size_t start = 0, end = 0;
  return Find(text, 0, start, end);
}

int Regex::CountMatches(std::string_view text) const {
  int count = 0;
  std::size_t offset = 0, start = 0, end = 0;
  while (offset <= text.size() && Find(text, offset, start, end)) {
    ++count;
    offset = end;
    if (end == start) {
      // One character on: past the UTF-8 continuation bytes of the character at the match.
      ++offset;
      while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
    }
  }
  return count;
}

}  // namespace base
