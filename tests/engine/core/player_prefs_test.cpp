/*
 * Checks saved preferences at two levels. PlayerPrefsStore keeps values in memory for one given
 * path, touches the disk in Load and Save, and throws PlayerPrefsError when either fails. The
 * static PlayerPrefs finds its folder through the host configuration and recovers from a corrupt
 * file instead of throwing. TempDir gives each test its own folder.
 */
#include "engine/core/player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/host_config.h"
#include "support/temp_dir.h"

namespace {

using engine::PlayerPrefs;
using engine::PlayerPrefsError;
using engine::PlayerPrefsStore;
using testing_support::TempDir;

TEST(PlayerPrefsStore, ValuesSurviveARestart) {
  TempDir dir;
  {
    // Neither the folder nor the file exists yet: Load must accept that as an empty store, and
    // Save must create the folder.
    PlayerPrefsStore store(dir / "nested/prefs.json");
    store.Load();
    store.SetInt("NewInterfaceActive", 1);
    store.SetFloat("volume", 0.75f);
    // JSON has no number for infinity, so it needs a form of its own in the file to come back as a
    // float.
    store.SetFloat("odd", std::numeric_limits<float>::infinity());
    store.SetString("name", "Ærin \"the\" bold\n");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    store.SetString("bad", "a\xff" "b");
    store.Save();
  }
  PlayerPrefsStore restarted(dir / "nested/prefs.json");
  restarted.Load();
  EXPECT_EQ(restarted.GetInt("NewInterfaceActive"), 1);
  EXPECT_EQ(restarted.GetFloat("volume"), 0.75f);
  EXPECT_TRUE(std::isinf(restarted.GetFloat("odd")));
  EXPECT_EQ(restarted.GetString("name"), "Ærin \"the\" bold\n");
  EXPECT_EQ(restarted.GetString("bad"), "a\xEF\xBF\xBD" "b") << "a malformed byte becomes U+FFFD";
}

TEST(PlayerPrefsStore, KeysHoldOneTypeAndReadOtherTypesAsTheDefault) {
  TempDir dir;
  PlayerPrefsStore store(dir / "prefs.json");
  store.SetInt("k", 5);
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
  // Setting a key under another type replaces the old entry, so the integer 5 is gone and GetInt
  // falls back to its default.
  store.SetString("k", "text");
  EXPECT_EQ(store.GetInt("k", 9), 9);
  EXPECT_TRUE(store.HasKey("k"));
  store.DeleteKey("k");
  store.DeleteKey("never there");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetInt("k"), 0);
  store.SetInt("a", 1);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
}

TEST(PlayerPrefsStore, CorruptFilesGiveAClearErrorAndKeepTheValues) {
  // The texts fail at different depths: broken JSON, a wrong top level, a foreign format or
  // version, then single values, such as 4294967296, which is 2^32 and does not fit an int, or a
  // fraction given as an int.
  const char* corrupt[] = {
      "",
      "{\"format\": \"halcyra-prefs\", \"version\": 1, \"values\": {\"a\": {\"int\": 1}",
      "[1, 2]",
      "{\"format\": \"other\", \"version\": 1, \"values\": {}}",
      "{\"format\": \"halcyra-prefs\", \"version\": 7, \"values\": {}}",
      "{\"format\": \"halcyra-prefs\", \"version\": 1, \"values\": {\"a\": {\"int\": 4294967296}}}",
      "{\"format\": \"halcyra-prefs\", \"version\": 1, \"values\": {\"a\": {\"int\": 1.5}}}",
      "{\"format\": \"halcyra-prefs\", \"version\": 1, \"values\": {\"a\": {\"colour\": 1}}}",
      "{\"format\": \"halcyra-prefs\", \"version\": 1, \"values\": {\"a\": {\"string\": 3}}}",
  };
  for (const char* text : corrupt) {
    TempDir dir;
    PlayerPrefsStore store(dir.Write("prefs.json", text));
    // Set before Load so that a load which stores entries while still parsing, or clears them
    // first, would be noticed below.
    store.SetInt("kept", 3);
    try {
      store.Load();
      // Reached only if Load did not throw; ADD_FAILURE records that and lets the remaining texts
      // run.
      ADD_FAILURE() << "loaded: " << text;
    } catch (const PlayerPrefsError& error) {
      EXPECT_NE(std::string(error.what()).find("prefs.json"), std::string::npos) << error.what();
    }
    EXPECT_EQ(store.GetInt("kept"), 3) << "a failed load leaves the values as they were";
  }
}

TEST(PlayerPrefsStore, AFailedSaveIsAClearError) {
  TempDir dir;
  // The parent of the target path is an ordinary file, so no folder can be made there and Save has
  // to fail.
  PlayerPrefsStore store(dir.Write("blocker", "a file, not a folder") / "prefs.json");
  store.SetInt("a", 1);
  try {
    store.Save();
    ADD_FAILURE() << "saved below a file";
  } catch (const PlayerPrefsError& error) {
    EXPECT_NE(std::string(error.what()).find("blocker/prefs.json"), std::string::npos) << error.what();
  }
  EXPECT_EQ(TempDir::Read(dir / "blocker"), "a file, not a folder");
}

TEST(PlayerPrefs, UsesThePersistentDataFolderAndSetsACorruptFileAside) {
  TempDir dir;
  // The folder is set before Reload so that the static store picks up this path and not the one
  // used earlier.
  base::HostConfig::Current().Set("application.persistentDataPath", dir.path().string());
  PlayerPrefs::Reload();
  PlayerPrefs::SetString("user", "ada");
  PlayerPrefs::Save();
  // Reloading drops the values in memory, so what is read next must have come from the file.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString("user"), "ada");

  dir.Write("prefs.json", "{ not json");
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("user"));
  EXPECT_EQ(TempDir::Read(dir / "prefs.json.corrupt"), "{ not json") << "the corrupt file is kept";
  PlayerPrefs::SetInt("fresh", 2);
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2);
  // The static store outlives the test; clearing the setting first keeps this last Reload from
  // going back to the temporary folder.
  base::HostConfig::Current().Clear();
  PlayerPrefs::Reload();
}

}  // namespace
