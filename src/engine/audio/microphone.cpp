/*
 * Simulates recording devices by writing samples into audio clips as time is fed in. Start checks
 * its arguments, builds a Recording and stores it in one static map under the resolved device
 * name. Advance and Feed both push samples through Recording::Write, Advance from the input file
 * and Feed from the caller's vector. A device is recording exactly while it has a map entry, so
 * stopping, restarting and reaching the end of a clip that does not loop all come down to erasing
 * or replacing that entry.
 */
#include "engine/audio/microphone.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "base/host_config.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_clock.h"
#include "engine/core/console.h"

namespace engine {

namespace {

// Together the two limits keep lengthSec * frequency within an int: 3600 * 192000 is 691,200,000
// samples.
constexpr int kMaxLengthSeconds = 3600;
constexpr int kMaxFrequency = 192000;

// The sound a recording takes in: the input file's first channel, looped, at the recording's rate.
class MicrophoneInput {
 public:
  MicrophoneInput() = default;
  MicrophoneInput(std::shared_ptr<AudioClip> clip, int frequency)
      : clip_(std::move(clip)), frequency_(frequency) {
    // A missing or empty clip leaves frames_ empty, so Next returns silence and never reaches its
    // modulo by samples().
    if (!clip_ || clip_->samples() == 0) return;
    frames_.resize(static_cast<size_t>(clip_->samples()) * static_cast<size_t>(clip_->channels()));
    clip_->GetData(frames_, 0);
  }

  float Next() {
    if (frames_.empty()) return 0.0f;
    // Picks the input sample at the same point in time, without interpolation, and the modulo
    // loops it. A 24000 Hz file recorded at 48000 Hz gives indices 0, 0, 1, 1, while a 48000 Hz
    // file recorded at 16000 Hz gives 0, 3, 6.
    const auto index = static_cast<int64_t>(static_cast<double>(taken_++) * clip_->frequency() / frequency_) %
                       clip_->samples();
    // The frames are interleaved, so stepping by the channel count lands on the first channel.
    return frames_[static_cast<size_t>(index) * static_cast<size_t>(clip_->channels())];
  }

 private:
  std::shared_ptr<AudioClip> clip_;
  int frequency_ = 1;
  std::vector<float> frames_;
  int64_t taken_ = 0;
};

struct Recording {
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  int frequency = 0;
  int position = 0;
  double pendingSamples = 0;  // the part of a sample the frames have run past
  MicrophoneInput input;

