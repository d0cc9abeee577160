// The headless audio layer: sources advancing in the clock phase, their output and log, the listener,
// and the simulated microphone fed from samples, a WAV file or silence.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "base/host_config.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/temp_dir.h"
#include "support/wav_bytes.h"

namespace {

using engine::AudioLog;
using engine::AudioSource;
using engine::Microphone;

// A mono clip of 1 s at 1000 Hz whose sample i is i / 1000.
std::shared_ptr<engine::AudioClip> Ramp() {
  // At 1000 Hz the sample at t seconds has the value t, so a sample read back tells directly which
  // position it came from.
  auto clip = engine::AudioClip::Create("ramp", 1000, 1, 1000);
  std::vector<float> samples(1000);
  for (int i = 0; i < 1000; ++i) samples[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
  clip->SetData(samples, 0);
  return clip;
}

// Gives each test a fresh source with the ramp clip. The base SetUp runs first because the game
// object is created in the engine it prepares, and the log is cleared because it is shared through
// static calls and the tests count its entries.
class AudioSourceTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioLog::Clear();
    source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = Ramp();
  }

  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AdvancesByUnscaledTimeTimesPitchAndStopsOrWrapsAtTheEnd) {
  struct Case {
    const char* name;
    float pitch;
    bool loop;
    double step;
    int steps;
    bool playing;
    float time;
  };
  // The position moves by steps * step * pitch on a clip of 1 s. "double" gives 2 * 0.1 * 2 = 0.4.
  // "ends" passes the end at 1.2 s, so it stops and goes back to 0. "wraps" starts at 0.3 and
  // reaches 1.1, which becomes 0.1.
  const Case cases[] = {
      {"normal", 1.0f, false, 0.25, 2, true, 0.5f}, {"double", 2.0f, false, 0.1, 2, true, 0.4f},
      {"held", 0.0f, false, 0.5, 4, true, 0.3f},    {"reversed holds", -1.0f, false, 0.5, 1, true, 0.3f},
      {"ends", 1.0f, false, 0.4, 3, false, 0.0f},   {"wraps", 1.0f, true, 0.4, 2, true, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source->pitch = c.pitch;
    source->loop = c.loop;
    // The two cases that must hold start away from zero, so that holding can be told from a reset
    // to the start.
    source->set_time(c.pitch > 0 ? 0.0f : 0.3f);
    if (c.loop) source->set_time(0.3f);
    source->Play();
    // If scaled time were used, "normal" would reach only 0.25. The scale is static state, so it
    // is put back after the steps.
    engine::Time::set_timeScale(0.5f);  // game time does not matter
    for (int i = 0; i < c.steps; ++i) Step(c.step);
    engine::Time::set_timeScale(1.0f);
    EXPECT_EQ(source->isPlaying(), c.playing);
    EXPECT_NEAR(source->time(), c.time, 1e-4);
    source->Stop();
  }
}

TEST_F(AudioSourceTest, ADelayedPlayCountsAsPlayingAndSpendsItsDelayFirst) {
  source->PlayDelayed(0.3f);
  EXPECT_TRUE(source->isPlaying());
  Step(0.2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  // The first step left 0.1 s of the delay. This one spends that and has 0.1 s over, which moves
  // the position to 0.1.
  Step(0.2);
  EXPECT_NEAR(source->time(), 0.1f, 1e-4) << "the rest of the frame after the delay plays";
  const auto plays = AudioLog::Of(AudioLog::Kind::Play, "ramp");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FLOAT_EQ(plays[0].delay, 0.3f);
  EXPECT_EQ(plays[0].object, "Speaker");
}

TEST_F(AudioSourceTest, WithoutAClipOrDisabledNothingPlaysAndDisablingStops) {
  source->set_time(0.5f);
  source->Play();
  source->set_enabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f) << "stopping puts the position back";
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "a disabled source";
  // Enabling the source again does not resume it, nor does reactivating its object further down;
  // the log at the end would otherwise hold more Play entries.
  source->set_enabled(true);

  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);

  source->clip.reset();
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  std::vector<AudioLog::Kind> kinds;
  for (const auto& entry : AudioLog::Entries()) kinds.push_back(entry.kind);
  // Only two of the four Play calls are logged. The one on the disabled source and the one without
  // a clip leave no entry, and neither has a Stop.
  EXPECT_EQ(kinds, (std::vector<AudioLog::Kind>{AudioLog::Kind::Play, AudioLog::Kind::Stop,
                                                AudioLog::Kind::Play, AudioLog::Kind::Stop}));
}

