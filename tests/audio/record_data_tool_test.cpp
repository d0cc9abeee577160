// The raw voice tools: PCM conversion both ways, loudness, the compressed PCM file and its limits, WAV
// files written with the 44-byte header, and the WAV reader over a table of files.
#include "audio/record_data_tool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "audio/wav_reader.h"
#include "base/host_config.h"
#include "client/zip_tool.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "support/temp_dir.h"
#include "support/wav_bytes.h"

namespace {

using testing_support::LittleEndian;
using testing_support::PcmFormat;
using testing_support::RiffChunk;
using testing_support::RiffWave;
using Vesk::RecordDataTool;
using Vesk::WavReader;

// Builds small clips, byte buffers and files in memory, passes them through the voice tools and
// compares the results byte by byte with expected data put together by the test helpers. Audio
// travels from a clip to PCM bytes, then to a compressed or WAV file, and back, so one fixture
// with a source, a temporary folder and a captured console serves both tools. Sample lists are
// interleaved, and their length must be a multiple of the channel count. The tools log much of
// their progress as errors, so an error message alone does not mean failure.
std::shared_ptr<engine::AudioClip> ClipOf(const std::vector<float>& samples, int channels,
                                          int frequency = 8000) {
  auto clip =
      engine::AudioClip::Create("clip", static_cast<int>(samples.size()) / channels, channels, frequency);
  clip->SetData(samples, 0);
  return clip;
}

// Copies by range, so zero bytes inside the PCM data are kept.
std::string Text(const base::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class RecordDataToolTest : public ::testing::Test {
 protected:
  // The host configuration is shared by the process. It is cleared here and in TearDown so that a
  // size limit or microphone count set by one test does not reach the next.
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    base::HostConfig::Current().Clear();
    source = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
  }
  void TearDown() override {
    // Ends a recording that a failed test may have left running, before the engine is reset.
    engine::Microphone::End("");
    base::HostConfig::Current().Clear();
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console);
  }
  // Holds ordinary progress notes next to real failures, in the order they were logged. Checks
  // compare the whole list or its last entry.
  std::vector<std::string> Errors() const { return console->messages(engine::LogType::Error); }

  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  testing_support::TempDir dir;
  engine::AudioSource* source = nullptr;
};

TEST_F(RecordDataToolTest, SamplesBecomeClampedLittleEndianShortsAndComeBackOver32767) {
  struct Case {
    float sample;
    int16_t stored;
  };
  // Samples are multiplied by 32767, clamped to the 16-bit range and cut toward zero: 0.5 gives
  // 16383.5 and is stored as 16383, and -0.25 gives -8191.75, stored as -8191. Clamping comes
  // after scaling, so -1.5 reaches -32768 while -1 stops at -32767. NaN is stored as silence.
  const Case cases[] = {{0.0f, 0},       {0.5f, 16383}, {-0.25f, -8191}, {1.0f, 32767},
                        {-1.0f, -32767}, {1.5f, 32767}, {-1.5f, -32768}, {NAN, 0}};
  for (const Case& c : cases) {
    const base::Bytes pcm = RecordDataTool::ToPcm(*ClipOf({c.sample}, 1));
    // The cast keeps the bit pattern of negative values: -8191 becomes 0xE001, written as 01 E0.
    EXPECT_EQ(Text(pcm), LittleEndian(static_cast<uint16_t>(c.stored), 2)) << c.sample;
    // Reading divides by 32767 too, so the stored -32768 comes back slightly below -1.
    EXPECT_FLOAT_EQ(RecordDataTool::FromPcm(pcm).at(0), c.stored / 32767.0f);
  }
  const base::Bytes stereo = RecordDataTool::ToPcm(*ClipOf({1.0f, -1.0f, 0.5f, 0.0f}, 2));
  EXPECT_EQ(Text(stereo), LittleEndian(32767, 2) + LittleEndian(static_cast<uint16_t>(-32767), 2) +
                              LittleEndian(16383, 2) + LittleEndian(0, 2))
      << "every channel, interleaved";

  // Seven bytes are three whole shorts and one byte over.
  RecordDataTool::SetClipData(*source, base::Bytes(7, 0));
  EXPECT_EQ(source->clip->samples(), 3) << "the odd byte is dropped";
  EXPECT_EQ(source->clip->name(), "PlayRecordClip");
  EXPECT_EQ(source->clip->frequency(), 8000);
  // Empty and absent data are both refused with the same message, and the three-sample clip set
  // before stays on the source.
  RecordDataTool::SetClipData(*source, base::Bytes());
  RecordDataTool::SetClipData(*source, std::nullopt);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"没有数据", "没有数据"}));
  EXPECT_EQ(source->clip->samples(), 3);

  // A clip without samples and a source without a clip both give no data, but their log messages
  // tell them apart.
  source->clip = engine::AudioClip::Create("empty", 0, 1, 8000);
  EXPECT_EQ(RecordDataTool::GetClipData(*source), std::nullopt);
  source->clip.reset();
  EXPECT_EQ(RecordDataTool::GetClipData(*source), std::nullopt);
  EXPECT_EQ(console->messages(engine::LogType::Log),
            (std::vector<std::string>{"GetClipData intData is null", "GetClipData audio.clip is null"}));
}

