// Voice messages from Lua with the simulated microphone: starting and its refusals, chunks packed into
// speech packets as the microphone passes them, the file's packet heads, playback of good and damaged
// files, and a sine and a chirp through the real codec.
#include "audio/audio_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "audio/record_data.h"
#include "audio/record_utilty.h"
#include "base/host_config.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabind/lua_error.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_object_pool.h"
#include "support/lua_eval.h"
#include "support/temp_dir.h"
#include "support/wav_bytes.h"

namespace {

using engine::Microphone;
using Halcyra::AudioRecorder;
using Halcyra::RecordUtilty;
using testing_support::LittleEndian;

// A sixteenth of a second is exact in binary, so repeated sums of it carry no rounding error. At
// 8000 Hz one such step covers 500 samples.
constexpr double kFrame = 0.0625;

// The rate is fixed at 8000 samples a second, so hertz is only right for clips of that rate. Each
// phase is worked out from i in double and narrowed at the end, so no error builds up along the
// signal.
std::vector<float> Sine(int samples, double hertz, double amplitude) {
  std::vector<float> out(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    out[static_cast<size_t>(i)] =
        static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / 8000.0));
  }
  return out;
}

// From fromHertz to toHertz over the samples, sweeping linearly.
std::vector<float> Chirp(int samples, double fromHertz, double toHertz, double amplitude) {
  std::vector<float> out(static_cast<size_t>(samples));
  const double seconds = samples / 8000.0;
  for (int i = 0; i < samples; ++i) {
    const double t = i / 8000.0;
    // The phase is 2 pi times the integral of the momentary frequency fromHertz + (toHertz -
    // fromHertz) * t / seconds, hence the division by 2 * seconds. From 200 to 2000 Hz over one
    // second, the frequency halfway is 1100 Hz. Without the 2 the sweep would cover twice the
    // range.
    const double phase =
        2 * std::numbers::pi * (fromHertz * t + (toHertz - fromHertz) * t * t / (2 * seconds));
    out[static_cast<size_t>(i)] = static_cast<float>(amplitude * std::sin(phase));
  }
  return out;
}

// The signal-to-noise ratio in dB of the decoded signal against the original, at the codec delay that
// fits best; the first and last frames are left out.
double SignalToNoise(const std::vector<float>& original, const std::vector<float>& decoded) {
  // This floor is what comes back when no lag compares a sample, as with an original of 320
  // samples or fewer.
  double best = -1e9;
  // The search covers delays up to 480 samples, which is 60 ms at 8000 Hz.
  for (size_t lag = 0; lag <= 480; ++lag) {
    double signal = 0;
    double noise = 0;
    // Signal and noise are summed over the same samples, so a decoded signal that ends early
    // shortens both alike. The bound adds 160 to i because subtracting it from an unsigned size
    // would wrap for a short signal.
    for (size_t i = 160; i + 160 < original.size() && i + lag < decoded.size(); ++i) {
      signal += original[i] * original[i];
      const double error = decoded[i + lag] - original[i];
      noise += error * error;
    }
    // The lower limit on the noise keeps a perfect match from dividing by zero.
    best = std::max(best, 10 * std::log10(signal / std::max(noise, 1e-12)));
  }
  return best;
}