TEST_F(AudioSourceTest, OutputIsTheSamplesBeforeThePositionTimesTheVolumeWhileSounding) {
  // The filler 9 shows that a silent source writes zeros and does not leave the buffer alone.
  std::vector<float> out(4, 9.0f);
  source->GetOutputData(out, 0);
  EXPECT_EQ(out, std::vector<float>(4, 0.0f)) << "stopped";

  source->set_volume(0.5f);
  source->PlayDelayed(0.125f);
  // This leaves 0.0625 s of the delay. The next step of 0.078125 s uses that up and plays for
  // 0.015625 s, which is 15.625 samples, so the four samples before the position are 11 to 14.
  Step(0.0625);
  source->GetOutputData(out, 0);
  EXPECT_EQ(out, std::vector<float>(4, 0.0f)) << "in its delay";
  Step(0.078125);  // 0.015625 s in: sample 15 is next
  source->GetOutputData(out, 0);
  EXPECT_NEAR(out[0], 0.5f * 0.011f, 1e-6);
  EXPECT_NEAR(out[3], 0.5f * 0.014f, 1e-6);

  // Sixteen samples ending at sample 14 begin at sample -1, which is not in the clip and reads as
  // 0.
  std::vector<float> longer(16);
  source->GetOutputData(longer, 0);
  EXPECT_FLOAT_EQ(longer[0], 0.0f) << "before the clip's start";
  EXPECT_NEAR(longer[15], 0.5f * 0.014f, 1e-6);
  source->GetOutputData(out, 1);
  EXPECT_EQ(out, std::vector<float>(4, 0.0f)) << "no second channel";
  source->mute = true;
  source->GetOutputData(out, 0);
  EXPECT_EQ(out, std::vector<float>(4, 0.0f)) << "muted";
}

TEST_F(AudioSourceTest, VolumeBlendAndPositionStayInTheirRanges) {
  source->set_volume(1.7f);
  source->set_spatialBlend(-2.0f);
  // The upper bound for the position is the clip's length, 1 s here.
  source->set_time(5.0f);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
  source->set_time(-1.0f);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, TheActiveListenerIsTheFirstEnabledOne) {
  EXPECT_EQ(engine::AudioListener::active(), nullptr);
  auto* first = engine::GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
  auto* second = engine::GameObject::Create("More Ears")->AddComponent<engine::AudioListener>();
  EXPECT_EQ(engine::AudioListener::active(), first);
  first->set_enabled(false);
  EXPECT_EQ(engine::AudioListener::active(), second);
  // The first listener is still disabled, so none is left to be active.
  engine::Object::DestroyImmediate(second->gameObject());
  EXPECT_EQ(engine::AudioListener::active(), nullptr);
}

class MicrophoneTest : public engine_testing::EngineTest {
 protected:
  // The order matters: devices() reads the setting that Clear removes. With the setting gone
  // first, the list would shrink to the one default device and a recording on a second one would
  // not be ended.
  void TearDown() override {
    for (const std::string& device : Microphone::devices()) Microphone::End(device);
    base::HostConfig::Current().Clear();
    EngineTest::TearDown();
  }
  static std::vector<float> Samples(const std::shared_ptr<engine::AudioClip>& clip, int from, int count) {
    std::vector<float> samples(static_cast<size_t>(count));
    clip->GetData(samples, from);
    return samples;
  }
};

