/*
 * Keeps typed settings in a map and stores them as one JSON file. The static PlayerPrefs calls
 * forward to a single shared PlayerPrefsStore, which is created and loaded on the first call that
 * needs it and lives until Reload drops it. Setters and deletes touch memory only; Save writes the
 * whole map. The store reports trouble by throwing PlayerPrefsError, which the static layer turns
 * into console errors.
 */
#include "engine/core/player_prefs.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/atomic_file.h"
#include "base/utf16.h"
#include "engine/core/application.h"
#include "engine/core/console.h"

namespace engine {

namespace {

// Load accepts only this format and version, so changing either makes existing files count as
// corrupt and be moved aside.
constexpr const char* kFormat = "halcyra-prefs";
constexpr int kVersion = 1;

// The round trip through UTF-16 replaces malformed bytes. Setters and lookups both apply it to
// keys, so a malformed key still finds its own entry, and Save never hands the JSON writer invalid
// UTF-8, on which it would throw.
std::string CleanText(std::string_view text) { return base::Utf16ToUtf8(base::Utf8ToUtf16(text)); }

// JSON has no literal for NaN or the infinities, and the library would write null, so they are
// stored as texts that FloatFromJson turns back.
nlohmann::json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

float FloatFromJson(const nlohmann::json& value, const std::string& key) {
  if (value.is_number()) return value.get<float>();
  if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (value == "Infinity") return std::numeric_limits<float>::infinity();
  if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
  throw std::invalid_argument("the float of \"" + key + "\" is not a number");
}

int IntFromJson(const nlohmann::json& value, const std::string& key) {
  if (!value.is_number_integer()) throw std::invalid_argument("the int of \"" + key + "\" is not an integer");
  // The parser holds non-negative integers as unsigned, so they are compared as such:
  // 18446744073709551615 read as int64_t would wrap to -1 and pass. A value like 3000000000 is
  // refused, not cut down to an int.
  bool in_range = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                             : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
  if (!in_range) throw std::invalid_argument("the int of \"" + key + "\" is out of range");
  return value.get<int>();
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PlayerPrefsError("cannot read the settings store " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw PlayerPrefsError("cannot read the settings store " + file.string());
  return text.str();
}

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : file_(std::move(file)) {}

void PlayerPrefsStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) {
    // The error code tells a file that is absent, which is a valid empty store, from one whose
    // state cannot be determined.
    if (error) throw PlayerPrefsError("cannot read the settings store " + file_.string() + ": " + error.message());
    values_.clear();
    return;
  }
  std::string text = ReadWholeFile(file_);
  // Filled apart from values_ and moved in only once every entry has passed, so a bad entry
  // halfway through changes nothing.
  std::map<std::string, Value, std::less<>> loaded;
  try {
    nlohmann::json document = nlohmann::json::parse(text);
    if (!document.is_object() || document.value("format", "") != kFormat) {
      throw std::invalid_argument("not a settings store");
    }
    if (document.value("version", 0) != kVersion) throw std::invalid_argument("unknown version");
    const nlohmann::json& values = document.at("values");
    if (!values.is_object()) throw std::invalid_argument("\"values\" is not an object");
    for (const auto& [key, entry] : values.items()) {
      // Each entry is an object with a single member whose name is the type, such as {"int": 5};
      // the tag keeps int 1 and float 1 apart after a reload.
      if (!entry.is_object() || entry.size() != 1) throw std::invalid_argument("bad entry \"" + key + "\"");
      if (entry.contains("int")) {
        loaded[key] = IntFromJson(entry["int"], key);
      } else if (entry.contains("float")) {
        loaded[key] = FloatFromJson(entry["float"], key);
      } else if (entry.contains("string") && entry["string"].is_string()) {
        loaded[key] = entry["string"].get<std::string>();
      } else {
        throw std::invalid_argument("bad entry \"" + key + "\"");
      }
    }
  } catch (const std::exception& problem) {
    // Parser errors, wrong JSON types and the checks above all end up as PlayerPrefsError, the one
    // type that Store() catches.
    throw PlayerPrefsError("the settings store " + file_.string() + " is corrupt: " + problem.what());
  }
  values_ = std::move(loaded);
}

void PlayerPrefsStore::Save() const {
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) {
      values[key] = {{"int", *number}};
    } else if (const float* real = std::get_if<float>(&value)) {
      values[key] = {{"float", FloatToJson(*real)}};
    } else {
      values[key] = {{"string", std::get<std::string>(value)}};
    }
  }
  nlohmann::json document = {{"format", kFormat}, {"version", kVersion}, {"values", std::move(values)}};
  try {
    std::filesystem::create_directories(file_.parent_path());
    base::WriteFileAtomically(file_, document.dump(1, '\t'));
  } catch (const std::exception& problem) {
    throw PlayerPrefsError("cannot save the settings store " + file_.string() + ": " + problem.what());
  }
}

