/*
 * Parses bundle manifests from JSON text and checks what they answer about names, variants,
 * dependencies and hashes. One sample text serves both the direct parse and a manifest loaded as
 * an asset out of a bundle, which must stay usable after that bundle is unloaded. Malformed texts
 * must give no manifest and an error message.
 */
#include "engine/assets/asset_bundle_manifest.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_writer.h"
#include "support/temp_dir.h"

namespace {

using engine::AssetBundleManifest;

// The last three bundles leave out "dependencies", which reads as none. Both variants are also
// listed as bundles, as the parser demands.
const char kManifest[] = R"({
  "bundles": [
    {"name": "scenes/game", "hash": "0123456789abcdef0123456789abcdef", "dependencies": ["ui/common", "fonts"]},
    {"name": "ui/common", "hash": "fedcba9876543210fedcba9876543210", "dependencies": ["fonts"]},
    {"name": "fonts", "hash": "00000000000000000000000000000001"},
    {"name": "tex.sd", "hash": "aa"}, {"name": "tex.hd", "hash": "bb"}
  ],
  "variants": ["tex.sd", "tex.hd"]
})";

TEST(AssetBundleManifest, AnswersBundlesVariantsDependenciesAndHashes) {
  std::string error;
  std::shared_ptr<AssetBundleManifest> manifest = AssetBundleManifest::Parse(kManifest, &error);
  ASSERT_TRUE(manifest) << error;
  EXPECT_EQ(manifest->GetAllAssetBundles(),
            (std::vector<std::string>{"scenes/game", "ui/common", "fonts", "tex.sd", "tex.hd"}));
  EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"tex.sd", "tex.hd"}));
  EXPECT_EQ(manifest->GetAllDependencies("scenes/game"), (std::vector<std::string>{"ui/common", "fonts"}));
  EXPECT_TRUE(manifest->GetAllDependencies("fonts").empty());
  // An unknown bundle gives the same empty list as one without dependencies, so the list cannot
  // tell the two apart.
  EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
  EXPECT_EQ(manifest->GetAssetBundleHash("ui/common"), "fedcba9876543210fedcba9876543210");
  EXPECT_EQ(manifest->GetAssetBundleHash("Ui/Common"), "") << "names are exact";

  // Writing a manifest and parsing it again must lose nothing, so the two JSON forms are compared.
  std::shared_ptr<AssetBundleManifest> again = AssetBundleManifest::Parse(manifest->ToJson().dump(), &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->ToJson(), manifest->ToJson());
}

TEST(AssetBundleManifest, RefusesTextThatIsNoManifest) {
  // In order: empty text, an array at the top, no bundles, a bundle without a hash, a name used
  // twice, a dependency that is no string, and a variant that names no listed bundle.
  const char* bad[] = {
      "", "[1]", R"({"variants": []})", R"({"bundles": [{"name": "a"}]})",
      R"({"bundles": [{"name": "a", "hash": "x"}, {"name": "a", "hash": "y"}]})",
      R"({"bundles": [{"name": "a", "hash": "x", "dependencies": [3]}]})",
      R"({"bundles": [{"name": "a", "hash": "x"}], "variants": ["b.hd"]})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(AssetBundleManifest::Parse(text, &error)) << text;
    EXPECT_NE(error.find("not a bundle manifest"), std::string::npos);
  }
}

TEST(AssetBundleManifest, LoadsFromTheHashlessManifestBundle) {
  testing_support::TempDir dir;
  engine::BundleWriter writer("AssetBundle");
  writer.AddAsset("AssetBundleManifest", "AssetBundleManifest", kManifest);
  auto bundle = engine::AssetBundle::LoadFromFile(dir.Write("AssetBundle/AssetBundle", writer.Build()));
  ASSERT_TRUE(bundle);
  auto manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  // Unloading with false leaves the loaded manifest alive.
  bundle->Unload(false);
  EXPECT_EQ(manifest->GetAllDependencies("ui/common"), std::vector<std::string>{"fonts"})
      << "the manifest outlives its bundle";
}

}  // namespace
