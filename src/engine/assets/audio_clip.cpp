/*
 * Converts WAV bytes into interleaved float samples and copies ranges of samples into and out of a
 * clip. FromWav walks the RIFF chunks in file order, remembers the latest format chunk, and builds
 * the clip from the first data chunk it meets, so the format must come before the data. GetData
 * and SetData take offsets in frames and multiply them by the channel count to index the shared
 * sample array.
 */
#include "engine/assets/audio_clip.h"

#include <cstring>
#include <optional>

#include "base/byte_stream.h"

namespace engine {

ENGINE_DEFINE_TYPE(AudioClip, "AudioClip")

namespace {

struct WavFormat {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint16_t bits = 0;
};

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Relies on Supported having passed: the default branch takes whatever is not 8, 16 or 24 bits as
// four bytes. Eight-bit samples are unsigned with silence at 128, so 0 gives -1 and 128 gives 0.
float DecodeSample(const uint8_t* p, const WavFormat& format) {
  switch (format.bits) {
    case 8:
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
    case 24: {
      // The three bytes go into the top of the word so that the shift back by 8 extends the sign:
      // FF FF FF becomes -256, then -1.
      int32_t value = static_cast<int32_t>((uint32_t{p[0]} << 8) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 24));
      return static_cast<float>(value >> 8) / 8388608.0f;
    }
    default: {
      uint32_t raw = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
      if (format.encoding == kFloat) {
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
      }
      return static_cast<float>(static_cast<double>(static_cast<int32_t>(raw)) / 2147483648.0);
    }
  }
}

bool Supported(const WavFormat& format) {
  if (format.channels == 0 || format.frequency == 0) return false;
  if (format.encoding == kFloat) return format.bits == 32;
  return format.encoding == kPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
}

WavFormat ReadFormat(base::ByteReader& chunk) {
  WavFormat format;
  format.encoding = chunk.ReadU16();
  format.channels = chunk.ReadU16();
  format.frequency = chunk.ReadU32();
  chunk.Skip(6);  // byte rate and block alignment follow from the rest
  format.bits = chunk.ReadU16();
  // The extensible form keeps the real encoding in the first two bytes after these eight, hence
  // the minimum of 10.
  if (format.encoding == kExtensible && chunk.remaining() >= 10) {
    chunk.Skip(8);  // extension size, valid bits, channel mask
    format.encoding = chunk.ReadU16();
  }
  return format;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  if (lengthSamples < 0 || channels <= 0 || frequency <= 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->set_name(std::move(name));
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->data_.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string* error) {
  try {
    base::ByteReader reader(bytes);
    if (reader.ReadText(4) != "RIFF") throw std::runtime_error("no RIFF header");
    reader.Skip(4);
    if (reader.ReadText(4) != "WAVE") throw std::runtime_error("not a WAVE file");
    std::optional<WavFormat> format;
    while (!reader.AtEnd()) {
      std::string id = reader.ReadText(4);
      uint32_t size = reader.ReadU32();
      if (size > reader.remaining()) throw std::runtime_error("chunk " + id + " runs past the end");
      base::ByteReader chunk(reader.ReadSpan(size));
      // RIFF pads chunks of odd size to an even boundary; the pad byte is not counted in the size
      // and may be absent at the end.
      if (size % 2 == 1 && !reader.AtEnd()) reader.Skip(1);
      if (id == "fmt ") format = ReadFormat(chunk);
      if (id != "data") continue;
      // This check also guarantees a frame size above zero for the remainder taken below.
      if (!format || !Supported(*format)) throw std::runtime_error("unsupported or missing format chunk");
      const size_t frame = size_t{format->channels} * (format->bits / 8);
      auto clip = std::make_shared<AudioClip>();
      clip->channels_ = format->channels;
      clip->frequency_ = static_cast<int>(format->frequency);
      // A trailing partial frame is dropped: with 16-bit stereo a frame is 4 bytes, so a 10-byte
      // chunk yields 8 bytes, or 4 samples.
      std::span<const uint8_t> data = chunk.ReadSpan(size - size % frame);
      clip->data_.reserve(data.size() / (format->bits / 8));
      for (size_t at = 0; at < data.size(); at += format->bits / 8) {
        clip->data_.push_back(DecodeSample(data.data() + at, *format));
      }
      return clip;
    }
    throw std::runtime_error("no data chunk");
  } catch (const std::exception& failure) {
    *error = std::string("not a WAV file: ") + failure.what();
    return nullptr;
  }
}

bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const {
  const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  // An offset exactly at the end succeeds and copies nothing.
  if (offsetSamples < 0 || start > data_.size()) return false;
  // When fewer samples remain than `out` holds, the rest of `out` keeps its old values.
  const size_t count = std::min(out.size(), data_.size() - start);
  std::copy_n(data_.begin() + static_cast<ptrdiff_t>(start), count, out.begin());
  return true;
}

bool AudioClip::SetData(const std::vector<float>& in, int offsetSamples) {
  const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  // All or nothing: input that would run past the end leaves the clip unchanged.
  if (offsetSamples < 0 || start + in.size() > data_.size()) return false;
  std::copy(in.begin(), in.end(), data_.begin() + static_cast<ptrdiff_t>(start));
  return true;
}

}  // namespace engine
