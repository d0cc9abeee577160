/*
 * Runs the two ends of a voice message: the microphone that fills a source's clip, and the decoder
 * that turns stored packets back into a clip. DecodeFile takes its packets from
 * RecordUtilty::ReadPackets, which has already checked their heads. One decoder serves all files,
 * so its state has to be cleared for each of them.
 */
#include "audio/record_data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/record_utilty.h"
#include "audio/speex_codec.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/console.h"

namespace Halcyra {

namespace {

SpeexDecoder& Decoder() {
  static SpeexDecoder speexDec;
  return speexDec;
}

}  // namespace

bool RecordData::StartMicrophone(engine::AudioSource& audio) {
  if (engine::Microphone::devices().empty() || SamplingRate == 0 || RecordSize == 0) {
    engine::Debug::LogError("请检查设备或者参数是否录音参数是否设置");
    return false;
  }
  if (RecordSize < 0 || RecordSize % kSpeexFrameSize != 0) {
    engine::Debug::LogError("RecordData::StartMicrophone error!RecordSize=" + std::to_string(RecordSize) +
                            " is not a positive multiple of " + std::to_string(kSpeexFrameSize));
    return false;
  }
  // The source is stopped before its clip is exchanged, and muted so that the speaker does not
  // repeat what the microphone hears.
  audio.Stop();
  audio.loop = false;
  audio.mute = true;
  audio.clip = engine::Microphone::Start("", false, kMicrophoneSeconds, kMicrophoneFrequency);
  return audio.clip != nullptr;
}

std::shared_ptr<engine::AudioClip> RecordData::DecodeFile(std::span<const uint8_t> file) {
  std::shared_ptr<engine::AudioClip> clip =
      engine::AudioClip::Create("PlayRecordClip", kPlaybackSamples, 1, kMicrophoneFrequency);
  // Speex predicts each frame from the ones before it, so state left from another file would
  // distort the first frames.
  Decoder().Reset();
  int offset = 0;
  std::vector<int16_t> shorts;
  std::vector<float> samples;
  for (const RecordUtilty::ViChatPacket& packet : RecordUtilty::ReadPackets(file)) {
    // Heads and the clip both hold whole codec frames.
    const int fitting = std::min(packet.DataLength, kPlaybackSamples - offset);
    shorts.assign(static_cast<size_t>(fitting), 0);
    Decoder().Decode(packet.Data, shorts);
    samples.resize(shorts.size());
    // Undoes the scale of RecordUtilty::ToShort: 32767 becomes 1.0, and -32768 lands just below
    // -1.0.
    std::transform(shorts.begin(), shorts.end(), samples.begin(), [](int16_t s) { return s / 32767.0f; });
    clip->SetData(samples, offset);
    offset += fitting;
    if (fitting < packet.DataLength) {
      engine::Debug::LogWarning("RecordData::DecodeFile: the voice passes the clip's " +
                                std::to_string(kPlaybackSamples) + " samples; the rest is dropped");
      break;
    }
  }
  return clip;
}

}  // namespace Halcyra
