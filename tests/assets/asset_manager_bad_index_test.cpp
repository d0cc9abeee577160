// test-labels: threads
// The asset manager over a package folder whose packed-file index is malformed: the fault is reported
// once, and only what needs the package fails, as a text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/asset_manager.h"
#include "base/host_config.h"
#include "engine/core/console.h"
#include "foundation/foundation_fixture.h"
#include "support/temp_dir.h"

namespace {

using Halcyra::AssetManager;

// The manager is tested against a real but damaged package folder next to a sound persistent
// folder, so a failure can be traced to the index alone.
class AssetManagerBadIndexTest : public foundation_testing::FoundationTest {
 protected:
  // The folders and both paths are in place before the base SetUp runs, so whatever it starts
  // already sees the malformed index.
  void SetUp() override {
    folders.Write("package/StreamAssetsFile.txt", "{not json");
    folders.Write("package/AssetBundle/AssetBundle", "the manifest bundle, unreachable without an index");
    folders.Write("persistent/AssetCache/version.txt", "7");
    base::HostConfig::Current().Set("application.streamingAssetsPath", (folders / "package").string());
    base::HostConfig::Current().Set("application.persistentDataPath", (folders / "persistent").string());
    FoundationTest::SetUp();
  }
  // The base is torn down while the paths are still configured; clearing them afterwards keeps
  // later tests from inheriting folders that are gone.
  void TearDown() override {
    FoundationTest::TearDown();
    base::HostConfig::Current().Clear();
  }

  testing_support::TempDir folders;
};

TEST_F(AssetManagerBadIndexTest, ReportsTheIndexOnceAndServesTheCache) {
  EXPECT_EQ(AssetManager::LoadVersion(), "7");
  EXPECT_FALSE(AssetManager::HasManifest());
  EXPECT_EQ(AssetManager::LoadLocalManifest("AssetBundle"), nullptr) << "the packed manifest is not found";
  ASSERT_FALSE(log->items().empty());
  EXPECT_EQ(log->items().back().Message, "Can not load local manifest: AssetBundle");

  // LoadVersion, HasManifest and LoadLocalManifest have run by now. Counting the errors that name
  // the index file shows that a second call meeting the fault does not report it again.
  int reports = 0;
  for (const std::string& error : console->messages(engine::LogType::Error)) {
    if (error.find("StreamAssetsFile.txt") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 1);
}

}  // namespace
