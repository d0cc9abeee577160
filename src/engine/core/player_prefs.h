#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A settings store file that cannot be read or does not hold a store.
class PlayerPrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keys with an int, float or string value each, kept in one file. Texts are UTF-8; malformed
// sequences become U+FFFD on the way in, as the platform's strings do. Reading a key as another type
// than it holds gives the default.
class PlayerPrefsStore {
 public:
  explicit PlayerPrefsStore(std::filesystem::path file);

  // Replaces the values with those in the file; a missing file is an empty store. Throws
  // PlayerPrefsError naming the file when it cannot be read or is corrupt, leaving the values as they were.
  void Load();
  // Writes the values atomically (temporary file in the same folder, synced, renamed over the file),
  // creating the folder. Throws PlayerPrefsError when that fails; the old file then stays as it was.
  void Save() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  int GetInt(std::string_view key, int default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = "") const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
};

// The game's settings store: the file "prefs.json" in the persistent data folder, read on first use.
// A corrupt file is reported on the console, moved aside to "prefs.json.corrupt" so nothing is lost,
// and the game starts from an empty store. Nothing reaches the disk until Save (the host also saves
// when it shuts down).
class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.json";

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int default_value = 0);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static std::string GetString(std::string_view key, std::string_view default_value = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the store; a failure is reported on the console and the values stay in memory.
  static void Save();
  // Drops the values in memory, unsaved ones included; the next call reads the file again from the
  // persistent data folder of that moment (a restart, or a test that moved the folder).
  static void Reload();
};

}  // namespace engine