  // Writes count samples from next at the position, wrapping or ending at the clip's end. False once
  // the recording has ended.
  bool Write(int64_t count, const std::function<float()>& next) {
    const int length = clip->samples();
    while (count > 0) {
      // One run reaches at most to the clip's end. With length 10, position 8 and count 5, a
      // looping recording writes 2 samples, wraps to 0, then writes 3 and stops at position 3. A
      // position already at the end gives a run of 0 and goes on to the wrap or the end.
      const int run = static_cast<int>(std::min<int64_t>(count, length - position));
      std::vector<float> samples(static_cast<size_t>(run));
      std::generate(samples.begin(), samples.end(), next);
      clip->SetData(samples, position);
      position += run;
      count -= run;
      if (position < length) continue;
      // Filling the clip exactly ends the recording too, even when no samples are left over.
      if (!loop) return false;
      position = 0;
    }
    return true;
  }
};

std::map<std::string, Recording>& Recordings() {
  static std::map<std::string, Recording> recordings;
  return recordings;
}

int DeviceCount() { return static_cast<int>(base::HostConfig::Current().GetInt("audio.microphones", 1)); }

// Turns a caller's name into the key used in Recordings, so an empty name and the first device's
// full name reach the same recording. The result is empty for an unknown name or when there are no
// devices.
std::optional<std::string> DeviceOf(const std::string& deviceName) {
  const std::vector<std::string> names = Microphone::devices();
  if (deviceName.empty()) return names.empty() ? std::nullopt : std::optional(names.front());
  if (std::find(names.begin(), names.end(), deviceName) == names.end()) return std::nullopt;
  return deviceName;
}

// The pointer refers into the map and is valid until that entry is erased.
Recording* RecordingOf(const std::string& deviceName) {
  std::optional<std::string> device = DeviceOf(deviceName);
  if (!device) return nullptr;
  auto found = Recordings().find(*device);
  return found == Recordings().end() ? nullptr : &found->second;
}

// A failure here does not stop the recording: the default input it returns yields silence.
MicrophoneInput ReadInput(int frequency) {
  const std::string path = base::HostConfig::Current().GetString("audio.microphoneInput", "");
  if (path.empty()) return {};
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  // Reading through the buffer iterators leaves the stream's eof and fail bits alone, so this
  // tests whether the file opened.
  std::shared_ptr<AudioClip> clip = file ? AudioClip::FromWav(bytes, &error) : nullptr;
  if (!clip) {
    Debug::LogError("Microphone: cannot read the input " + path + (error.empty() ? "" : ": " + error) +
                    "; recording silence");
    return {};
  }
  return MicrophoneInput(std::move(clip), frequency);
}

}  // namespace

std::vector<std::string> Microphone::devices() {
  std::vector<std::string> names;
  for (int i = 1; i <= DeviceCount(); ++i) names.push_back("Microphone " + std::to_string(i));
  return names;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& deviceName, bool loop, int lengthSec,
                                             int frequency) {
  std::optional<std::string> device = DeviceOf(deviceName);
  if (!device) {
    Debug::LogError("Microphone.Start: there is no microphone named \"" + deviceName + "\"");
    return nullptr;
  }
  if (lengthSec < 1 || lengthSec > kMaxLengthSeconds || frequency < 1 || frequency > kMaxFrequency) {
    Debug::LogError("Microphone.Start: a recording takes 1 to 3600 seconds at 1 to 192000 Hz, not " +
                    std::to_string(lengthSec) + " s at " + std::to_string(frequency) + " Hz");
    return nullptr;
  }
  // The checks come first, so a refused Start leaves the device's running recording as it was.
  Recording recording;
  recording.clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  recording.loop = loop;
  recording.frequency = frequency;
  recording.input = ReadInput(frequency);
  // Replaces any recording of the same device. Its clip is shared, so a caller that still holds
  // the old clip keeps it.
  Recordings()[*device] = std::move(recording);
  AudioClock::Install();
  return Recordings()[*device].clip;
}

void Microphone::End(const std::string& deviceName) {
  if (std::optional<std::string> device = DeviceOf(deviceName)) Recordings().erase(*device);
}

bool Microphone::IsRecording(const std::string& deviceName) { return RecordingOf(deviceName) != nullptr; }

int Microphone::GetPosition(const std::string& deviceName) {
  const Recording* recording = RecordingOf(deviceName);
  return recording ? recording->position : 0;
}

void Microphone::Feed(const std::string& deviceName, const std::vector<float>& samples) {
  Recording* recording = RecordingOf(deviceName);
  if (!recording) return;
  size_t next = 0;
  // Write copies its callable into std::generate for each run, so next is captured by reference to
  // carry on after a wrap. Samples beyond the end of a clip that does not loop are dropped.
  if (!recording->Write(static_cast<int64_t>(samples.size()), [&] { return samples[next++]; }))
    End(deviceName);
}

void Microphone::SetPosition(const std::string& deviceName, int position) {
  if (Recording* recording = RecordingOf(deviceName)) {
    // The upper bound is the clip's length itself, one past the last sample; the next write from
    // there wraps or ends the recording.
    recording->position = std::clamp(position, 0, recording->clip->samples());
  }
}

void Microphone::Advance(double seconds) {
  for (auto it = Recordings().begin(); it != Recordings().end();) {
    Recording& recording = it->second;
    recording.pendingSamples += seconds * recording.frequency;
    // Only whole samples are written and the fraction is carried over. At 22050 Hz, steps of 0.01
    // s are 220.5 samples each, so the first writes 220 and the second 221.
    const double whole = std::floor(recording.pendingSamples);
    recording.pendingSamples -= whole;
    const bool going = recording.Write(static_cast<int64_t>(whole), [&] { return recording.input.Next(); });
    // erase returns the following entry, which keeps the loop valid when a recording ends during
    // the pass.
    it = going ? std::next(it) : Recordings().erase(it);
  }
}

}  // namespace engine
