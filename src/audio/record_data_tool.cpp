/*
 * Moves voice data between clips, PCM bytes and files. ToPcm and FromPcm are the two conversions
 * the rest builds on: Save compresses what ToPcm gives, ReadFile returns the same bytes, and
 * PlayRecord turns them into a clip again. The bytes carry no rate or channel count, so playback
 * assumes mono at Frequency. WAV output is separate and works in three steps on one stream, with
 * the header filled in last.
 */
#include "audio/record_data_tool.h"

#include <cmath>
#include <fstream>

#include "audio/record_utilty.h"
#include "audio/wav_reader.h"
#include "base/composite_format.h"
#include "client/client_errors.h"
#include "client/file_tool.h"
#include "client/zip_tool.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/console.h"

namespace Vesk {

namespace {

constexpr int kCompressionLevel = 5;
constexpr size_t kLoudnessWindow = 256;

void Log(const std::string& text) { engine::Debug::LogError(text); }

// One reader, made on first use, serves every StartReadWav call.
WavReader& Reader() {
  static WavReader m_reader;
  return m_reader;
}

}  // namespace

base::Bytes RecordDataTool::ToPcm(const engine::AudioClip& clip) {
  std::vector<float> samples(static_cast<size_t>(clip.samples()) * static_cast<size_t>(clip.channels()));
  clip.GetData(samples, 0);
  base::ByteWriter pcm;
  // ToShort cuts off the fraction, so 0.5 is stored as 16383 and FromPcm gives back about 0.49998.
  for (float sample : samples) pcm.WriteI16(Halcyra::RecordUtilty::ToShort(sample));
  return pcm.TakeBytes();
}

std::vector<float> RecordDataTool::FromPcm(std::span<const uint8_t> pcm) {
  // Of 5 bytes the first 4 are read, giving 2 samples.
  base::ByteReader reader(pcm.first(pcm.size() - pcm.size() % 2));
  std::vector<float> samples(pcm.size() / 2);
  for (float& sample : samples) sample = reader.ReadI16() / 32767.0f;
  return samples;
}

void RecordDataTool::StartRecord(engine::AudioSource& source) {
  if (engine::Microphone::devices().empty()) {
    Log("没有设备");
    return;
  }
  Log("开始录音");
  source.Stop();
  source.loop = false;
  source.mute = true;
  source.clip = engine::Microphone::Start("", false, RECORD_TIME, Frequency);
}

void RecordDataTool::StopRecord(engine::AudioSource& source) {
  if (!engine::Microphone::IsRecording("")) return;
  // The microphone has to end before PrintRecord is called, which returns at once while it still
  // records.
  engine::Microphone::End("");
  source.Stop();
  PrintRecord(source);
}

void RecordDataTool::PrintRecord(engine::AudioSource& source) {
  if (engine::Microphone::IsRecording("")) return;
  const std::optional<base::Bytes> pcm = GetClipData(source);
  // The byte count is that of the whole clip, however little of it was spoken into.
  Log("录音文件长度:" + std::to_string(pcm ? pcm->size() : 0) + "   录音时间：" +
      base::FormatValue(source.time()));
}

std::optional<base::Bytes> RecordDataTool::GetClipData(engine::AudioSource& source) {
  if (!source.clip) {
    engine::Debug::Log("GetClipData audio.clip is null");
    return std::nullopt;
  }
  base::Bytes pcm = ToPcm(*source.clip);
  if (pcm.empty()) {
    engine::Debug::Log("GetClipData intData is null");
    return std::nullopt;
  }
  return pcm;
}

void RecordDataTool::PlayRecord(engine::AudioSource& source, const std::optional<base::Bytes>& data) {
  if (engine::Microphone::IsRecording("")) return;
  SetClipData(source, data);
  // StartRecord mutes the source, so the same source has to be unmuted to be heard.
  source.mute = false;
  source.loop = false;
  source.Play();
}

// Without data the source keeps the clip it has. 16000 bytes make 8000 samples, one second of
// sound; interleaved stereo bytes would come out as twice as many mono samples.
void RecordDataTool::SetClipData(engine::AudioSource& source, const std::optional<base::Bytes>& data) {
  if (!data || data->empty()) {
    Log("没有数据");
    return;
  }
  const std::vector<float> samples = FromPcm(*data);
  std::shared_ptr<engine::AudioClip> clip =
      engine::AudioClip::Create("PlayRecordClip", static_cast<int>(samples.size()), 1, Frequency);
  clip->SetData(samples, 0);
  source.clip = std::move(clip);
}

float RecordDataTool::GetAverageVolume(engine::AudioSource& source) {
  std::vector<float> output(kLoudnessWindow);
  source.GetOutputData(output, 0);
  float sum = 0;
  // Magnitudes are summed because the positive and negative halves of a wave would cancel out: 0.5
  // and -0.5 average to 0.5 here, not to 0. The divisor is the same 255 as the number of samples
  // added.
  for (size_t i = 0; i + 1 < kLoudnessWindow; ++i) sum += std::abs(output[i]);
  return sum / static_cast<float>(kLoudnessWindow - 1);
}

bool RecordDataTool::Save(const std::string& path, engine::AudioSource& source) {
  Log(path);
  const std::optional<base::Bytes> pcm = GetClipData(source);
  if (!pcm) {
    Log("没有数据！！");
    return false;
  }
  Log("压缩前长度：" + std::to_string(pcm->size()));
  const base::Bytes compressed = *ZipTool::BZIP2Compress(pcm, kCompressionLevel);
  Log("压缩字节流长度：" + std::to_string(compressed.size()));
  base::ByteWriter file;
  // The prefix counts the compressed bytes, not the PCM bytes; ReadFile uses it to find the end of
  // the stream.
  file.WriteI32(static_cast<int32_t>(compressed.size()));
  file.WriteBytes(compressed);
  return FileTool::WriteFile(file.TakeBytes(), path);
}

std::optional<base::Bytes> RecordDataTool::ReadFile(const std::string& path) {
  Log("读取文件路径：" + path);
  const std::optional<base::Bytes> file = FileTool::ReadFile(path);
  if (!file) return std::nullopt;
  // A file too short to hold the prefix gets -1, which the next test rejects together with
  // negative lengths. A file of 100 bytes may claim at most 96; bytes after the claimed length are
  // ignored.
  const int64_t length = file->size() < 4 ? -1 : base::ByteReader(*file).ReadI32();
  if (length < 0 || length > static_cast<int64_t>(file->size()) - 4) {
    Log("RecordDataTool::ReadFile error!the compressed length " + std::to_string(length) + " does not fit " +
        path);
    return std::nullopt;
  }
  Log("读取压缩数据长度：" + std::to_string(length));
  try {
    std::optional<base::Bytes> pcm =
        ZipTool::BZIP2DeCompress(base::Bytes(file->begin() + 4, file->begin() + 4 + length));
    Log("解压后数据长度：" + std::to_string(pcm->size()));
    return pcm;
  } catch (const ArchiveError& failure) {
    Log(std::string("RecordDataTool::ReadFile error!") + failure.what() + " path=" + path);
    return std::nullopt;
  }
}

// Reserves the header's 44 bytes with zeros, because the sizes in it are known only once the
// samples are written. If the file cannot be opened, the stream comes back in a failed state,
// which the caller has to test.
std::unique_ptr<std::fstream> RecordDataTool::CreateEmpty(const std::string& path) {
  auto stream =
      std::make_unique<std::fstream>(path, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
  const char header[HEADER_SIZE] = {};
  stream->write(header, HEADER_SIZE);
  return stream;
}

// Writes at the stream's current position, which right after CreateEmpty is the first byte behind
// the header. Without a clip nothing is written.
void RecordDataTool::ConvertAndWrite(std::ostream& stream, engine::AudioSource& source) {
  if (!source.clip) return;
  const base::Bytes pcm = ToPcm(*source.clip);
  stream.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size()));
}

