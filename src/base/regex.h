#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

namespace base {

// A pattern that does not compile, or a match that cannot be carried out (text that is not UTF-8, or a
// match past the step or memory limit).
class RegexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A regular expression over UTF-8 text in the Perl-style syntax of the base library's expressions
// (classes, groups, quantifiers, anchors, \b word boundaries with Unicode word characters,
// look-arounds, back-references). Matching keeps its backtracking state on the heap, so the stack
// does not grow with the text, and stops with RegexError past fixed step and memory limits.
class Regex {
 public:
  explicit Regex(std::string_view pattern);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // Whether the pattern matches somewhere in the text.
  bool IsMatch(std::string_view text) const;
  // The number of matches, each searched after the end of the one before; after an empty match the
  // search moves on one character.
  int CountMatches(std::string_view text) const;

 private:
  struct Compiled;
  // The start of the next match at or after offset, its end in `end`; false when there is none.
  bool Find(std::string_view text, std::size_t offset, std::size_t& start, std::size_t& end) const;

  std::unique_ptr<Compiled> compiled_;
};

}  // namespace base
