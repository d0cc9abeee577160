#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace base {

// The host's settings: the keys of a content folder's host.json, read once into one object with a
// section per layer or subsystem ("web.connectTimeoutSeconds"). Each reader passes its key's default
// beside the key, so the defaults live in the code that uses them. Tests set values directly.
class HostConfig {
 public:
  // The configuration the running host uses.
  static HostConfig& Current();

  // Replaces every value with the JSON object in the file; throws std::runtime_error on a bad file.
  void LoadFile(const std::filesystem::path& path);
  // Replaces every value with the given JSON object text; throws std::runtime_error on bad text.
  void LoadText(std::string_view json_text);
  void Clear();

  // Sets one dotted key. The value is read as JSON when it parses (numbers, true, false, null,
  // arrays, objects) and kept as a string otherwise, so "--set net.host=example" needs no quotes.
  void Set(std::string_view dotted_key, std::string_view value);
  void SetJson(std::string_view dotted_key, nlohmann::json value);
  // Parses "key=value" as given on the command line; throws std::invalid_argument without "=".
  void SetAssignment(std::string_view assignment);

  bool Has(std::string_view dotted_key) const;
  int64_t GetInt(std::string_view dotted_key, int64_t default_value) const;
  double GetNumber(std::string_view dotted_key, double default_value) const;
  bool GetBool(std::string_view dotted_key, bool default_value) const;
  std::string GetString(std::string_view dotted_key, std::string_view default_value) const;
  // The value at the key, or null when absent.
  nlohmann::json Get(std::string_view dotted_key) const;

 private:
  const nlohmann::json* Find(std::string_view dotted_key) const;

  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace base