TEST_F(RecordDataToolTest, LoudnessIsTheMeanMagnitudeOfTheLastOutput) {
  std::vector<float> samples(8000);
  // The signs alternate, so a plain average would be zero. The mean of the magnitudes is 0.5, and
  // the source's volume halves it to 0.25.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = i % 2 ? 0.5f : -0.5f;
  source->clip = ClipOf(samples, 1);
  source->set_volume(0.5f);
  EXPECT_FLOAT_EQ(RecordDataTool::GetAverageVolume(*source), 0.0f) << "not playing";
  source->Play();
  // A frame has to run after Play before there is any output to measure.
  engine::Engine::Instance().Step(0.125);
  EXPECT_NEAR(RecordDataTool::GetAverageVolume(*source), 0.25f, 1e-6);
}

TEST_F(RecordDataToolTest, SaveReplacesTheFileWithCompressedPcmThatReadFileGivesBack) {
  const std::string path = (dir / "voice/saved.pcm").string();
  // The old file is far longer than the new one. Writing over it without cutting it off would
  // leave its tail behind the compressed data.
  dir.Write("voice/saved.pcm", std::string(100000, 'x'));
  source->clip = ClipOf({0.25f, -0.25f, 1.0f}, 1);
  EXPECT_TRUE(RecordDataTool::SaveMusic(path, *source));
  const std::string file = testing_support::TempDir::Read(path);
  // The length field has four bytes, low byte first. Two are enough here, since six bytes of PCM
  // compress to far less than 65536. The casts stop a byte above 127 from turning negative.
  const auto compressed =
      static_cast<size_t>(static_cast<uint8_t>(file[0]) | static_cast<uint8_t>(file[1]) << 8);
  EXPECT_EQ(file.size(), 4 + compressed) << "nothing of the longer old file is left";
  // A bzip2 stream begins with BZh and a digit for its block size, directly after the length
  // field.
  EXPECT_EQ(file.substr(4, 3), "BZh");
  EXPECT_EQ(file[7], '5') << "block size 5";
  const std::optional<base::Bytes> pcm = RecordDataTool::ReadFile(path);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(*pcm, RecordDataTool::ToPcm(*source->clip));
  // The first three messages come from saving, the other three from reading. Three samples of two
  // bytes make the six on either side of the compression.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          path, "压缩前长度：6", "压缩字节流长度：" + std::to_string(compressed),
                          "读取文件路径：" + path, "读取压缩数据长度：" + std::to_string(compressed),
                          "解压后数据长度：6"}));

  source->clip.reset();
  EXPECT_FALSE(RecordDataTool::Save(path, *source));
  EXPECT_EQ(Errors().back(), "没有数据！！");
}

