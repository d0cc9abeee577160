/*
 * Exercises in-memory gzip and bzip2 compression through ZipTool: round trips, absent input,
 * broken streams and output limits. Absent input is logged and gives an absent result, whereas a
 * broken stream or an exceeded limit raises ArchiveError. The limits come from the process-wide
 * host configuration, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/host_config.h"
#include "client/client_errors.h"
#include "client/zip_tool.h"
#include "engine/core/console.h"
#include "support/temp_dir.h"
#include "zip_test_support.h"

namespace {

using Vesk::ZipTool;

// Gives repeatable bytes that compress, but not extremely well: the 251-byte cycle is changed by
// an XOR every 1000 bytes. For i = 1000 the byte is 247 ^ 1 = 246.
base::Bytes Sample(size_t size) {
  base::Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i % 251) ^ (i / 1000));
  return bytes;
}

class ZipCompressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::HostConfig::Current().Clear();
    engine::Console::Instance().AddSink(console_);
  }
  void TearDown() override {
    // The console outlives the fixture, so the sink is taken out again; otherwise it would go on
    // collecting messages from later tests.
    engine::Console::Instance().RemoveSink(console_);
    base::HostConfig::Current().Clear();
  }
  std::shared_ptr<engine::CaptureSink> console_ = std::make_shared<engine::CaptureSink>();
};

TEST_F(ZipCompressionTest, Bzip2RoundTripsAtEveryLevel) {
  base::Bytes input = Sample(300000);
  for (int level = 1; level <= 9; ++level) {
    auto packed = ZipTool::BZIP2Compress(input, level);
    ASSERT_TRUE(packed);
    EXPECT_EQ(ZipTool::BZIP2DeCompress(packed), input) << level;
  }
  // Empty input is not absent input: it packs to a valid stream and comes back as empty bytes.
  EXPECT_EQ(ZipTool::BZIP2DeCompress(ZipTool::BZIP2Compress(base::Bytes{}, 9)), base::Bytes{});
  EXPECT_THROW(ZipTool::BZIP2Compress(input, 0), Vesk::InvalidArgumentError);
}

TEST_F(ZipCompressionTest, GzipRoundTripsAndIsARealGzipStream) {
  testing_support::TempDir dir;
  base::Bytes input = Sample(100000);
  auto packed = ZipTool::GZIPCompress(input);
  ASSERT_TRUE(packed);
  EXPECT_EQ(ZipTool::GZIPDecompress(packed), input);
  // The system's gzip program reads the stream, so a mistake shared by both ZipTool directions
  // would still show.
  dir.Write("data.gz", std::string(packed->begin(), packed->end()));
  std::string unpacked = zip_testing::Shell("gzip -dc " + zip_testing::Quote(dir / "data.gz"));
  EXPECT_EQ(unpacked, std::string(input.begin(), input.end()));
}

TEST_F(ZipCompressionTest, AbsentInputsLogAndGiveNone) {
  EXPECT_EQ(ZipTool::BZIP2Compress(std::nullopt, 9), std::nullopt);
  EXPECT_EQ(ZipTool::BZIP2DeCompress(std::nullopt), std::nullopt);
  EXPECT_EQ(ZipTool::GZIPCompress(std::nullopt), std::nullopt);
  EXPECT_EQ(ZipTool::GZIPDecompress(std::nullopt), std::nullopt);
  EXPECT_EQ(console_->messages(engine::LogType::Error),
            (std::vector<std::string>{"一要压缩的数据为空！！", "要解压的数据为空！！", "一要压缩的数据为空！！",
                                      "要压缩的数据为空！！"}));
}

TEST_F(ZipCompressionTest, TruncatedOrDamagedStreamsFail) {
  base::Bytes input = Sample(50000);
  for (auto packed : {*ZipTool::GZIPCompress(input), *ZipTool::BZIP2Compress(input, 9)}) {
    // A gzip stream starts with byte 0x1f and a bzip2 stream with 'B', which is enough to pick the
    // matching decompressor.
    bool gzip = packed[0] == 0x1f;
    auto decompress = [&](const base::Bytes& bytes) {
      return gzip ? ZipTool::GZIPDecompress(bytes) : ZipTool::BZIP2DeCompress(bytes);
    };
    base::Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    EXPECT_THROW(decompress(truncated), Vesk::ArchiveError) << gzip;
    base::Bytes damaged = packed;
    // XOR with 0xff flips every bit, so the byte is certain to change whatever its value.
    damaged[damaged.size() / 2] ^= 0xff;
    EXPECT_THROW(decompress(damaged), Vesk::ArchiveError) << gzip;
    EXPECT_THROW(decompress(base::Bytes{}), Vesk::ArchiveError) << gzip;
  }
}

TEST_F(ZipCompressionTest, OutputLimitsStopADecompression) {
  // 1 << 20 is 1048576 zero bytes, over ten times the output limit set below, although the packed
  // forms are tiny.
  base::Bytes zeros(1 << 20, 0);
  auto gzip = ZipTool::GZIPCompress(zeros);
  auto bzip2 = ZipTool::BZIP2Compress(zeros, 9);
  base::HostConfig::Current().Set("archive.maxOutputBytes", "100000");
  EXPECT_THROW(ZipTool::GZIPDecompress(gzip), Vesk::ArchiveError);
  EXPECT_THROW(ZipTool::BZIP2DeCompress(bzip2), Vesk::ArchiveError);
  // The output limit is removed first, so that the next failure can come from the ratio check
  // alone.
  base::HostConfig::Current().Clear();
  base::HostConfig::Current().Set("archive.ratioCheckedAboveBytes", "1000");
  base::HostConfig::Current().Set("archive.maxCompressionRatio", "100");
  EXPECT_THROW(ZipTool::GZIPDecompress(gzip), Vesk::ArchiveError);
  EXPECT_EQ(ZipTool::GZIPDecompress(ZipTool::GZIPCompress(Sample(100000))), Sample(100000)) << "ratio below 100";
  base::HostConfig::Current().Clear();
  EXPECT_EQ(ZipTool::BZIP2DeCompress(bzip2), zeros) << "the default limits leave room";
}

}  // namespace
