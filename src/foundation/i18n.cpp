/*
 * Looks up translated text in one process-wide catalog that the AddMO overloads fill and Reset
 * empties. Each lookup asks that catalog, or answers the source text when there is none. The
 * overloads with args run the plain lookup first and format its result, so the placeholders of the
 * translation are the ones filled.
 */
#include "foundation/i18n.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Halcyra {

// Returned by reference so that AddMO and Reset can replace the pointer itself; it starts null and
// is made on first use.
std::unique_ptr<base::MoCatalog>& I18N::catalog() {
  static std::unique_ptr<base::MoCatalog> current;
  return current;
}

void I18N::AddMO(const std::string& path) {
  // Binary mode keeps the catalog's bytes from being altered by newline conversion.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Could not open translation catalog: " + path);
  AddMO(file);
}

void I18N::AddMO(std::istream& stream) {
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  // Reaching the end of the stream is normal and does not set bad(); only a real read error stops
  // here, before the catalog is touched.
  if (stream.bad()) throw std::runtime_error("Could not read translation catalog");
  // Parse runs before the assignment, so if it throws, the previous catalog stays in place.
  catalog() = std::make_unique<base::MoCatalog>(base::MoCatalog::Parse(bytes));
}

void I18N::AddMO(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  catalog() = std::make_unique<base::MoCatalog>(base::MoCatalog::Parse(bytes));
}

void I18N::Reset() { catalog().reset(); }

std::string I18N::GetString(std::string_view text) {
  return catalog() ? catalog()->GetString(text) : std::string(text);
}

std::string I18N::GetString(std::string_view text, Args args) { return base::Format(GetString(text), args); }

std::string I18N::GetPluralString(std::string_view text, std::string_view pluralText, int64_t n) {
  // Without a catalog n plays no part: even n = 5 answers the singular text.
  return catalog() ? catalog()->GetPluralString(text, pluralText, n) : std::string(text);
}

std::string I18N::GetPluralString(std::string_view text, std::string_view pluralText, int64_t n, Args args) {
  return base::Format(GetPluralString(text, pluralText, n), args);
}

std::string I18N::GetParticularString(std::string_view context, std::string_view text) {
  return catalog() ? catalog()->GetParticularString(context, text) : std::string(text);
}

std::string I18N::GetParticularString(std::string_view context, std::string_view text, Args args) {
  return base::Format(GetParticularString(context, text), args);
}

std::string I18N::GetParticularPluralString(std::string_view context, std::string_view text,
                                            std::string_view pluralText, int64_t n) {
  return catalog() ? catalog()->GetParticularPluralString(context, text, pluralText, n) : std::string(text);
}

std::string I18N::GetParticularPluralString(std::string_view context, std::string_view text,
                                            std::string_view pluralText, int64_t n, Args args) {
  return base::Format(GetParticularPluralString(context, text, pluralText, n), args);
}

}  // namespace Halcyra