TEST_F(RecordDataToolTest, ReadFileRefusesLengthsThatDoNotFitMissingFilesAndBombs) {
  struct Case {
    const char* name;
    std::string file;
  };
  // The length is read as signed, so four FF bytes mean -1. The second file claims 100 bytes and
  // has four, and the third is too short to hold a length. The last has a length that fits, so it
  // is refused when it is unpacked.
  const Case cases[] = {
      {"negative", LittleEndian(static_cast<uint32_t>(-1), 4) + "BZh5"},
      {"past the end", LittleEndian(100, 4) + "BZh5"},
      {"no length", "BZ"},
      {"not bzip2", LittleEndian(4, 4) + "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the last error could be one left by the case before.
    console->Clear();
    const auto path = dir.Write("bad.pcm", c.file);
    EXPECT_EQ(RecordDataTool::ReadFile(path.string()), std::nullopt);
    EXPECT_NE(Errors().back().find("RecordDataTool::ReadFile error!"), std::string::npos);
  }
  console->Clear();
  EXPECT_EQ(RecordDataTool::ReadFile((dir / "none.pcm").string()), std::nullopt);
  EXPECT_EQ(Errors().back(), "文件不存在！");

  // The limit is 1 MiB and the data unpacks to 4 MiB of zeros. The file itself is tiny and its
  // length field is right, so the size shows up during unpacking and must be checked there.
  base::HostConfig::Current().Set("archive.maxOutputBytes", "1048576");
  const base::Bytes bomb = *Vesk::ZipTool::BZIP2Compress(base::Bytes(4 << 20, 0), 9);
  const auto path = dir.Write("bomb.pcm", LittleEndian(static_cast<uint32_t>(bomb.size()), 4) + Text(bomb));
  EXPECT_EQ(RecordDataTool::ReadFile(path.string()), std::nullopt);
  EXPECT_NE(Errors().back().find("larger than the limit"), std::string::npos);
}

TEST_F(RecordDataToolTest, WavFilesOfMonoAndStereoClipsReadBackThroughTheEngineAndTheReader) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    // Six values are six samples for mono and three for each channel in stereo. The PCM is twelve
    // bytes in both cases.
    const std::vector<float> samples = {0.5f, -0.5f, 0.25f, -0.25f, 1.0f, 0.0f};
    source->clip = ClipOf(samples, channels, 11025);
    const std::string path = (dir / "voice.wav").string();
    {
      // The samples are written before the header, yet the finished file must begin with the
      // header. The enclosing block destroys the stream, so the file is complete before it is
      // read.
      auto stream = RecordDataTool::CreateEmpty(path);
      RecordDataTool::ConvertAndWrite(*stream, *source);
      RecordDataTool::WriteHeader(*stream, *source->clip);
    }
    const std::string file = testing_support::TempDir::Read(path);
    const std::string pcm = Text(RecordDataTool::ToPcm(*source->clip));
    // RIFF takes 12 bytes, the format chunk 24 and the data chunk's head 8, which makes 44 in
    // front of the twelve bytes of PCM.
    EXPECT_EQ(file, RiffWave(RiffChunk("fmt ", PcmFormat(static_cast<uint16_t>(channels), 11025)) +
                             RiffChunk("data", pcm)));

    std::string error;
    auto clip = engine::AudioClip::FromWav(file, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels(), channels);
    EXPECT_EQ(clip->frequency(), 11025);
    std::vector<float> read(samples.size());
    clip->GetData(read, 0);
    // Cutting to 16 bits loses up to about 0.00003 per sample, well within the tolerance.
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(read[i], samples[i], 1e-4);

    std::optional<base::Bytes> data;
    ASSERT_TRUE(RecordDataTool::StartReadWav(path, data));
    EXPECT_EQ(Text(*data), pcm);
  }
}

TEST_F(RecordDataToolTest, RecordingFromTheMicrophoneIntoASourceAndPlayingItBack) {
  // With no microphone set up, starting to record logs a message and does nothing more that would
  // show in the errors.
  base::HostConfig::Current().Set("audio.microphones", "0");
  RecordDataTool::StartRecord(*source);
  EXPECT_EQ(Errors(), std::vector<std::string>{"没有设备"});
  base::HostConfig::Current().Set("audio.microphones", "1");
  RecordDataTool::StartRecord(*source);
  EXPECT_EQ(Errors().back(), "开始录音");
  // The clip is made at full length from the start: 20 seconds at 8000 samples a second. The
  // source is muted while it records, and PlayRecord has to undo that.
  EXPECT_EQ(source->clip->samples(), 20 * 8000);
  EXPECT_TRUE(source->mute);
  RecordDataTool::PlayRecord(*source, base::Bytes(4, 0));
  EXPECT_FALSE(source->isPlaying()) << "not while the microphone records";
  RecordDataTool::StopRecord(*source);
  EXPECT_FALSE(engine::Microphone::IsRecording(""));
  // The length is that of the whole clip, 160000 samples of two bytes, and not of what was
  // recorded. The time is zero because no frame was stepped.
  EXPECT_EQ(Errors().back(), "录音文件长度:320000   录音时间：0");
  RecordDataTool::PlayRecord(*source, base::Bytes(4, 0));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->mute);
  EXPECT_EQ(source->clip->samples(), 2);
}

// Takes over the fixture unchanged, so the reader's tests get a suite name of their own.
class WavReaderTest : public RecordDataToolTest {};

