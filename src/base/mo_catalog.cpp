/*
 * Reads a binary gettext catalog into a map from key to translated forms and answers lookups from
 * it. Parse lets TableReader settle the byte order and check every offset, copies the strings into
 * the map, and then has ReadHeader take the plural rule from the header entry. The public getters
 * build a key and go through Singular or Plural, which fall back to the caller's own text when the
 * key is unknown.
 */
#include "base/mo_catalog.h"

#include <charconv>

namespace base {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;
constexpr char kContextSeparator = '\x04';

class TableReader {
 public:
  explicit TableReader(std::span<const uint8_t> data) : data_(data) {
    // The magic is read as little-endian before the order is known, so a big-endian file shows it
    // with its bytes reversed. Every later Word uses the order found here.
    const uint32_t magic = ReadAt(0, false);
    if (magic == kSwappedMagic) {
      big_endian_ = true;
    } else if (magic != kMagic) {
      throw MoFormatError("not a gettext catalog: bad magic number");
    }
  }

  uint32_t Word(size_t offset) const { return ReadAt(offset, big_endian_); }

  // The bytes of the string described by the (length, offset) pair at descriptor.
  std::string_view String(size_t descriptor) const {
    const uint64_t length = Word(descriptor);
    const uint64_t offset = Word(descriptor + 4);
    // The offset is checked first so that the subtraction cannot wrap. In a 100-byte file, offset
    // 90 leaves room for 10 bytes, and a length of 11 is refused. The view returned points into
    // the file data and lives no longer than it.
    if (offset > data_.size() || length > data_.size() - offset) {
      throw MoFormatError("gettext catalog: string outside the file");
    }
    return {reinterpret_cast<const char*>(data_.data() + offset), static_cast<size_t>(length)};
  }

 private:
  uint32_t ReadAt(size_t offset, bool big_endian) const {
    if (offset > data_.size() || data_.size() - offset < 4) {
      throw MoFormatError("gettext catalog: truncated");
    }
    const uint8_t* p = data_.data() + offset;
    // Building the word from single bytes works on any host byte order and needs no alignment.
    if (big_endian) return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }

  std::span<const uint8_t> data_;
  bool big_endian_ = false;
};

// Splits at NUL bytes, so "a\0b" gives "a" and "b". Empty text still gives one empty form;
// Singular and Plural rely on there being at least one.
std::vector<std::string> SplitForms(std::string_view text) {
  std::vector<std::string> forms;
  for (;;) {
    const size_t end = text.find('\0');
    forms.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return forms;
    text.remove_prefix(end + 1);
  }
}

// The name must open the line, match in case and include its colon. What follows is returned
// untrimmed, as a view into the header.
std::string_view HeaderField(std::string_view header, std::string_view name) {
  size_t start = 0;
  while (start < header.size()) {
    size_t end = header.find('\n', start);
    if (end == std::string_view::npos) end = header.size();
    std::string_view line = header.substr(start, end - start);
    if (line.starts_with(name)) return line.substr(name.size());
    start = end + 1;
  }
  return {};
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The value of "name=value" among the ";"-separated parts of a Plural-Forms field, or empty.
std::string_view PluralFormsPart(std::string_view field, std::string_view name) {
  while (!field.empty()) {
    const size_t end = field.find(';');
    std::string_view part = Trim(field.substr(0, end));
    field = end == std::string_view::npos ? std::string_view() : field.substr(end + 1);
    // For "nplurals=2; plural=n != 1;" and the name "plural", the first part is skipped because it
    // starts with another letter, and the second gives "n != 1".
    if (!part.starts_with(name)) continue;
    part = Trim(part.substr(name.size()));
    // A longer name that merely begins with the wanted one has no equals sign here and is passed
    // over. Only the first sign is removed, so "plural=n==1" gives "n==1".
    if (part.starts_with('=')) return Trim(part.substr(1));
  }
  return {};
}

}  // namespace

MoCatalog MoCatalog::Parse(std::span<const uint8_t> data) {
  const TableReader reader(data);
  // The upper 16 bits hold the major revision; 0 and 1 are accepted with any minor revision.
  const uint32_t major_revision = reader.Word(4) >> 16;
  if (major_revision > 1) throw MoFormatError("gettext catalog: unsupported revision");
  const uint64_t count = reader.Word(8);
  const uint64_t originals = reader.Word(12);
  const uint64_t translations = reader.Word(16);
  for (uint64_t table : {originals, translations}) {
    // A table entry is 8 bytes, a length and an offset. A table at offset 28 of a 100-byte file
    // can hold (100 - 28) / 8 = 9 entries, so a larger count is refused before the loop starts.
    if (table > data.size() || count > (data.size() - table) / 8) {
      throw MoFormatError("gettext catalog: string table outside the file");
    }
  }
  MoCatalog catalog;
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view original = reader.String(static_cast<size_t>(originals + i * 8));
    std::string_view translation = reader.String(static_cast<size_t>(translations + i * 8));
    // A plural entry's original is "singular\0plural"; the lookup key is the singular.
    std::string key(original.substr(0, original.find('\0')));
    // When a key occurs twice, the first entry stays.
    catalog.translations_.try_emplace(std::move(key), SplitForms(translation));
  }
  catalog.ReadHeader();
  return catalog;
}