TEST_F(MicrophoneTest, DevicesComeFromTheSettingAndUnknownOnesRecordNothing) {
  EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"Microphone 1"});
  base::HostConfig::Current().Set("audio.microphones", "2");
  EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Microphone 1", "Microphone 2"}));
  EXPECT_NE(Microphone::Start("Microphone 2", false, 1, 8000), nullptr);
  EXPECT_TRUE(Microphone::IsRecording("Microphone 2"));
  EXPECT_FALSE(Microphone::IsRecording(""));

  EXPECT_EQ(Microphone::Start("Headset", false, 1, 8000), nullptr);
  EXPECT_EQ(Microphone::Start("", false, 0, 8000), nullptr);
  EXPECT_EQ(Microphone::Start("", false, 1, 0), nullptr);
  // One error for each refused start: an unknown device, a length of 0 and a rate of 0. The
  // successful start before them logged none.
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 3u);
  base::HostConfig::Current().Set("audio.microphones", "0");
  EXPECT_TRUE(Microphone::devices().empty());
  EXPECT_EQ(Microphone::Start("", false, 1, 8000), nullptr);
}

TEST_F(MicrophoneTest, ThePositionFollowsUnscaledTimeAndWithoutLoopTheRecordingEndsAtTheClipsEnd) {
  auto clip = Microphone::Start("", false, 1, 100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 100);
  EXPECT_EQ(clip->channels(), 1);
  engine::Time::set_timeScale(0.0f);
  // 0.125 s at 100 Hz is 12.5 samples, reported as 12. The half is carried over, so the next equal
  // step reaches 25 and not 24. The time scale of 0 has no effect on this.
  Step(0.125);
  EXPECT_EQ(Microphone::GetPosition(""), 12);
  Step(0.125);
  EXPECT_EQ(Microphone::GetPosition(""), 25) << "parts of samples add up";
  EXPECT_EQ(Samples(clip, 0, 3), std::vector<float>(3, 0.0f)) << "silence without an input";
  // This brings the total to 1 s, the whole clip. The recording ends by itself, and the position
  // of a device that is not recording reads 0.
  Step(0.75);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  engine::Time::set_timeScale(1.0f);
}

TEST_F(MicrophoneTest, TheInputFileLoopsIntoTheClipAndALoopingRecordingWraps) {
  testing_support::TempDir dir;
  // The samples are interleaved, so the first channel is 100, 200, 300 and the second is -1
  // throughout. Any -1 in the clip would mean the channels were mixed up.
  const auto input = dir.Write("voice.wav", testing_support::Wav16(2, 100, {100, -1, 200, -1, 300, -1}));
  base::HostConfig::Current().Set("audio.microphoneInput", input.string());
  auto clip = Microphone::Start("", true, 1, 100);
  Step(0.05);
  EXPECT_EQ(Microphone::GetPosition(""), 5);
  // Dividing by 32768 is exact in a float for these small values, so the samples can be compared
  // for equality.
  const float unit = 1.0f / 32768.0f;
  EXPECT_EQ(Samples(clip, 0, 5),
            (std::vector<float>{100 * unit, 200 * unit, 300 * unit, 100 * unit, 200 * unit}))
      << "its first channel, round and round";
  // 97 more samples take the position from 5 to 102, which is 2 in a clip of 100.
  Step(0.97);
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 2) << "wrapped past the clip's end";

  Microphone::SetPosition("", 10);
  // Fed samples are written at the current position and move it on, here from 10 to 12.
  Microphone::Feed("", {0.5f, -0.5f});
  EXPECT_EQ(Microphone::GetPosition(""), 12);
  EXPECT_EQ(Samples(clip, 10, 2), (std::vector<float>{0.5f, -0.5f}));
  Microphone::SetPosition("", 500);
  EXPECT_EQ(Microphone::GetPosition(""), 100);
}

TEST_F(MicrophoneTest, AnUnreadableInputRecordsSilenceWithAnError) {
  base::HostConfig::Current().Set("audio.microphoneInput", "/nonexistent/voice.wav");
  auto clip = Microphone::Start("", false, 1, 100);
  ASSERT_NE(clip, nullptr);
  Microphone::Feed("", {0.25f});
  // The ten silent samples of this step go in after the fed one, at positions 1 to 10, so 0.25
  // survives at position 0. The single error below shows that the failed input is not reported
  // again with every sample or step.
  Step(0.1);
  EXPECT_EQ(Samples(clip, 0, 3), (std::vector<float>{0.25f, 0.0f, 0.0f}));
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1u);
}

}  // namespace
