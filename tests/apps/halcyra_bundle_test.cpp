/*
 * Runs the bundle tool as a separate process on small source trees and checks its exit code, its
 * output and the package it writes. A typical test writes sources into a temporary folder, builds
 * them into "out", then inspects the result through the manifest bundle, the bundle files on disk
 * or the tool's list command. The manifest gives each bundle's name, hash and dependencies, and
 * the tests tie these to files named after the bundle and its MD5. Failing builds are compared
 * with a snapshot of the earlier output, which must stay as it was.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/md5.h"
#include "engine/assets/bundle_archive.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

struct ToolRun {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

// The exit code stays at its initial -1 only until RunCommand returns; the output is filled
// through the reference passed to it.
ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  run.exit_code = testing_support::RunCommand(std::string(HALCYRA_BUNDLE_TOOL) + " " + arguments, run.output);
  return run;
}

// Puts the path in single quotes for the shell, which is enough for paths that contain no single
// quote themselves.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Takes the contents of the objects array without its brackets, so an empty string gives a valid
// scene with no objects.
std::string SceneWith(const std::string& objects) {
  return R"({"format": "halcyra-scene", "version": 1, "objects": [)" + objects + "]}";
}

// Takes one complete JSON object, braces included, unlike SceneWith, which adds the brackets
// itself.
std::string TemplateWith(const std::string& object) {
  return R"({"format": "halcyra-template", "version": 1, "object": )" + object + "}";
}

// Gives the JSON form by which a field points at an asset of a bundle. The build resolves both
// names, and such references are one source of the dependencies in the manifest.
std::string AssetRef(const std::string& bundle, const std::string& asset) {
  return R"({"$bundle": ")" + bundle + R"(", "$asset": ")" + asset + R"("})";
}

// Every file below a folder with its bytes, to see that a failed build changed nothing.
std::vector<std::pair<std::string, std::string>> Snapshot(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.emplace_back(entry.path().string(), TempDir::Read(entry.path()));
  }
  // Directory iteration has no specified order, so the pairs are sorted to let two snapshots be
  // compared directly.
  std::sort(files.begin(), files.end());
  return files;
}

// Lists only the direct children, folders included, in sorted order. Tests use it on the temporary
// folder to see that a build leaves nothing next to "src" and "out".
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The single bundle file of a bundle name in a built package: "AssetBundle/<name>-<md5>".
fs::path BundleFile(const fs::path& out, const std::string& name) {
  fs::path base = out / "StreamingAssets" / "AssetBundle" / name;
  for (const auto& entry : fs::directory_iterator(base.parent_path())) {
    std::string file = entry.path().filename().string();
    // The name must be the base name, a dash and 32 characters of MD5, which is where the 33 comes
    // from: a file for "ui/login" starts with "login-" and is 5 + 33 = 38 characters long. The
    // length check keeps out a bundle whose longer name merely starts with "login-".
    if (file.rfind(base.filename().string() + "-", 0) == 0 &&
        file.size() == base.filename().string().size() + 33) {
      return entry.path();
    }
  }
  // An empty path means that no file matched. A missing parent folder does not get this far,
  // because directory_iterator throws for it.
  return {};
}

// Returns a null JSON value when the manifest bundle cannot be opened or has no manifest entry, so
// a caller can test is_object() before indexing. Text that is not JSON makes parse throw instead.
nlohmann::json ReadManifest(const fs::path& out) {
  std::string error;
  auto archive = engine::BundleArchive::OpenFile(out / "StreamingAssets/AssetBundle/AssetBundle", 0, &error);
  if (!archive) return nullptr;
  const engine::BundleAssetEntry* entry =
      archive->FindAsset("AssetBundleManifest", [](std::string_view) { return true; });
  if (entry == nullptr) return nullptr;
  return nlohmann::json::parse(*archive->ReadEntry(entry->payload, &error));
}

// Gives each test its own temporary folder with fixed places for sources and output. Neither "src"
// nor "out" exists until a test writes into it or a build creates it, which the missing-source
// test relies on.
class HalcyraBundleBuild : public ::testing::Test {
 protected:
  fs::path src() const { return dir_ / "src"; }
  fs::path out() const { return dir_ / "out"; }
  ToolRun Build() const { return RunTool("build " + Quoted(src()) + " " + Quoted(out())); }

  // Writes a tree that touches each kind of source used here: templates, a texture, text, scripts,
  // a bundled scene, a boot scene, streamed files and host settings. The references form a chain,
  // ui/login to ui/common to art, so that indirect dependencies show up. Folder names mix upper
  // and lower case on purpose for the naming tests, so changing a case here changes what those
  // tests cover.
  void WriteSources() const {
    dir_.Write("src/bundles/UI/Login/Login.prefab",
               TemplateWith(R"({"id": 1, "name": "Login", "components": [{"type": "Demo.View", "fields": {
                   "icon": )" +
                            AssetRef("ui/common", "logo") + R"(, "self": {"$object": 1}}}]})"));
    dir_.Write("src/bundles/UI/Login/Textures/Back.PNG", "png bytes");
    dir_.Write("src/bundles/UI/Common/logo.png", "logo bytes");
    dir_.Write("src/bundles/UI/Common/font.prefab",
               TemplateWith(R"({"name": "Font", "components": [{"type": "Demo.View", "fields": {"art": )" +
                            AssetRef("art", "x.txt") + "}}]}"));
    dir_.Write("src/bundles/Art/x.txt", "x");
    dir_.Write("src/bundles/Tex.HD/a.txt", "hd");
    dir_.Write("src/bundles/Tex.SD/a.txt", "sd");
    dir_.Write("src/bundles/Scripts/Lua/Net/Msg.lua.bytes", "return 1");
    dir_.Write("src/bundles/Scripts/main.lua", "require 'net'");
    dir_.Write("src/bundles/Scenes/Game/Game.scene", SceneWith(R"({"name": "Game"})"));
    // The dependency key "UI/Login" is written in mixed case but must apply to the bundle
    // ui/login. Declared dependencies add to those found through asset references.
    dir_.Write("src/bundles/bundles.json",
               R"({"variants": ["tex.hd", "tex.sd"], "dependencies": {"UI/Login": ["scripts", "tex.sd"]}})");
    dir_.Write("src/scenes/Boot.scene", SceneWith(R"({"name": "Boot", "components": [{"type": "Vesk.GameBoot",
        "fields": {"bundleName": "scenes/game", "sceneName": "Game"}}]})"));
    dir_.Write("src/streaming/HalcyraDeploy/agent/logo.png", "streamed logo");
    dir_.Write("src/streaming/ObbConfig.txt", "obb");
    dir_.Write("src/host.json", R"({"engine": {"frameRate": 40}})");
  }

  TempDir dir_;
};

TEST_F(HalcyraBundleBuild, WritesTheContentFolder) {
  WriteSources();
  ToolRun run = Build();
  ASSERT_EQ(run.exit_code, 0) << run.output;

  EXPECT_EQ(TempDir::Read(out() / "Scenes/Boot.scene"), TempDir::Read(src() / "scenes/Boot.scene"));
  EXPECT_EQ(TempDir::Read(out() / "host.json"), TempDir::Read(src() / "host.json"));
  EXPECT_EQ(TempDir::Read(out() / "StreamingAssets/HalcyraDeploy/agent/logo.png"), "streamed logo");
  EXPECT_EQ(TempDir::Read(out() / "StreamingAssets/ObbConfig.txt"), "obb");
  // One file for ui/common and one for ui/login, so the folder holds no extra files.
  EXPECT_EQ(Names(out() / "StreamingAssets/AssetBundle/ui").size(), 2u);

  nlohmann::json manifest = ReadManifest(out());
  // ReadManifest returns null on failure, and indexing below needs an object, so the test stops
  // here in that case.
  ASSERT_TRUE(manifest.is_object());
  std::vector<std::string> order;
  for (const auto& bundle : manifest["bundles"]) {
    order.push_back(bundle["name"]);
    fs::path file = BundleFile(out(), bundle["name"]);
    ASSERT_FALSE(file.empty()) << bundle["name"];
    // The hash links three things: the manifest entry, the suffix of the file name and the MD5 of
    // the file's bytes. For ui/login the file name is "login-" followed by the hash, since only
    // the last part of the bundle name is used.
    EXPECT_EQ(file.filename().string(), fs::path(bundle["name"].get<std::string>()).filename().string() +
                                            "-" + bundle["hash"].get<std::string>());
    EXPECT_EQ(base::Md5HexOfFile(file), bundle["hash"]);
  }
  // Bundles are listed in sorted order of their lower-cased names. The numeric indexes below
  // depend on it: 0 is art, 5 is ui/common and 6 is ui/login.
  EXPECT_EQ(order, (std::vector<std::string>{"art", "scenes/game", "scripts", "tex.hd", "tex.sd", "ui/common",
                                             "ui/login"}));
  EXPECT_EQ(manifest["variants"], nlohmann::json({"tex.hd", "tex.sd"}));
  // ui/login references ui/common (which references art) and declares scripts and tex.sd.
  EXPECT_EQ(manifest["bundles"][6]["dependencies"],
            nlohmann::json({"ui/common", "art", "scripts", "tex.sd"}));
  EXPECT_EQ(manifest["bundles"][5]["dependencies"], nlohmann::json({"art"}));
  // A bundle without dependencies has an empty array, which does not compare equal to null.
  EXPECT_EQ(manifest["bundles"][0]["dependencies"], nlohmann::json::array());
}

TEST_F(HalcyraBundleBuild, NamesBundlesAndAssetsByTheirLowerCasedPaths) {
  WriteSources();
  ASSERT_EQ(Build().exit_code, 0);
  ToolRun login = RunTool("list " + Quoted(BundleFile(out(), "ui/login")));
  EXPECT_EQ(login.exit_code, 0);
  // Asset names are lower-cased paths relative to the bundle folder, so Textures/Back.PNG becomes
  // textures/back.png, and the subfolder stays part of the name.
  EXPECT_EQ(login.output,
            "bundle ui/login\nasset login.prefab GameObject\nasset textures/back.png Texture2D\n");
  ToolRun scripts = RunTool("list " + Quoted(BundleFile(out(), "scripts")));
  EXPECT_EQ(scripts.output,
            "bundle scripts\nasset lua/net/msg.lua.bytes TextAsset\nasset main.lua TextAsset\n");
  ToolRun game = RunTool("list " + Quoted(BundleFile(out(), "scenes/game")));
  // A scene is listed by its name with the case kept, while the bundle holding it is lower-cased.
  EXPECT_EQ(game.output, "bundle scenes/game\nscene Game\n");
}

TEST_F(HalcyraBundleBuild, ARebuildReplacesTheOutputAndLeavesNothingBeside) {
  WriteSources();
  // Puts a file into the output folder before the first build; it must be gone afterwards, which
  // shows that the folder is replaced and not merged.
  dir_.Write("out/stale.txt", "old");
  ToolRun run = Build();
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_FALSE(fs::exists(out() / "stale.txt"));
  // Working files or folders left beside the output would appear here as a third name.
  EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"out", "src"}));
  std::string first = base::Md5HexOfFile(BundleFile(out(), "ui/login"));
  ASSERT_EQ(Build().exit_code, 0);
  EXPECT_EQ(base::Md5HexOfFile(BundleFile(out(), "ui/login")), first)
      << "the same sources give the same bundle";
}

TEST_F(HalcyraBundleBuild, BadSourcesFailClearlyAndLeaveTheOutputUntouched) {
  // One source file that spoils an otherwise valid tree, with a part of the message the build must
  // print.
  struct Case {
    const char* file;
    std::string bytes;
    const char* expected;
  };
  // Paths are relative to "src". Several rows fail only together with the base tree written in the
  // loop: LOGO.png meets logo.png once names are lower-cased, and Other/Boot.scene repeats the
  // scene name Boot. In the bad JSON row the third line is two spaces, "object", a colon, a space,
  // a brace and a comma, which puts the comma at column 14. The controller and override rows
  // expect the path of the faulty field in the message.
  const std::vector<Case> cases = {
      {"bundles/ui/common/sound.mp3", "x", "unknown asset type"},
      {"bundles/ui/common/bad.prefab", "{\n  \"format\": \"halcyra-template\",\n  \"object\": {,}\n}",
       "bad.prefab: line 3, column 14: bad JSON"},
      {"bundles/ui/common/LOGO.png", "x", "duplicate asset name \"logo.png\" in bundle \"ui/common\""},
      {"bundles/ui/Common/z.txt", "x", "duplicate bundle name \"ui/common\""},
      {"scenes/Other/Boot.scene", SceneWith(""), "duplicate scene name \"Boot\""},
      {"scenes/notes.txt", "x", "not a scene file"},
      {"bundles/ui/common/a.prefab", TemplateWith(R"({"icon": )" + AssetRef("nowhere", "x") + "}"),
       "unknown bundle \"nowhere\""},
      {"bundles/ui/common/a.prefab",
       TemplateWith(R"({"components": [{"type": "A", "fields": {"i": )" + AssetRef("ui/common", "missing") +
                    "}}]}"),
       "unknown asset \"missing\" of bundle \"ui/common\""},
      {"bundles/ui/common/a.prefab",
       TemplateWith(R"({"components": [{"type": "A", "fields": {"o": {"$object": 7}}}]})"),
       "$object 7 names no object of this file"},
      {"bundles/bundles.json", R"({"dependencies": {"ui/common": ["ghost"]}})", "names no bundle \"ghost\""},
      {"bundles/stray.txt", "x", "must sit in a bundle folder"},
      {"host.json", "[1]", "expected a JSON object"},
      {"streaming/AssetBundle/AssetBundle", "x",
       "two sources write the package file \"AssetBundle/AssetBundle\""},
      {"bundles/ui/common/hero.controller",
       R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
       "hero.controller: states[0].transitions[0].to: no state named \"B\""},
      {"bundles/ui/common/sword.overrideController",
       R"({"format": "halcyra-animator-override-controller", "version": 1, "controller": )" +
           AssetRef("ui/common", "logo") + "}",
       "sword.overrideController: controller: the asset \"logo\" of bundle \"ui/common\" is not a loaded "
       "animator controller"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The cases share one fixture, so the folder is emptied first; a bad file from an earlier row
    // would otherwise fail the later ones.
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    dir_.Write("src/bundles/ui/common/logo.png", "logo");
    dir_.Write("src/scenes/Boot.scene", SceneWith(""));
    dir_.Write(std::string("src/") + c.file, c.bytes);
    // Stands for an earlier build, so that the snapshot has something to lose if a failing build
    // touches the output.
    dir_.Write("out/keep.txt", "previous build");
    auto before = Snapshot(out());

    ToolRun run = Build();
    EXPECT_NE(run.exit_code, 0);
    EXPECT_NE(run.output.find("halcyra-bundle: error: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    EXPECT_EQ(Snapshot(out()), before);
    // A failed build must also clear away anything it made beside the output folder.
    EXPECT_EQ(Names(dir_.path()), (std::vector<std::string>{"out", "src"}));
  }
}

TEST_F(HalcyraBundleBuild, ControllersAreCheckedAgainstTheBaseTheirOverridesName) {
  dir_.Write("src/scenes/Boot.scene", SceneWith(""));
  dir_.Write("src/bundles/Roles/Hero/hero.controller",
             R"({"format": "halcyra-animator-controller", "version": 1,
      "clips": [{"name": "idle", "length": 1}], "states": [{"name": "Idle", "clip": "idle"}]})");
  // Writes the same override file each time, changing only the clip it replaces. The controller
  // defines "idle", so the first build passes and the second, with "walk", must fail.
  auto override = [&](const std::string& clip) {
    dir_.Write("src/bundles/Roles/Sword/sword.overrideController",
               R"({"format": "halcyra-animator-override-controller", "version": 1, "controller": )" +
                   AssetRef("roles/hero", "hero") + R"(, "overrides": {")" + clip +
                   R"(": {"name": "idle_sword"}}})");
  };
  override("idle");
  ToolRun run = Build();
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(RunTool("list " + Quoted(BundleFile(out(), "roles/sword"))).output,
            "bundle roles/sword\nasset sword.overridecontroller AnimatorOverrideController\n");
  EXPECT_EQ(RunTool("list " + Quoted(BundleFile(out(), "roles/hero"))).output,
            "bundle roles/hero\nasset hero.controller AnimatorController\n");
  // Index 1 is roles/sword, because roles/hero sorts before it. The dependency comes from the
  // override's reference to its base controller in the other bundle.
  EXPECT_EQ(ReadManifest(out())["bundles"][1]["dependencies"], nlohmann::json({"roles/hero"}));

  override("walk");
  run = Build();
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.output.find("overrides.walk: the base controller has no clip named \"walk\""),
            std::string::npos)
      << run.output;
}

// WriteSources is not called, so "src" does not exist. The build must report this and must not
// create the output folder.
TEST_F(HalcyraBundleBuild, AMissingSourceFolderIsAnError) {
  ToolRun run = Build();
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.output.find("not a folder"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(out()));
}

TEST(HalcyraBundleList, ReadsABundleAtAnOffsetAndRefusesOtherFiles) {
  TempDir dir;
  dir.Write("src/bundles/a/one.txt", "1");
  ASSERT_EQ(RunTool("build " + Quoted(dir / "src") + " " + Quoted(dir / "out")).exit_code, 0);
  fs::path bundle = BundleFile(dir / "out", "a");
  // Puts 100 filler bytes before a real bundle, so the bundle's first byte is at offset 100.
  fs::path packed = dir.Write("packed.bin", std::string(100, '\x7f') + TempDir::Read(bundle));

  ToolRun at_offset = RunTool("list " + Quoted(packed) + " --offset 100");
  EXPECT_EQ(at_offset.exit_code, 0) << at_offset.output;
  EXPECT_EQ(at_offset.output, "bundle a\nasset one.txt TextAsset\n");

  // Three ways to miss a bundle must give the same message: filler at offset 0, an offset of one
  // million into a small file, and a file that does not exist.
  for (const std::string& arguments :
       {"list " + Quoted(packed), "list " + Quoted(bundle) + " --offset 1000000",
        "list " + Quoted(dir / "missing")}) {
    ToolRun run = RunTool(arguments);
    EXPECT_NE(run.exit_code, 0) << arguments;
    EXPECT_NE(run.output.find("not a bundle"), std::string::npos) << run.output;
  }
}

}  // namespace

namespace {

// The references run a to b to c and back to a. Each bundle must list the other two, nearest
// first, without itself: b reaches c directly and a through c, so its list is c, a. The walk
// therefore has to stop at a bundle it has already met, or the build would not end.
TEST(HalcyraBundleDependencies, CyclesListEachOtherOnceAndLeaveTheBundleItselfOut) {
  testing_support::TempDir dir;
  auto reference_to = [](const std::string& bundle) {
    return R"({"format": "halcyra-template", "version": 1, "object": {"components": [{"type": "A", "fields": {"r": )" +
           AssetRef(bundle, "a.txt") + "}}]}}";
  };
  dir.Write("src/bundles/a/a.txt", "a");
  dir.Write("src/bundles/a/to_b.prefab", reference_to("b"));
  dir.Write("src/bundles/b/a.txt", "b");
  dir.Write("src/bundles/b/to_c.prefab", reference_to("c"));
  dir.Write("src/bundles/c/a.txt", "c");
  dir.Write("src/bundles/c/to_a.prefab", reference_to("a"));
  ToolRun run = RunTool("build " + Quoted(dir / "src") + " " + Quoted(dir / "out"));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  nlohmann::json manifest = ReadManifest(dir / "out");
  EXPECT_EQ(manifest["bundles"][0]["dependencies"], nlohmann::json({"b", "c"}));
  EXPECT_EQ(manifest["bundles"][1]["dependencies"], nlohmann::json({"c", "a"}));
  EXPECT_EQ(manifest["bundles"][2]["dependencies"], nlohmann::json({"a", "b"}));
}

}  // namespace