// The clip must be the one whose samples were written, as the format and data size come from it
// while the RIFF size comes from the stream. The fields add up to exactly HEADER_SIZE; a longer
// header would overwrite samples.
void RecordDataTool::WriteHeader(std::iostream& stream, const engine::AudioClip& clip) {
  stream.seekp(0, std::ios::end);
  const auto length = static_cast<int64_t>(stream.tellp());
  const int32_t channels = clip.channels();
  const int32_t rate = clip.frequency();
  base::ByteWriter header;
  header.WriteText("RIFF");
  // The RIFF size leaves out its own first 8 bytes: one second of mono at 8000 Hz gives a
  // 16044-byte file, 16036 here and 16000 as the data size.
  header.WriteI32(static_cast<int32_t>(length - 8));
  header.WriteText("WAVE");
  header.WriteText("fmt ");
  // The format block is 16 bytes long and its tag 1 means uncompressed PCM. Bytes per second,
  // bytes per sample frame and bits per sample follow the rate, and must agree with the 16-bit
  // samples ToPcm makes.
  header.WriteI32(16);
  header.WriteU16(1);
  header.WriteU16(static_cast<uint16_t>(channels));
  header.WriteI32(rate);
  header.WriteI32(channels * 2 * rate);
  header.WriteU16(static_cast<uint16_t>(channels * 2));
  header.WriteU16(16);
  header.WriteText("data");
  header.WriteI32(channels * 2 * clip.samples());
  // Afterwards the write position stands behind the header, so further writing would overwrite the
  // samples.
  stream.seekp(0);
  stream.write(reinterpret_cast<const char*>(header.bytes().data()),
               static_cast<std::streamsize>(header.bytes().size()));
}

bool RecordDataTool::StartReadWav(const std::string& path, std::optional<base::Bytes>& bytes) {
  return Reader().StartReadFile(path, bytes);
}

}  // namespace Vesk
