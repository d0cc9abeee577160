// A frame of the framework audio manager with 1,000 live looping players (half following a moving
// transform, all fading in), against the same source clock, fader arithmetic and pose copies on
// 1,000 plain structs, both measured in the same run (counter "x_plain", goal: within 3).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "audio/audio_player.h"
#include "engine/assets/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/pooled_allocation.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "nanoseconds_each.h"

namespace {

using bench_support::NanosecondsEach;

// Two benchmarks share this program: one runs the plain structs alone, the other steps the engine
// with the live players and then times both workloads one after the other for the ratio. TheSounds
// builds the scene on its first call and keeps it, so repeated runs of the manager benchmark work
// on the same players. ManagerFrame moves the targets and steps the engine, while PlainFrame does
// the clock, pose and volume arithmetic over a vector. Follow links are set only for the ratio's
// baseline; BM_PlainPlayers leaves them null and copies no poses.
constexpr int kPlayers = 1000;
constexpr double kFrame = 1.0 / 60;

// The players, their item and the transforms half of them follow.
struct Sounds {
  std::shared_ptr<Halcyra::AudioItem> item = engine::MakeObject<Halcyra::AudioItem>();
  std::vector<std::shared_ptr<Halcyra::IAudioPlayer>> players;
  std::vector<engine::Transform*> targets;

  Sounds() {
    // The item already exists here, made by its member initializer; players and targets are made
    // after the reset.
    engine::Engine::Instance().Reset();
    Halcyra::AudioSubItem sub;
    sub.audioClip = engine::AudioClip::Create("loop", 48000, 1, 48000);
    // A fade this long keeps every player fading through the whole run: at 1/60 second a frame it
    // needs 60 million frames to end.
    sub.fadeInTime = 1e6f;
    item->subItems = {sub};
    item->playMode = Halcyra::AudioItem::AudioPlayMode::SequenceLoop;
    for (int i = 0; i < kPlayers; ++i) {
      if (i % 2 == 0) {
        players.push_back(Halcyra::AudioManager::Play(item.get(), engine::Vector3(1, 2, 3)));
      } else {
        // These raw pointers own nothing, so the target objects must live as long as ManagerFrame
        // uses them.
        targets.push_back(engine::GameObject::Create("Target")->transform());
        players.push_back(Halcyra::AudioManager::Play(item.get(), targets.back()));
      }
    }
    // One untimed step keeps the work of the players' first frame out of the measurement.
    engine::Engine::Instance().Step(kFrame);
  }
};

Sounds& TheSounds() {
  static Sounds sounds;
  return sounds;
}

void ManagerFrame(Sounds& sounds) {
  for (engine::Transform* target : sounds.targets)
    target->set_position(target->position() + engine::Vector3(0, 0, 1e-3f));
  engine::Engine::Instance().Step(kFrame);
}

// What each player and its source do in a frame, on a plain struct.
struct PlainPlayer {
  double time = 0;
  double length = 1;
  double fadeInStart = 0;
  // A start of -1 means no such fade, and PlainFrame tests for exactly that value.
  double fadeOutStart = -1;
  float fadeIn = 1e6f;
  float fadeOut = 0;
  float baseVolume = 1;
  float volume = 1;
  float pitch = 1;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 scale;
  // Points into the same vector, which must not grow once links are set.
  const PlainPlayer* follow = nullptr;
};

void PlainFrame(std::vector<PlainPlayer>& plain, double now) {
  for (PlainPlayer& p : plain) {
    p.time += kFrame * p.pitch;
    // One subtraction is enough because a step of 1/60 is far shorter than the length of 1: 0.99
    // becomes about 1.007 and wraps to 0.007.
    if (p.time >= p.length) p.time -= p.length;
  }
  for (PlainPlayer& p : plain) {
    if (p.follow) {
      p.position = p.follow->position + engine::Vector3(0, 0, 1e-3f);
      p.rotation = p.follow->rotation;
      p.scale = p.follow->scale;
    }
    if (p.fadeOutStart != -1) {
      const double remaining = p.fadeOut - (now - p.fadeOutStart);
      if (remaining <= 0) continue;
      p.volume = static_cast<float>(remaining / p.fadeOut) * p.baseVolume;
    }
    if (p.fadeInStart != -1) {
      // With now at 10 and a fade of 1,000,000, remaining is 999,990 and the volume is 0.00001 of
      // the base.
      const double remaining = p.fadeIn - (now - p.fadeInStart);
      p.volume = remaining > 0 ? static_cast<float>(1 - remaining / p.fadeIn) * p.baseVolume : p.baseVolume;
    }
  }
  benchmark::DoNotOptimize(plain.data());
}

void BM_PlainPlayers(benchmark::State& state) {
  std::vector<PlainPlayer> plain(kPlayers);
  for (auto _ : state) PlainFrame(plain, engine::Time::realtimeSinceStartup());
}
BENCHMARK(BM_PlainPlayers);

void BM_AudioManagerFrame(benchmark::State& state) {
  Sounds& sounds = TheSounds();
  for (auto _ : state) ManagerFrame(sounds);
  std::vector<PlainPlayer> plain(kPlayers);
  // Each odd element follows the even one before it, which gives 500 followers, as in Sounds.
  for (size_t i = 1; i < plain.size(); i += 2) plain[i].follow = &plain[i - 1];
  constexpr int kRounds = 2000;
  const double manager = NanosecondsEach([&] { ManagerFrame(sounds); }, kRounds);
  const double baseline =
      NanosecondsEach([&] { PlainFrame(plain, engine::Time::realtimeSinceStartup()); }, kRounds);
  state.counters["x_plain"] = manager / baseline;
}
BENCHMARK(BM_AudioManagerFrame);

}  // namespace

BENCHMARK_MAIN();
