/*
 * Builds small pack files byte by byte and checks how the reader looks up names, handles a broken
 * index or entry, holds a stream open and decodes textures. Each test describes its entries, has
 * them serialized into a temporary directory and loads the result by path. A console sink counts
 * logged errors, which separates quiet failures from reported ones.
 */
#include "client/pak_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "base/byte_stream.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "support/temp_dir.h"

namespace {

// One index entry to write. The optional fields let a test record a start or size that disagrees
// with the data actually stored.
struct Entry {
  std::string name;  // up to 256 bytes
  std::string data;
  std::optional<int32_t> start;  // default: where the data lands
  std::optional<int32_t> size;   // default: the data's length
};

// Writes a pack file: count, entries, then each entry's data in order.
std::string PackBytes(const std::vector<Entry>& entries, std::optional<int32_t> count = {}) {
  // A count override changes only the leading number; the entries and their data are still written
  // in full.
  base::ByteWriter index;
  index.WriteI32(count.value_or(static_cast<int32_t>(entries.size())));
  // Data begins after the 4-byte count and 268 bytes per entry: three 4-byte integers plus a
  // 256-byte name. With two entries the first data byte is at 4 + 536 = 540.
  int32_t position = static_cast<int32_t>(4 + entries.size() * 268);
  std::string data;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    index.WriteI32(static_cast<int32_t>(i));
    index.WriteI32(e.start.value_or(position));
    index.WriteI32(e.size.value_or(static_cast<int32_t>(e.data.size())));
    std::string name = e.name;
    // Short names are padded with zero bytes; a name of exactly 256 bytes fills the field and has
    // no terminator.
    name.resize(256, '\0');
    index.WriteBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
    // Advances by the real data length, not by an overridden size, so one false entry does not
    // shift those after it.
    position += static_cast<int32_t>(e.data.size());
    data += e.data;
  }
  return std::string(index.bytes().begin(), index.bytes().end()) + data;
}

class PakFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
  }
  void TearDown() override { engine::Console::Instance().RemoveSink(console); }
  std::string Pack(const std::vector<Entry>& entries, std::optional<int32_t> count = {},
                   const std::string& name = "game.pak") {
    return dir.Write(name, PackBytes(entries, count)).string();
  }
  static std::string Text(const std::optional<base::Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
  }
  // The sink is created anew with the fixture, so the count covers the current test alone.
  size_t Errors() const {
    size_t errors = 0;
    for (const auto& entry : console->entries()) errors += entry.type == engine::LogType::Error;
    return errors;
  }

  testing_support::TempDir dir;
  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  Vesk::PakFile pak;
};

TEST_F(PakFileTest, ReadsNamedFilesFirstDuplicateWinning) {
  const std::string longName(256, 'n');
  ASSERT_TRUE(pak.loadPakFile(
      Pack({{"a/b.png", "first"}, {"a/b.png", "second"}, {longName, "long"}, {"A/B.png", "case"}})));
  EXPECT_EQ(Text(pak.getFileData("a/b.png")), "first");
  EXPECT_EQ(Text(pak.getFileData(longName)), "long");
  EXPECT_EQ(Text(pak.getFileData("A/B.png")), "case");
  EXPECT_EQ(Text(pak.getFileData("missing")), "<none>");
  EXPECT_TRUE(pak.ContainFile("a/b.png"));
  EXPECT_FALSE(pak.ContainFile("a/B.png"));

  // A successful load replaces the index, even with an empty one; the absent file after it returns
  // false without logging an error.
  ASSERT_TRUE(pak.loadPakFile(Pack({}, {}, "empty.pak")));
  EXPECT_FALSE(pak.ContainFile("a/b.png"));
  EXPECT_FALSE(pak.loadPakFile((dir / "absent.pak").string()));
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(PakFileTest, IndexThatDoesNotFitTheFileFailsAndKeepsThePreviousIndex) {
  // The broken packs get names of their own so that game.pak stays intact. A count of 1000000
  // would need over 268 million index bytes in a 273-byte file, and short.pak is smaller than the
  // count itself.
  ASSERT_TRUE(pak.loadPakFile(Pack({{"kept", "data"}})));
  EXPECT_FALSE(pak.loadPakFile(Pack({{"x", "y"}}, 1000000, "huge_count.pak")));
  EXPECT_FALSE(pak.loadPakFile(Pack({{"x", "y"}}, -5, "negative_count.pak")));
  EXPECT_FALSE(pak.loadPakFile(dir.Write("short.pak", "ab").string()));
  EXPECT_TRUE(pak.ContainFile("kept"));
  EXPECT_EQ(Errors(), 3u);
}

TEST_F(PakFileTest, EntryRangeOutsideTheFileLogsAndGivesNone) {
  // Loading succeeds because entry ranges are checked only when an entry is read. The entry "huge"
  // starts at 4 + 4 * 268 + 8 = 1084, so adding its size would overflow a 32-bit integer.
  ASSERT_TRUE(pak.loadPakFile(Pack({{"past", "data", 100000, 4},
                                    {"negative", "data", -5, 4},
                                    {"huge", "data", {}, 0x7fffffff},
                                    {"negsize", "data", {}, -2}})));
  for (const char* name : {"past", "negative", "huge", "negsize"}) {
    EXPECT_EQ(Text(pak.getFileData(name)), "<none>") << name;
  }
  EXPECT_EQ(Errors(), 4u);
}

TEST_F(PakFileTest, KeepOpenModeReadsThroughOneStream) {
  const std::string path = Pack({{"one", "1"}, {"two", "22"}});
  ASSERT_TRUE(pak.loadPakFile(path));
  pak.openFile();
  std::filesystem::remove(path);  // the open stream still reads the removed file
  EXPECT_EQ(Text(pak.getFileData("one")), "1");
  EXPECT_EQ(Text(pak.getFileData("two")), "22");
  pak.closeFile();
  EXPECT_EQ(Text(pak.getFileData("one")), "<none>") << "a read of its own opens the file again";
}

TEST_F(PakFileTest, TexturesDecodeOnceAndUndecodableImagesGiveNone) {
  engine::Texture2D source(3, 2);
  const std::string png = source.EncodeToPNG();
  const std::string path = Pack({{"logo.png", png}, {"bad.png", "not an image"}});
  ASSERT_TRUE(pak.loadPakFile(path));
  auto texture = pak.getTextureFromFile("logo.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Clamp);
  EXPECT_EQ(texture->mipmapCount(), 1) << "made without mipmaps";
  // Requested while the pack still exists, so the null result comes from the image bytes and not
  // from a missing file.
  EXPECT_EQ(pak.getTextureFromFile("bad.png"), nullptr);
  std::filesystem::remove(path);
  EXPECT_EQ(pak.getTextureFromFile("logo.png"), texture) << "cached, the file is not read again";
  EXPECT_EQ(pak.getTextureFromFile("missing.png"), nullptr);
}

}  // namespace