template <typename T>
const T* PlayerPrefsStore::Find(std::string_view key) const {
  // Gives null both for a missing key and for a value of another type, which is why the getters
  // need just one test. The pointer refers into the map and holds only until that entry is changed
  // or removed.
  auto it = values_.find(CleanText(key));
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// Setting replaces the value together with its type: after SetInt and then SetFloat on one key,
// GetInt gives its default.
void PlayerPrefsStore::SetInt(std::string_view key, int value) { values_[CleanText(key)] = value; }

void PlayerPrefsStore::SetFloat(std::string_view key, float value) { values_[CleanText(key)] = value; }

void PlayerPrefsStore::SetString(std::string_view key, std::string_view value) {
  values_[CleanText(key)] = CleanText(value);
}

int PlayerPrefsStore::GetInt(std::string_view key, int default_value) const {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : default_value;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float default_value) const {
  const float* value = Find<float>(key);
  return value != nullptr ? *value : default_value;
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view default_value) const {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(default_value);
}

bool PlayerPrefsStore::HasKey(std::string_view key) const { return values_.contains(CleanText(key)); }

void PlayerPrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(CleanText(key));
  if (it != values_.end()) values_.erase(it);
}

void PlayerPrefsStore::DeleteAll() { values_.clear(); }

namespace {

// Null means that nothing is loaded. Kept apart from Store() so that Save and Reload can look at
// the pointer without causing a load.
std::unique_ptr<PlayerPrefsStore>& OpenStore() {
  static std::unique_ptr<PlayerPrefsStore> store;
  return store;
}

// A store that cannot be read is moved aside, so the game can go on and the next save cannot
// overwrite what is in it.
void SetAside(const std::filesystem::path& file, const std::string& problem) {
  std::filesystem::path aside = file;
  // += extends the file name itself, whereas / would add a path component. An earlier file of that
  // name is replaced by the rename.
  aside += ".corrupt";
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  Debug::LogError(problem + (error ? "; it could not be moved aside: " + error.message()
                                 : "; it was moved to " + aside.string() + " and the store starts empty"));
}

PlayerPrefsStore& Store() {
  std::unique_ptr<PlayerPrefsStore>& store = OpenStore();
  if (!store) {
    // The store is in place before Load runs, so after a failed read it stays, empty, and later
    // calls use it without trying the file again until Reload.
    store = std::make_unique<PlayerPrefsStore>(std::filesystem::path(Application::persistentDataPath()) /
                                               PlayerPrefs::kFileName);
    try {
      store->Load();
    } catch (const PlayerPrefsError& problem) {
      SetAside(store->file(), problem.what());
    }
  }
  return *store;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

int PlayerPrefs::GetInt(std::string_view key, int default_value) { return Store().GetInt(key, default_value); }

float PlayerPrefs::GetFloat(std::string_view key, float default_value) { return Store().GetFloat(key, default_value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view default_value) {
  return Store().GetString(key, default_value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

// Store() loads the file first if need be, which also leaves the store open, so a following Save
// does write the emptied values.
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

void PlayerPrefs::Save() {
  if (!OpenStore()) return;  // not read or changed since the last reload
  try {
    Store().Save();
  } catch (const PlayerPrefsError& problem) {
    // The message already names the file, as the store puts the path in every error it throws.
    Debug::LogError(problem.what());
  }
}

void PlayerPrefs::Reload() { OpenStore().reset(); }

}  // namespace engine