TEST_F(WavReaderTest, TheDataChunkIsFoundByWalkingTheChunksAfterTheFormat) {
  const std::string data = "\x01\x02\x03\x04";
  // The 16 plain bytes grow by 2 + 2 + 4 + 2 + 14 to 40. The first added field, 22, is the size of
  // what follows it.
  std::string extensible = PcmFormat(2, 8000) + LittleEndian(22, 2) + LittleEndian(16, 2) +
                           LittleEndian(3, 4) + LittleEndian(1, 2) + std::string(14, '\0');
  struct Case {
    const char* name;
    std::string file;
    std::string additionalInfo;
  };
  // Each file puts the data chunk somewhere else. The LIST body contains the text "data", which
  // would fool a search for those letters. The three-byte note is followed by a pad byte, and a
  // reader that skipped just three would begin the next chunk's name one byte early.
  const Case cases[] = {
      {"fmt 16", RiffWave(RiffChunk("fmt ", PcmFormat(1, 8000)) + RiffChunk("data", data)), ""},
      {"fmt 18", RiffWave(RiffChunk("fmt ", PcmFormat(1, 8000) + "ab") + RiffChunk("data", data)), "ab"},
      {"fmt 40", RiffWave(RiffChunk("fmt ", extensible) + RiffChunk("data", data)), ""},
      {"LIST holding d bytes",
       RiffWave(RiffChunk("fmt ", PcmFormat(1, 8000)) + RiffChunk("LIST", "dddd data") +
                RiffChunk("data", data)),
       ""},
      {"a chunk of 100 bytes",
       RiffWave(RiffChunk("fmt ", PcmFormat(1, 8000)) + RiffChunk("junk", std::string(100, 'j')) +
                RiffChunk("data", data)),
       ""},
      {"an odd chunk and its pad",
       RiffWave(RiffChunk("fmt ", PcmFormat(1, 8000)) + RiffChunk("note", "odd") + RiffChunk("data", data)),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WavReader reader;
    int called = 0;
    // The callback must run once per file read, whatever chunks were skipped on the way.
    reader.SetReadCallBackFunc([&] { ++called; });
    std::optional<base::Bytes> bytes;
    ASSERT_TRUE(reader.StartReadFile(dir.Write("file.wav", c.file).string(), bytes));
    EXPECT_EQ(Text(*bytes), data);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(reader.Id, "RIFF");
    EXPECT_EQ(reader.Type, "WAVE");
    EXPECT_EQ(reader.formatId, "fmt ");
    EXPECT_EQ(reader.dataId, "data");
    EXPECT_EQ(reader.dataSize, 4);
    EXPECT_EQ(reader.BitsPerSample, 16);
    EXPECT_EQ(reader.additionalInfo, c.additionalInfo);
  }
  EXPECT_EQ(Errors().back(), "dataSize is:4");
}

TEST_F(WavReaderTest, FilesWithoutDataOrWithDataThatDoesNotFitAreErrors) {
  const std::string format = RiffChunk("fmt ", PcmFormat(1, 8000));
  struct Case {
    const char* name;
    std::string file;
  };
  // Sizes are read as signed here too. A LIST size of -8 would lead back over the chunk's own
  // eight-byte head, and a reader that followed it would meet the same chunk again without end.
  // The short header stops one byte into the RIFF size.
  const Case cases[] = {
      {"no data chunk", RiffWave(format + RiffChunk("LIST", "dddd"))},
      {"truncated data", RiffWave(format + "data" + LittleEndian(100, 4) + "abc")},
      {"negative data size", RiffWave(format + "data" + LittleEndian(static_cast<uint32_t>(-2), 4) + "abc")},
      {"a chunk of negative size",
       RiffWave(format + "LIST" + LittleEndian(static_cast<uint32_t>(-8), 4) + "data")},
      {"a negative format size", RiffWave("fmt " + LittleEndian(static_cast<uint32_t>(-1), 4))},
      {"a header cut short", "RIFF\x10"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WavReader reader;
    std::optional<base::Bytes> bytes;
    // Bad content throws, whereas a missing file, below, returns false.
    EXPECT_THROW(reader.StartReadFile(dir.Write("file.wav", c.file).string(), bytes), Vesk::WavReadError);
  }
  WavReader reader;
  // Starts with a byte in it to show that the failed call clears the result.
  std::optional<base::Bytes> bytes = base::Bytes{1};
  EXPECT_FALSE(reader.StartReadFile((dir / "none.wav").string(), bytes));
  EXPECT_EQ(bytes, std::nullopt);
  EXPECT_EQ(Errors().back(), "文件不存在");
  // The first two bytes are kept and filled up with zeros to four, and the third is dropped. The
  // expected string is given its length because it contains zero bytes.
  EXPECT_EQ(Text(WavReader::composeByteArray(base::Bytes{7, 8, 9})), std::string("\x07\x08\x00\x00", 4));
}

}  // namespace