// Gives each test a reset engine, its own data folder, a hidden recorder object and a started Lua
// state whose global R is the recording tool. The engine, configuration, console and recorder are
// reached through static calls and outlive a test, so both SetUp and TearDown put them back.
class VoiceRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    base::HostConfig::Current().Clear();
    base::HostConfig::Current().Set("application.persistentDataPath", dir.path().string());
    AudioRecorder::CreateRecorderObject();
    // Zero settings make a start fail, so a test that records has to set its own rate and chunk
    // size.
    AudioRecorder::SetRecordData(0, 0);
    lua = std::make_unique<luabind::LuaState>();
    lua->Publish(luabind::ClassRegistry::Instance());
    lua->Start();
    Run("R = Vesk.RecordToolToLua");
  }
  void TearDown() override {
    // Recording ends while the recorder and the engine still exist. The Lua state goes next, so no
    // script is left to use the pool and the engine once they are cleared.
    AudioRecorder::StopRecord();
    lua.reset();
    BrumelFramework::LuaObjectPool::Clear();
    base::HostConfig::Current().Clear();
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console);
  }

  void Run(const std::string& chunk) { lua->DoString(chunk); }
  std::string Eval(const std::string& expression) { return testing_support::EvalToString(*lua, expression); }
  static void StepFor(double seconds) {
    // Time moves in whole frames, so 0.5 s takes 8 steps and 20 s takes 320. The small slack keeps
    // a rounding error in the sum from adding one step too many.
    for (double spent = 0; spent < seconds - 1e-9; spent += kFrame) engine::Engine::Instance().Step(kFrame);
  }
  std::filesystem::path VoiceFile() const { return dir / "record/record.amr"; }
  std::string VoiceBytes() const { return testing_support::TempDir::Read(VoiceFile()); }
  // Records the samples from the microphone in chunks of 1600 and stops.
  void Record(const std::vector<float>& samples) {
    // The settings stay in place after the stop, so a test can call R.StartRecord() again without
    // R.SetRecord.
    Run("R.SetRecord(8000, 1600); R.StartRecord()");
    // A fatal assertion leaves only this helper, not the test that called it, and it is allowed
    // here because the helper returns void.
    ASSERT_TRUE(AudioRecorder::isRecording());
    Microphone::Feed("", samples);
    // One step packs every whole chunk that was fed: the codec test feeds 8000 samples and gets
    // five packets' worth back.
    engine::Engine::Instance().Step(kFrame);
    // The Lua global path stays set for later chunks in the same test, such as R.PlayRecord(path).
    Run("path = R.StopRecord()");
  }
  // Plays the file and gives the clip's samples.
  std::vector<float> PlayBack(const std::string& path) {
    // Evaluating the expression is what starts the playback. The check is not fatal because a
    // function that returns a value cannot use ASSERT, so the lines below run even after a
    // failure.
    EXPECT_EQ(Eval("R.PlayRecord('" + path + "')"), "true");
    const std::shared_ptr<engine::AudioClip>& clip = AudioRecorder::audio()->clip;
    // The buffer takes the whole clip, 240000 samples, and not just the recorded part, so callers
    // can also check the silence behind the voice.
    std::vector<float> samples(static_cast<size_t>(clip->samples()));
    clip->GetData(samples, 0);
    return samples;
  }
  // Sums the squares over from up to but not including to; the caller keeps to within the vector.
  // A tone of amplitude 0.5 over 1600 samples gives about 200, far above the limit of 1.0 used
  // below, while untouched samples give exactly 0.
  static double Energy(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return sum;
  }
  // One packet of a chunk of a tone, as stored.
  static std::string TonePacket() {
    // The result is an 8-byte head followed by the codec bytes, so tests cut the codec bytes out
    // with substr(8).
    const base::Bytes bytes = RecordUtilty::Layout(RecordUtilty::Pack(Sine(1600, 300, 0.5)));
    return std::string(bytes.begin(), bytes.end());
  }

  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  testing_support::TempDir dir;
  std::unique_ptr<luabind::LuaState> lua;
};

TEST_F(VoiceRecorderTest, TheHiddenRecorderObjectHoldsTheSourceAndThePath) {
  engine::AudioSource* audio = AudioRecorder::audio();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->gameObject()->name(), "AudioRecoder");
  EXPECT_EQ(audio->gameObject()->hideFlags(), engine::HideFlags::HideInHierarchy);
  EXPECT_EQ(audio->gameObject()->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());
  EXPECT_NE(audio->GetComponent<AudioRecorder>(), nullptr);
  EXPECT_EQ(AudioRecorder::inputPath(), dir.path().string() + "/record/record.amr");
  // A second call must keep the existing object, so the source pointer taken earlier has to stay
  // the same.
  AudioRecorder::CreateRecorderObject();
  EXPECT_EQ(AudioRecorder::audio(), audio) << "made once";
}

