#include "audio/speex_codec.h"

#include <speex/speex.h>

#include <algorithm>
#include <limits>

namespace Halcyra {

struct SpeexEncoder::State {
  void* codec = speex_encoder_init(&speex_nb_mode);
  SpeexBits bits;
  State() { speex_bits_init(&bits); }
  ~State() {
    speex_bits_destroy(&bits);
    speex_encoder_destroy(codec);
  }
};

SpeexEncoder::SpeexEncoder() : state_(new State) {}

SpeexEncoder::~SpeexEncoder() { delete state_; }

base::Bytes SpeexEncoder::Encode(std::span<const int16_t> samples, int maxBytes) {
  speex_bits_reset(&state_->bits);
  std::vector<spx_int16_t> frame(kSpeexFrameSize);
  for (size_t at = 0; at + kSpeexFrameSize <= samples.size(); at += kSpeexFrameSize) {
    // The encoder works in place on its input.
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), kSpeexFrameSize, frame.begin());
    speex_encode_int(state_->codec, frame.data(), &state_->bits);
  }
  speex_bits_insert_terminator(&state_->bits);
  base::Bytes out(static_cast<size_t>(std::max(maxBytes, 0)));
  const int written = speex_bits_write(&state_->bits, reinterpret_cast<char*>(out.data()), maxBytes);
  out.resize(static_cast<size_t>(std::max(written, 0)));
  return out;
}

void SpeexEncoder::Reset() { speex_encoder_ctl(state_->codec, SPEEX_RESET_STATE, nullptr); }

struct SpeexDecoder::State {
  void* codec = speex_decoder_init(&speex_nb_mode);
  SpeexBits bits;
  State() {
    speex_bits_init(&bits);
    int enhance = 1;
    speex_decoder_ctl(codec, SPEEX_SET_ENH, &enhance);
  }
  ~State() {
    speex_bits_destroy(&bits);
    speex_decoder_destroy(codec);
  }
};

SpeexDecoder::SpeexDecoder() : state_(new State) {}

SpeexDecoder::~SpeexDecoder() { delete state_; }

void SpeexDecoder::Reset() { speex_decoder_ctl(state_->codec, SPEEX_RESET_STATE, nullptr); }

int SpeexDecoder::Decode(std::span<const uint8_t> bits, std::span<int16_t> out) {
  std::fill(out.begin(), out.end(), int16_t{0});
  const int length = static_cast<int>(std::min<size_t>(bits.size(), std::numeric_limits<int>::max()));
  speex_bits_read_from(&state_->bits, reinterpret_cast<const char*>(bits.data()), length);
  int decoded = 0;
  for (size_t at = 0; at + kSpeexFrameSize <= out.size(); at += kSpeexFrameSize) {
    spx_int16_t* frame = out.data() + at;
    if (speex_decode_int(state_->codec, &state_->bits, frame) != 0 ||
        speex_bits_remaining(&state_->bits) < 0) {
      std::fill_n(frame, kSpeexFrameSize, int16_t{0});
      break;
    }
    ++decoded;
  }
  return decoded;
}

}  // namespace Halcyra
