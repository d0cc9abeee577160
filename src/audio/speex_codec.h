#pragma once

#include <cstdint>
#include <span>

#include "base/byte_stream.h"

namespace Halcyra {

// The Speex narrowband codec works in frames of 160 16-bit samples at 8000 Hz.
inline constexpr int kSpeexFrameSize = 160;

// A narrowband encoder at the codec's default settings.
class SpeexEncoder {
 public:
  SpeexEncoder();
  ~SpeexEncoder();
  SpeexEncoder(const SpeexEncoder&) = delete;
  SpeexEncoder& operator=(const SpeexEncoder&) = delete;

  // Encodes whole frames (samples.size() a multiple of 160) into one bit-stream ended by a terminator,
  // writing at most maxBytes; returns the bytes written.
  base::Bytes Encode(std::span<const int16_t> samples, int maxBytes);
  // Forgets the stream encoded so far, so the next one starts fresh.
  void Reset();

 private:
  struct State;
  State* state_;
};

// A narrowband decoder with perceptual enhancement on.
class SpeexDecoder {
 public:
  SpeexDecoder();
  ~SpeexDecoder();
  SpeexDecoder(const SpeexDecoder&) = delete;
  SpeexDecoder& operator=(const SpeexDecoder&) = delete;

  // Decodes the bit-stream into out, a frame at a time (out.size() a multiple of 160). A frame the
  // codec refuses, and every frame after it, stays silent; returns the frames decoded.
  int Decode(std::span<const uint8_t> bits, std::span<int16_t> out);
  // Forgets the stream decoded so far: a damaged one leaves nothing behind for the next.
  void Reset();

 private:
  struct State;
  State* state_;
};

}  // namespace Halcyra