TEST_F(VoiceRecorderTest, StartingNeedsAMicrophoneBothSettingsAndAChunkOfWholeCodecFrames) {
  struct Case {
    const char* name;
    int microphones;
    int rate;
    int size;
    bool starts;
    const char* error;
  };
  // The refused cases each break one condition or leave the settings at zero. A chunk of 1600
  // samples is ten frames of 160, while 100 and 1601 leave a remainder, and -160 divides evenly
  // but is not positive. The 44100 Hz case shows that the rate is not tied to 8000.
  const Case cases[] = {
      {"no settings", 1, 0, 0, false, "请检查设备或者参数是否录音参数是否设置"},
      {"no rate", 1, 0, 1600, false, "请检查设备或者参数是否录音参数是否设置"},
      {"no microphone", 0, 8000, 1600, false, "请检查设备或者参数是否录音参数是否设置"},
      {"part of a frame", 1, 8000, 100, false, "is not a positive multiple of 160"},
      {"not a whole frame count", 1, 8000, 1601, false, "is not a positive multiple of 160"},
      {"negative", 1, 8000, -160, false, "is not a positive multiple of 160"},
      {"one frame", 1, 8000, 160, true, nullptr},
      {"ten frames", 1, 44100, 1600, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages of the previous case would upset the count of exactly one error.
    console->Clear();
    base::HostConfig::Current().Set("audio.microphones", std::to_string(c.microphones));
    Run("R.SetRecord(" + std::to_string(c.rate) + ", " + std::to_string(c.size) + "); R.StartRecord()");
    EXPECT_EQ(AudioRecorder::isRecording(), c.starts);
    EXPECT_EQ(Microphone::IsRecording(""), c.starts);
    if (c.error) {
      ASSERT_EQ(console->messages(engine::LogType::Error).size(), 1u);
      EXPECT_NE(console->messages(engine::LogType::Error)[0].find(c.error), std::string::npos);
    }
    if (c.starts) {
      EXPECT_FALSE(AudioRecorder::StartRecord()) << "a second start while recording";
      EXPECT_TRUE(AudioRecorder::audio()->mute);
      // The recording clip has 64000 samples in both starting cases, whatever the rate. That is a
      // whole number of chunks for either size: 400 of 160 or 40 of 1600.
      EXPECT_EQ(AudioRecorder::audio()->clip->samples(), 64000);
    }
    // This also runs after a refused start, where there is nothing to stop.
    Run("R.StopRecord()");
  }
}

TEST_F(VoiceRecorderTest, AChunkPacksOnceTheMicrophoneHasPassedItAndTheRestIsDroppedAtTheStop) {
  Run("R.SetRecord(8000, 1600); R.StartRecord()");
  // The position has to be strictly greater than the chunk's end: 1600 packs nothing and 1601
  // packs samples 0 to 1599. Stepping by 0 s runs the recorder without letting time move the
  // microphone.
  Microphone::SetPosition("", 1600);
  engine::Engine::Instance().Step(0);
  EXPECT_EQ(VoiceBytes().size(), 0u) << "not past the chunk yet";
  Microphone::SetPosition("", 1601);
  engine::Engine::Instance().Step(0);
  const std::string one = VoiceBytes();
  ASSERT_GE(one.size(), 8u);
  // Only the two low bytes are read here. The comparison below covers all four, so a stray high
  // byte would still fail the test. The size check above keeps the indexing within the string.
  const uint32_t length = static_cast<uint8_t>(one[0]) | static_cast<uint8_t>(one[1]) << 8;
  EXPECT_EQ(one.substr(0, 8), LittleEndian(length, 4) + LittleEndian(1600, 4)) << "Length, then DataLength";
  EXPECT_EQ(one.size(), 8 + length) << "the codec bytes follow the head";
  EXPECT_GT(length, 0u);
  // Fewer bytes than samples means the codec did compress: as 16-bit samples the chunk would take
  // 3200 bytes.
  EXPECT_LT(length, 1600u);
  Run("path = R.StopRecord()");
  EXPECT_EQ(Eval("path"), VoiceFile().string());

  Run("R.StartRecord()");
  EXPECT_EQ(VoiceBytes().size(), 0u) << "the next start replaces the file";
  // Eight steps of 500 samples reach position 4000. The first chunk is passed at 2000 and the
  // second at 3500; the last 800 samples do not fill a chunk and are dropped by the stop.
  StepFor(0.5);
  EXPECT_EQ(Microphone::GetPosition(""), 4000);
  Run("R.StopRecord()");
  const std::string two = VoiceBytes();
  const auto packets = RecordUtilty::ReadPackets(base::Bytes(two.begin(), two.end()));
  ASSERT_EQ(packets.size(), 2u) << "0.5 s makes two whole chunks of 0.2 s";
  EXPECT_EQ(packets[1].DataLength, 1600);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_FALSE(AudioRecorder::audio()->isPlaying());
  Run("again = R.StopRecord()");
  EXPECT_EQ(Eval("again"), VoiceFile().string()) << "a stop without a start";
}

TEST_F(VoiceRecorderTest, PlaybackDecodesIntoAThirtySecondClipAndIsRefusedWhileRecording) {
  // 16000 samples are two seconds, or ten packets of 1600.
  Record(Sine(16000, 440, 0.5));
  const std::vector<float> played = PlayBack(VoiceFile().string());
  engine::AudioSource* audio = AudioRecorder::audio();
  EXPECT_EQ(audio->clip->name(), "PlayRecordClip");
  // Thirty seconds at 8000 Hz, however short the recording is.
  EXPECT_EQ(audio->clip->samples(), 240000);
  EXPECT_EQ(audio->clip->frequency(), 8000);
  EXPECT_EQ(audio->clip->channels(), 1);
  EXPECT_FALSE(audio->mute);
  EXPECT_GT(Energy(played, 0, 16000), 100.0) << "ten chunks of voice";
  EXPECT_EQ(Energy(played, 16000, played.size()), 0.0) << "then silence";
  // Twenty seconds is well past the two seconds of voice but short of the clip's thirty.
  StepFor(20);
  EXPECT_TRUE(audio->isPlaying()) << "silence plays on to the clip's end";
  Run("R.StopPlayRecord()");
  EXPECT_FALSE(audio->isPlaying());

  Run("R.StartRecord(); busy = R.PlayRecord(path)");
  EXPECT_EQ(Eval("busy"), "false");
  Run("R.StopRecord()");

  dir.Write("empty.amr", "");
  // An empty file is valid and holds no packets. The sum over the whole clip also shows that
  // nothing of an earlier playback is left in it.
  EXPECT_EQ(Energy(PlayBack((dir / "empty.amr").string()), 0, 240000), 0.0);
  EXPECT_TRUE(audio->isPlaying());
  // A missing file is an ordinary false, while a path that exists but cannot be read throws. The
  // folder case calls the C++ function directly so that the exception type can be checked.
  EXPECT_EQ(Eval("R.PlayRecord('" + (dir / "none.amr").string() + "')"), "false");
  EXPECT_THROW(AudioRecorder::PlayRecord(dir.path().string()), std::system_error)
      << "a folder cannot be read";
}

TEST_F(VoiceRecorderTest, AnUnreadableFileIsALuaError) {
  // Permission bits do not hold root back, so the file would open and the test would fail there.
  if (geteuid() == 0) GTEST_SKIP() << "every file is readable to root";
  const auto locked = dir.Write("locked.amr", TonePacket());
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // pcall returns false and then the message, and select(2, ...) picks the message.
  EXPECT_NE(Eval("select(2, pcall(R.PlayRecord, '" + locked.string() + "'))").find("cannot read"),
            std::string::npos);
}

TEST_F(VoiceRecorderTest, DamagedHeadsEndTheWalkAndTheEarlierPacketsPlay) {
  const std::string good = TonePacket();
  // Twenty codec bytes from behind the head of a valid packet, so in the cases that use them only
  // the head is wrong.
  const std::string data = good.substr(8, 20);
  struct Case {
    const char* name;
    std::string tail;
  };
  // Each tail breaks one rule of the head. A Length of 400 exceeds a DataLength of 320, although
  // 320 is two whole frames; 1000 samples leave 40 over after six frames; a Length of 200 has only
  // 20 bytes behind it. Where a good packet follows, it must stay silent, since the walk does not
  // search for the next valid head.
  const Case cases[] = {
      {"negative length", LittleEndian(static_cast<uint32_t>(-5), 4) + LittleEndian(1600, 4) + data + good},
      {"length over the samples", LittleEndian(400, 4) + LittleEndian(320, 4) + std::string(400, 'x') + good},
      {"samples not whole frames", LittleEndian(20, 4) + LittleEndian(1000, 4) + data + good},
      {"no samples", LittleEndian(0, 4) + LittleEndian(0, 4) + good},
      {"data past the end", LittleEndian(200, 4) + LittleEndian(1600, 4) + data},
      {"half a head", LittleEndian(20, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console->Clear();
    dir.Write("damaged.amr", good + c.tail);
    const std::vector<float> played = PlayBack((dir / "damaged.amr").string());
    EXPECT_GT(Energy(played, 0, 1600), 1.0);
    EXPECT_EQ(Energy(played, 1600, played.size()), 0.0) << "nothing after the damage plays";
    // Exactly one error is expected, and its offset is where the damaged head starts, right behind
    // the first good packet.
    EXPECT_EQ(console->messages(engine::LogType::Error),
              std::vector<std::string>{"RecordUtilty::ReadPackets error!damaged packet head at offset=" +
                                       std::to_string(good.size())});
  }
}

TEST_F(VoiceRecorderTest, CodecBytesThatRunOutLeaveTheRestOfTheirPacketSilent) {
  const std::string good = TonePacket();
  // This head passes the checks: 40 bytes are present and 1600 samples are ten frames. The
  // shortage shows only while decoding.
  dir.Write("cut.amr", LittleEndian(40, 4) + LittleEndian(1600, 4) + good.substr(8, 40) + good);
  const std::vector<float> played = PlayBack((dir / "cut.amr").string());
  EXPECT_GT(Energy(played, 0, 160), 0.0) << "the frames the bytes hold";
  // Samples 160 to 799 are left unchecked, because how many frames 40 bytes hold is up to the
  // codec.
  EXPECT_EQ(Energy(played, 800, 1600), 0.0) << "refused frames stay silent";
  // The next packet starts at sample 1600, so a packet takes up its full DataLength in the clip
  // even when its bytes run out.
  EXPECT_GT(Energy(played, 1600, 3200), 1.0) << "the next packet plays";
  EXPECT_TRUE(console->messages(engine::LogType::Error).empty());
}

TEST_F(VoiceRecorderTest, DecodingStopsAtTheClipsEndWithAWarning) {
  const std::string good = TonePacket();
  std::string file;
  // The clip holds 240000 / 1600 = 150 packets, so the last of these 151 has no room. The 150th
  // fills samples 238400 to 239999.
  for (int i = 0; i < 151; ++i) file += good;
  dir.Write("long.amr", file);
  const std::vector<float> played = PlayBack((dir / "long.amr").string());
  EXPECT_GT(Energy(played, 238400, 240000), 1.0) << "the 150th packet ends the clip";
  EXPECT_EQ(console->messages(engine::LogType::Warning).size(), 1u);

  console->Clear();
  // 160 * 13421772 is 2147483520, the largest multiple of 160 that fits a signed 32-bit integer.
  // The head is therefore well formed although it claims far more samples than the clip has, and
  // the count must not lead to a write past the clip.
  dir.Write("huge.amr", LittleEndian(static_cast<uint32_t>(good.size() - 8), 4) +
                            LittleEndian(160 * 13421772, 4) + good.substr(8));
  const std::vector<float> huge = PlayBack((dir / "huge.amr").string());
  EXPECT_GT(Energy(huge, 0, 1600), 1.0) << "what the data holds plays";
  EXPECT_EQ(console->messages(engine::LogType::Warning).size(), 1u) << "no sample passes the clip";
}

TEST_F(VoiceRecorderTest, AFileThatCannotBeOpenedEndsTheMicrophoneAndStartAnswersFalse) {
  // A plain file with the folder's name keeps record/record.amr from being created.
  dir.Write("record", "a file where the folder should be");
  AudioRecorder::SetRecordData(8000, 1600);
  EXPECT_FALSE(AudioRecorder::StartRecord());
  EXPECT_FALSE(AudioRecorder::isRecording());
  EXPECT_FALSE(Microphone::IsRecording(""));
  // at(0) throws when there is no message, so a missing error fails the test instead of reading
  // past the vector.
  EXPECT_NE(console->messages(engine::LogType::Error).at(0).find("cannot open"), std::string::npos);
}

TEST_F(VoiceRecorderTest, APacketThatCannotBeStoredStopsTheRecordingWithAnError) {
  std::filesystem::create_directories(dir / "record");
  // On Linux /dev/full opens normally but refuses writes as if the disk were full. The start
  // therefore succeeds, and the failure comes with the first packet, inside the step and not at
  // the stop.
  std::filesystem::create_symlink("/dev/full", VoiceFile());
  AudioRecorder::SetRecordData(8000, 1600);
  ASSERT_TRUE(AudioRecorder::StartRecord());
  Microphone::SetPosition("", 1601);
  engine::Engine::Instance().Step(0);
  EXPECT_FALSE(AudioRecorder::isRecording());
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_NE(console->messages(engine::LogType::Error).at(0).find("cannot write"), std::string::npos);
}

TEST_F(VoiceRecorderTest, WithTheHiddenObjectGoneStartAndPlaybackAnswerFalse) {
  // This leaves valid settings and an existing voice file behind, so the refusals below can only
  // come from the missing object.
  Record(Sine(4000, 440, 0.5));
  // A second recorder component on another object must not stand in for the hidden one once that
  // is destroyed.
  Run("handle = BrumelFramework.GameObjectToLua.New(); recorder = "
      "BrumelFramework.GameObjectToLua.AddComponnent(handle, 47)");
  EXPECT_NE(Eval("recorder"), "0") << "kind 47 is the recorder";
  engine::Object::DestroyImmediate(AudioRecorder::audio()->gameObject());
  EXPECT_FALSE(AudioRecorder::StartRecord());
  EXPECT_EQ(Eval("R.PlayRecord(path)"), "false");
}

TEST_F(VoiceRecorderTest, ASineAndAChirpComeThroughTheCodec) {
  struct Case {
    const char* name;
    std::vector<float> signal;
    double leastDecibels;
  };
  // 20 dB means the noise has at most a hundredth of the signal's energy, and 7 dB about a fifth.
  const Case cases[] = {
      {"sine 440 Hz", Sine(8000, 440, 0.5), 20},
      {"chirp 200 to 2000 Hz", Chirp(8000, 200, 2000, 0.5), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.signal);
    std::vector<float> played = PlayBack(VoiceFile().string());
    // Cutting the clip to the signal plus the longest delay gives every lag the same number of
    // samples to compare.
    played.resize(8000 + 480);
    EXPECT_GT(SignalToNoise(c.signal, played), c.leastDecibels);
    Run("R.StopPlayRecord()");
  }
}

TEST(RecordUtilty, SamplesBecomeShortsTruncatedAndClamped) {
  struct Case {
    float sample;
    int16_t stored;
  };
  // The factor is 32767 and the fraction is cut off: 0.5 gives 16383.5 and is stored as 16383. The
  // last case gives about -0.99998 and so 0, where a factor of 32768 would give -1. Only values
  // beyond full scale reach -32768, and NaN becomes 0.
  const Case cases[] = {{0.0f, 0},         {0.5f, 16383},       {-0.5f, -16383}, {1.0f, 32767},
                        {-1.0f, -32767},   {1.5f, 32767},       {-1.5f, -32768}, {NAN, 0},
                        {INFINITY, 32767}, {-INFINITY, -32768}, {1e-5f, 0},      {-3.0518e-5f, 0}};
  for (const Case& c : cases) EXPECT_EQ(RecordUtilty::ToShort(c.sample), c.stored) << c.sample;
  // The second argument is the length of the result. Output i takes the input at i * inputs /
  // outputs rounded down, with no blending: going from 4 to 2 picks indexes 0 and 2, and going
  // from 2 to 4 picks 0, 0, 1, 1.
  EXPECT_EQ(RecordUtilty::Resample(std::vector<float>{1, 2, 3, 4}, 2), (std::vector<float>{1, 3}));
  EXPECT_EQ(RecordUtilty::Resample(std::vector<float>{1, 2}, 4), (std::vector<float>{1, 1, 2, 2}));
}

}  // namespace