void MoCatalog::ReadHeader() {
  const auto* header = Find("");
  if (!header) return;
  std::string_view field = HeaderField(header->front(), "Plural-Forms:");
  std::string_view count_text = PluralFormsPart(field, "nplurals");
  std::string_view rule_text = PluralFormsPart(field, "plural");
  size_t count = 0;
  auto [end, error] = std::from_chars(count_text.data(), count_text.data() + count_text.size(), count);
  // The whole text must be a number above zero: "2x", "0" or a missing field leaves the default
  // rule and count in place.
  if (error != std::errc() || end != count_text.data() + count_text.size() || count == 0) return;
  try {
    // Parse may throw, so it runs before either member changes; rule and count are replaced
    // together or not at all.
    plural_rule_ = MoPluralExpression::Parse(rule_text);
    plural_count_ = count;
  } catch (const PluralExpressionError&) {
    // gettext itself falls back to the Germanic rule for an unusable header.
  }
}

const std::vector<std::string>* MoCatalog::Find(std::string_view key) const {
  auto it = translations_.find(std::string(key));
  return it == translations_.end() ? nullptr : &it->second;
}

std::string MoCatalog::Singular(std::string key, std::string_view text) const {
  const auto* forms = Find(key);
  return forms ? forms->front() : std::string(text);
}

// The key holds only the singular, as Parse stored it; plural_text serves just as the fallback.
std::string MoCatalog::Plural(std::string key, std::string_view text, std::string_view plural_text,
                              int64_t n) const {
  const auto* forms = Find(key);
  if (!forms) return std::string(n == 1 ? text : plural_text);
  uint64_t index = plural_rule_.Evaluate(static_cast<uint64_t>(n));
  // The rule's result must fit both the header's count and the forms this entry really has. A
  // result of 2 with two forms falls back to form 0.
  if (index >= plural_count_ || index >= forms->size()) index = 0;
  return (*forms)[static_cast<size_t>(index)];
}

std::string MoCatalog::GetString(std::string_view text) const { return Singular(std::string(text), text); }

std::string MoCatalog::GetPluralString(std::string_view text, std::string_view plural_text, int64_t n) const {
  return Plural(std::string(text), text, plural_text, n);
}

std::string MoCatalog::GetParticularString(std::string_view context, std::string_view text) const {
  // Context "menu" and text "Open" are looked up as "menu\x04Open", while the fallback stays the
  // plain text.
  return Singular(std::string(context) + kContextSeparator + std::string(text), text);
}

std::string MoCatalog::GetParticularPluralString(std::string_view context, std::string_view text,
                                                 std::string_view plural_text, int64_t n) const {
  return Plural(std::string(context) + kContextSeparator + std::string(text), text, plural_text, n);
}

}  // namespace base
