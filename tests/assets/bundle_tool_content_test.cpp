// test-labels: threads
// Content built by halcyra-bundle opens through the bundle cache, from the package and after a download.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/asset_bundle_loader.h"
#include "assets/asset_cache.h"
#include "assets/bundle_download_scheduler.h"
#include "assets/bundle_load_task.h"
#include "base/host_config.h"
#include "cache_test_support.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/core/engine.h"
#include "foundation/streaming_assets_package.h"
#include "foundation/streaming_assets_packer.h"
#include "peers/http_test_server.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using cache_test::WaitUntil;
using testing_support::TempDir;

// Returns the result of the command, 0 on success, and fills output so that a failed build can
// show what the tool printed.
int RunBundleTool(const std::string& arguments, std::string& output) {
  return testing_support::RunCommand(std::string(HALCYRA_BUNDLE_TOOL) + " " + arguments, output);
}

// Each test builds its own content with the real tool and opens it through the package reader, so
// a mismatch in file names, hashes or format between the two shows up here.
class BundleToolContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::HostConfig::Current().Clear();
    // The two folders under bundles become the two bundles the tests count; the scene lies outside
    // them and adds none.
    dir_.Write("src/bundles/UI/Login/title.txt", "Welcome");
    dir_.Write("src/bundles/Scripts/main.lua", "print('hi')");
    dir_.Write("src/scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    std::string output;
    // The paths are quoted because the command is a single string and a temporary folder may
    // contain spaces.
    ASSERT_EQ(
        RunBundleTool("build '" + (dir_ / "src").string() + "' '" + (dir_ / "out").string() + "'", output), 0)
        << output;
    fs::path package = dir_ / "out/StreamingAssets";
    // The packed-file index, for a tool that leaves it out of its package folder.
    if (!fs::exists(package / "StreamAssetsFile.txt")) Halcyra::StreamingAssetsPacker::Pack(package, {});
    package_ = std::make_shared<Halcyra::StreamingAssetsPackage>(
        Halcyra::StreamingAssetsPackage::Open((dir_ / "out/StreamingAssets").string()));
  }
  // Open bundles are registered for the whole process, so one left open would still hold its name
  // when the next test opens the same content.
  void TearDown() override { engine::AssetBundle::UnloadAllAssetBundles(true); }

  // Bundle names and hashes as the built manifest lists them.
  std::vector<std::pair<std::string, std::string>> ManifestBundles(Halcyra::AssetCache& cache) {
    std::vector<std::pair<std::string, std::string>> bundles;
    auto manifestBundle = cache.LoadFromFile("AssetBundle");
    if (!manifestBundle) return bundles;
    auto manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    if (!manifest) return bundles;
    for (const std::string& name : manifest->GetAllAssetBundles())
      bundles.emplace_back(name, manifest->GetAssetBundleHash(name));
    // Closes the manifest bundle but leaves the objects loaded from it alive, so its name is free
    // for the next open.
    manifestBundle->Unload(false);
    return bundles;
  }

  TempDir dir_;
  std::shared_ptr<const Halcyra::StreamingAssetsPackage> package_;
};

TEST_F(BundleToolContentTest, PackedBundlesOpenUnderTheirManifestHash) {
  // Nothing has been downloaded into the persistent folder, so a hit for a name and hash must come
  // from the package.
  Halcyra::AssetCache cache((dir_ / "persistent").string(), package_);
  auto bundles = ManifestBundles(cache);
  ASSERT_EQ(bundles.size(), 2u);
  for (const auto& [name, hash] : bundles) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(cache.IsCached(name, hash));
    auto bundle = cache.LoadFromFile(name, hash, false);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), name);
  }
}

// The packed files are served byte for byte under their plain names. The download passes only if
// the hash in the manifest is the md5 of the file itself.
TEST_F(BundleToolContentTest, ABuiltBundleServedForDownloadPassesTheMd5Check) {
  // This cache serves to find the packed files; the downloads go to a separate one.
  Halcyra::AssetCache packed((dir_ / "unused").string(), package_);
  auto bundles = ManifestBundles(packed);
  ASSERT_FALSE(bundles.empty());
  testing_peers::HttpTestServer server;
  for (const auto& [name, hash] : bundles) {
    bool inCache = true;
    server.Route("/cdn/" + name,
                 testing_peers::HttpRoute::Text(TempDir::Read(packed.ResolvePath(name, hash, inCache))));
  }

  // Without a package the cache has nothing to fall back on, so each bundle must really come from
  // the server.
  Halcyra::AssetCache cache((dir_ / "persistent").string(), nullptr);
  Halcyra::BundleDownloadScheduler scheduler;
  Halcyra::AssetBundleLoader loader(cache, scheduler);
  // The address is static and shared by the whole process, which is why it is cleared at the end
  // of the test.
  Halcyra::BundleLoadTask::SetDownloadingURL(server.Url("/cdn"));
  for (const auto& [name, hash] : bundles) {
    SCOPED_TRACE(name);
    auto wait = loader.DownloadOrLoad(name, hash);
    // The loader and the engine are both stepped on every pass, because the transfer and the
    // opening of the bundle advance separately.
    ASSERT_TRUE(WaitUntil([&] {
      loader.Update();
      engine::Engine::Instance().Step(1.0 / 60.0);
      return !wait->keepWaiting();
    }));
    EXPECT_EQ(wait->Error(), std::nullopt);
    ASSERT_NE(wait->AssetBundle(), nullptr);
    EXPECT_EQ(wait->AssetBundle()->name(), name);
    // The file must also remain in the cache under its name and hash, where a later load would
    // look for it.
    EXPECT_TRUE(fs::exists(fs::path(cache.CachedPath(name, hash))));
  }
  Halcyra::BundleLoadTask::SetDownloadingURL("");
}

}  // namespace
