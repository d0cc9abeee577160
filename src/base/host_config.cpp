/*
 * Keeps the settings as one JSON object and walks it by dotted key, one part per level. Both load
 * methods go through ParseObject and replace the object only once it returns, so a failed load
 * leaves the former settings in place. Writes pass from SetAssignment to Set to SetJson, which
 * creates the sections it needs; reads go through Find, which creates nothing. No method locks, so
 * a write must not overlap other use of the same object.
 */
#include "base/host_config.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace base {

namespace {

nlohmann::json ParseObject(std::string_view text, const std::string& origin) {
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error("bad host settings in " + origin + ": " + error.what());
  }
  // Valid JSON may also be a number or an array, but the key walk needs named members from the
  // root down.
  if (!parsed.is_object()) throw std::runtime_error("bad host settings in " + origin + ": not a JSON object");
  return parsed;
}

}  // namespace

HostConfig& HostConfig::Current() {
  static HostConfig config;
  return config;
}

void HostConfig::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read host settings " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  values_ = ParseObject(text.str(), path.string());
}

void HostConfig::LoadText(std::string_view json_text) { values_ = ParseObject(json_text, "text"); }

void HostConfig::Clear() { values_ = nlohmann::json::object(); }

void HostConfig::Set(std::string_view dotted_key, std::string_view value) {
  // Without exceptions a failed parse gives a discarded value, so 8080 is stored as a number and
  // example as a string. Text that should stay a string although it reads as JSON needs its own
  // quotes.
  nlohmann::json parsed = nlohmann::json::parse(value, nullptr, /*allow_exceptions=*/false);
  SetJson(dotted_key, parsed.is_discarded() ? nlohmann::json(std::string(value)) : parsed);
}

void HostConfig::SetJson(std::string_view dotted_key, nlohmann::json value) {
  if (dotted_key.empty()) throw std::invalid_argument("empty host setting key");
  nlohmann::json* node = &values_;
  size_t start = 0;
  while (true) {
    size_t dot = dotted_key.find('.', start);
    std::string part(dotted_key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (part.empty()) throw std::invalid_argument("bad host setting key: " + std::string(dotted_key));
    if (dot == std::string_view::npos) {
      (*node)[part] = std::move(value);
      return;
    }
    nlohmann::json& child = (*node)[part];
    // Indexing a missing member has just created it as null, and this turns it into a section. A
    // plain value in the way is lost: setting "a.b" while "a" is 5 replaces the 5 with an object.
    if (!child.is_object()) child = nlohmann::json::object();
    node = &child;
    start = dot + 1;
  }
}

void HostConfig::SetAssignment(std::string_view assignment) {
  size_t equals = assignment.find('=');
  // The first equals sign splits, so "a=b=c" sets "a" to "b=c".
  if (equals == std::string_view::npos || equals == 0) {
    throw std::invalid_argument("a setting is key=value, not \"" + std::string(assignment) + "\"");
  }
  Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

// The result points into values_, so use it before the next load, set or clear.
const nlohmann::json* HostConfig::Find(std::string_view dotted_key) const {
  const nlohmann::json* node = &values_;
  size_t start = 0;
  while (true) {
    size_t dot = dotted_key.find('.', start);
    std::string part(dotted_key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    // A key that goes on below a plain value or an array counts as absent; array elements cannot
    // be addressed.
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    if (dot == std::string_view::npos) return &*it;
    node = &*it;
    start = dot + 1;
  }
}

bool HostConfig::Has(std::string_view dotted_key) const { return Find(dotted_key) != nullptr; }

int64_t HostConfig::GetInt(std::string_view dotted_key, int64_t default_value) const {
  const nlohmann::json* value = Find(dotted_key);
  if (value == nullptr || !value->is_number()) return default_value;
  // A fraction is cut towards zero, so 2.9 reads as 2. A number held as a string has already given
  // the default.
  return value->is_number_integer() ? value->get<int64_t>() : static_cast<int64_t>(value->get<double>());
}

double HostConfig::GetNumber(std::string_view dotted_key, double default_value) const {
  const nlohmann::json* value = Find(dotted_key);
  return value != nullptr && value->is_number() ? value->get<double>() : default_value;
}

bool HostConfig::GetBool(std::string_view dotted_key, bool default_value) const {
  const nlohmann::json* value = Find(dotted_key);
  return value != nullptr && value->is_boolean() ? value->get<bool>() : default_value;
}

std::string HostConfig::GetString(std::string_view dotted_key, std::string_view default_value) const {
  const nlohmann::json* value = Find(dotted_key);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(default_value);
}

nlohmann::json HostConfig::Get(std::string_view dotted_key) const {
  const nlohmann::json* value = Find(dotted_key);
  // Returns a copy, which later changes do not touch. A stored null looks the same as an absent
  // key here; Has tells them apart.
  return value != nullptr ? *value : nlohmann::json();
}

}  // namespace base
