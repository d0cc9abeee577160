/*
 * Checks bundle archives from both ends: bundles are built in memory by the writer, or assembled
 * directly with libzip, then opened through BundleArchive from bytes or from a file at an offset.
 * An opened archive gives a description whose entries carry payload names, and those names are
 * what ReadEntry takes to return the bytes. Failed opens must yield a null pointer plus a message
 * in the error string. The last test turns to the writer and the names it rejects with an
 * exception.
 */
#include "engine/assets/bundle_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

#include "engine/assets/bundle_writer.h"
#include "support/temp_dir.h"

namespace {

using engine::BundleArchive;
using engine::BundleWriter;

// FindAsset takes a predicate over the asset's type; this one lets the name alone decide.
bool AnyType(std::string_view) { return true; }

// The order and spelling here are relied on by the tests below. Names are given in mixed case to
// show that they come back in lower case, and two assets share the stem "msg": the first has the
// short name "msg.lua", the second "msg". The empty payload covers an entry of zero bytes.
std::string SampleBundle() {
  BundleWriter writer("ui/login");
  writer.AddAsset("Lua/Net/Msg.lua.bytes", "engine.TextAsset", "print('msg')");
  writer.AddAsset("icons/msg.png", "engine.Texture2D", "png bytes");
  writer.AddAsset("empty.txt", "engine.TextAsset", "");
  writer.AddScene("Main", R"({"roots": []})");
  return writer.Build();
}

// A zip archive that does not come from the bundle writer.
std::string ForeignZip(const std::map<std::string, std::string>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  // The archive takes over the source when it opens and drops its reference in zip_close. The
  // extra reference taken here keeps the buffer alive so that the finished bytes can be read back
  // afterwards.
  zip_source_keep(memory);
  for (const auto& [name, bytes] : entries) {
    // The last argument of zero makes libzip borrow the bytes instead of owning them. They are
    // read when the archive is closed, so the map has to outlive zip_close, which it does as the
    // caller's argument.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(archive);
  zip_stat_t stat;
  // The size is known once zip_close has written the archive into the source, so the output string
  // can't be sized earlier.
  zip_source_stat(memory, &stat);
  std::string out(stat.size, '\0');
  zip_source_open(memory);
  zip_source_read(memory, out.data(), out.size());
  zip_source_close(memory);
  zip_source_free(memory);
  return out;
}

TEST(BundleArchive, RoundTripsNamesTypesPayloadsAndScenes) {
  std::string error;
  std::unique_ptr<BundleArchive> bundle = BundleArchive::OpenBytes(SampleBundle(), &error);
  ASSERT_TRUE(bundle) << error;
  const engine::BundleDescription& description = bundle->description();
  EXPECT_EQ(description.name, "ui/login");
  ASSERT_EQ(description.assets.size(), 3u);
  EXPECT_EQ(description.assets[0].name, "lua/net/msg.lua.bytes");
  EXPECT_EQ(description.assets[0].type, "engine.TextAsset");
  EXPECT_EQ(description.assets[1].name, "icons/msg.png");
  EXPECT_EQ(*bundle->ReadEntry(description.assets[0].payload, &error), "print('msg')");
  EXPECT_EQ(*bundle->ReadEntry(description.assets[1].payload, &error), "png bytes");
  // An empty payload is a value holding an empty string, distinct from a failed read, which would
  // have no value to dereference.
  EXPECT_EQ(*bundle->ReadEntry(description.assets[2].payload, &error), "");
  ASSERT_EQ(description.scenes.size(), 1u);
  // Added as "Main" and found as "main", so scene names ignore case as well.
  const engine::BundleSceneEntry* scene = bundle->FindScene("main");
  ASSERT_TRUE(scene);
  EXPECT_EQ(*bundle->ReadEntry(scene->payload, &error), R"({"roots": []})");
}

TEST(BundleArchive, ReadsDeflatedEntriesOfOtherZipWriters) {
  // A long run of one character shrinks well, so libzip's default compression deflates the entry
  // instead of storing it.
  const std::string text(5000, 'q');
  std::string error;
  std::unique_ptr<BundleArchive> bundle = BundleArchive::OpenBytes(
      ForeignZip({{"bundle.json", R"({"format":"halcyra-bundle","version":1,"name":"a",
          "assets":[{"name":"x.txt","type":"TextAsset","payload":"p/x"}],"scenes":[]})"},
                  {"p/x", text}}),
      &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(*bundle->ReadEntry("p/x", &error), text);
}

TEST(BundleArchive, SameSourcesGiveTheSameBytes) {
  // Compares two separate builds byte for byte, so anything that varies between runs of the
  // writer, such as a clock value or an unstable entry order, would show up here.
  EXPECT_EQ(SampleBundle(), SampleBundle());
}

TEST(BundleArchive, LookupMatchesFullOrShortNameFirstInBundleOrder) {
  std::string error;
  std::unique_ptr<BundleArchive> bundle = BundleArchive::OpenBytes(SampleBundle(), &error);
  ASSERT_TRUE(bundle) << error;
  // An empty type accepts every asset; otherwise the type must match exactly, case included. The
  // result is the stored name, or "none" for a null entry, which keeps the expectations readable.
  auto found = [&](std::string_view name, std::string_view type = {}) -> std::string {
    const engine::BundleAssetEntry* asset = bundle->FindAsset(
        name, [type](std::string_view t) { return type.empty() || t == type; });
    return asset ? asset->name : "none";
  };
  EXPECT_EQ(found("LUA/net/MSG.lua.bytes"), "lua/net/msg.lua.bytes");
  EXPECT_EQ(found("Msg.Lua"), "lua/net/msg.lua.bytes") << "short name drops the last extension only";
  EXPECT_EQ(found("msg"), "icons/msg.png") << "the first asset whose short name is msg";
  // The name fits the first asset but its type is engine.TextAsset, so a match needs both name and
  // type.
  EXPECT_EQ(found("msg.lua", "engine.Texture2D"), "none");
  EXPECT_EQ(found("msg", "engine.Texture2D"), "icons/msg.png");
  EXPECT_EQ(found("net/msg.lua.bytes"), "none") << "a partial path is neither the full nor the short name";
  EXPECT_EQ(found(""), "none");
}

TEST(BundleArchive, OpensAtAByteOffsetInsideALargerFile) {
  testing_support::TempDir dir;
  const std::string bundle = SampleBundle();
  std::filesystem::path file = dir.Write("packed", std::string(16, 'x') + bundle);
  std::string error;
  std::unique_ptr<BundleArchive> opened = BundleArchive::OpenFile(file, 16, &error);
  ASSERT_TRUE(opened) << error;
  EXPECT_EQ(opened->description().name, "ui/login");
  // The same file is valid at offset 16, so this failure comes from the offset alone.
  EXPECT_FALSE(BundleArchive::OpenFile(file, 0, &error)) << "the leading bytes are not part of the archive";
}

TEST(BundleArchive, NotABundleGivesNoneWithAReason) {
  testing_support::TempDir dir;
  const std::string bundle = SampleBundle();
  struct Case {
    std::string label;
    std::string bytes;
    uint64_t offset;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"garbage", std::string(4096, '\x5a'), 0},
      {"truncated by one byte", bundle.substr(0, bundle.size() - 1), 0},
      {"truncated to half", bundle.substr(0, bundle.size() / 2), 0},
      {"offset past the end", bundle, bundle.size() + 10},
      {"offset at the end", bundle, bundle.size()},
      {"foreign zip", ForeignZip({{"readme.txt", "hello"}}), 0},
      {"bad bundle.json", ForeignZip({{"bundle.json", "{not json"}}), 0},
      {"wrong format tag",
       ForeignZip({{"bundle.json", R"({"format":"other","version":1,"name":"a","assets":[],"scenes":[]})"}}), 0},
      {"format tag of another type",
       ForeignZip({{"bundle.json", R"({"format":1,"version":1,"name":"a","assets":[],"scenes":[]})"}}), 0},
      {"version of another type",
       ForeignZip({{"bundle.json",
                    R"({"format":"halcyra-bundle","version":"1","name":"a","assets":[],"scenes":[]})"}}),
       0},
      {"missing payload",
       ForeignZip({{"bundle.json", R"({"format":"halcyra-bundle","version":1,"name":"a",
          "assets":[{"name":"x","type":"engine.TextAsset","payload":"assets/x"}],"scenes":[]})"}}),
       0},
  };
  for (const Case& c : cases) {
    std::filesystem::path file = dir.Write(c.label, c.bytes);
    // Declared inside the loop so that a message left by an earlier case can't satisfy the check
    // for this one.
    std::string error;
    EXPECT_FALSE(BundleArchive::OpenFile(file, c.offset, &error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
  }
  std::string error;
  EXPECT_FALSE(BundleArchive::OpenFile(dir / "missing", 0, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(BundleArchive, StaysReadableWhenItsFileIsReplacedOrDeleted) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.Write("login-h1", SampleBundle());
  std::string error;
  std::unique_ptr<BundleArchive> bundle = BundleArchive::OpenFile(file, 0, &error);
  ASSERT_TRUE(bundle) << error;
  dir.Write("login-h1", "overwritten in place with other bytes");
  // Lookup and read both happen after the overwrite, so the payload must come from what was
  // obtained at open time and not from the path's present contents.
  const engine::BundleAssetEntry* asset = bundle->FindAsset("msg.lua", AnyType);
  ASSERT_TRUE(asset);
  EXPECT_EQ(*bundle->ReadEntry(asset->payload, &error), "print('msg')");
  std::filesystem::remove(file);
  EXPECT_EQ(*bundle->ReadEntry(asset->payload, &error), "print('msg')");
}

TEST(BundleWriter, RefusesBadAndRepeatedNames) {
  BundleWriter writer("ui/login");
  writer.AddAsset("a/b.txt", "engine.TextAsset", "1");
  EXPECT_THROW(writer.AddAsset("A/B.TXT", "engine.TextAsset", "2"), engine::BundleWriteError);
  // In order: empty, absolute, a parent step, an empty segment, a backslash, and a trailing slash
  // with no file name.
  for (const char* bad : {"", "/abs.txt", "a/../b.txt", "a//b.txt", "a\\b.txt", "dir/"}) {
    EXPECT_THROW(writer.AddAsset(bad, "engine.TextAsset", ""), engine::BundleWriteError) << bad;
  }
  // The name is valid and unused, so the empty type is the reason for the refusal.
  EXPECT_THROW(writer.AddAsset("c.txt", "", ""), engine::BundleWriteError);
  writer.AddScene("Main", "{}");
  EXPECT_THROW(writer.AddScene("main", "{}"), engine::BundleWriteError);
  // The bundle's own name is checked too, already in the constructor.
  EXPECT_THROW(BundleWriter(".."), engine::BundleWriteError);
}

}  // namespace
