// Audio items and their players on the manual clock with a fixed seed: the play modes, the interval and
// live limits, fades and the sequence player.
#include "audio/audio_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "audio/audio_manager.h"
#include "audio/audio_player.h"
#include "audio/audio_source_pool.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {

using Halcyra::AudioItem;
using Halcyra::AudioManager;
using Mode = Halcyra::AudioItem::AudioPlayMode;

class AudioItemTest : public audio_testing::AudioTest {
 protected:
  // The live source the manager's pool gave the item.
  static engine::AudioSource* Source() {
    engine::Transform* found = AudioManager::Instance()->transform()->Find("item");
    return found ? found->GetComponent<engine::AudioSource>() : nullptr;
  }
};

TEST_F(AudioItemTest, PlayModesPickTheirSubItems) {
  using Clips = std::vector<std::string>;
  auto count = [](const Clips& clips, const std::string& clip) {
    return std::count(clips.begin(), clips.end(), clip);
  };
  struct Case {
    const char* name;
    Mode mode;
    std::vector<float> weights;  // one sub-item per weight: clips "a", "b", "c"
    int requests;
    std::function<void(const Clips&)> expect;
  };
  const Case cases[] = {
      {"sequence",
       Mode::SequencePick,
       {1, 1, 1},
       7,
       [](const Clips& played) {
         EXPECT_EQ(played, (Clips{"a", "b", "c", "a", "b", "c", "a"}));
       }},
      {"shuffle",
       Mode::ShufflePick,
       {1, 1, 1},
       30,
       [](const Clips& played) {
         std::vector<Clips> rounds;
         for (size_t at = 0; at < played.size(); at += 3) {
           Clips round(played.begin() + static_cast<long>(at), played.begin() + static_cast<long>(at) + 3);
           Clips sorted = round;
           std::sort(sorted.begin(), sorted.end());
           EXPECT_EQ(sorted, (Clips{"a", "b", "c"})) << "each once a round";
           rounds.push_back(round);
         }
         EXPECT_NE(std::count(rounds.begin(), rounds.end(), rounds.front()), 10) << "reshuffled at the wraps";
       }},
      {"random, no weights",
       Mode::RandomPick,
       {0, 0},
       2000,
       [&](const Clips& played) { EXPECT_NEAR(count(played, "a"), 1000, 100); }},
      {"random, weights 1 and 3",
       Mode::RandomPick,
       {1, 3},
       2000,
       [&](const Clips& played) { EXPECT_NEAR(count(played, "b"), 1500, 100); }},
      {"shuffle loop",
       Mode::ShuffleLoop,
       {1, 1},
       3,
       [](const Clips& played) { EXPECT_TRUE(played.empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AudioLog::Clear();
    std::vector<Halcyra::AudioSubItem> subItems;
    for (size_t i = 0; i < c.weights.size(); ++i) {
      subItems.push_back(Sub(std::string(1, static_cast<char>('a' + i))));
      subItems.back().weight = c.weights[i];
    }
    auto item = Item(c.mode, subItems);
    for (int i = 0; i < c.requests; ++i) AudioManager::Play(item.get());
    c.expect(PlayedClips());
  }
}

TEST_F(AudioItemTest, ALoopingSequenceLoopsOneSubItemAndPlaysSeveralInTurnFadingEachOut) {
  auto single = Item(Mode::SequenceLoop, {Sub("a")});
  auto looping = AudioManager::Play(single.get());
  StepFor(2.5);
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_TRUE(Source()->loop);
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"a"});
  looping->Stop();
  Step(0.0625);
  Step(0.0625);

  engine::AudioLog::Clear();
  auto a = Sub("a");
  a.fadeOutTime = 0.25f;
  auto pair = Item(Mode::SequenceLoop, {a, Sub("b", 0.5f)});
  auto player = AudioManager::Play(pair.get());
  EXPECT_FALSE(Source()->loop);
  StepFor(0.8125);
  EXPECT_NEAR(Source()->volume(), 0.75f, 1e-4) << "a fades out over its last quarter second";
  StepFor(2.4375);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"a", "b", "a", "b", "a"}));
  EXPECT_TRUE(player->IsPlaying());

  player->Stop();
  EXPECT_TRUE(player->IsPlaying()) << "while its fade-out runs";
  StepFor(0.25);
  EXPECT_FALSE(player->IsPlaying());
  Step(0.0625);
  EXPECT_EQ(AudioManager::Instance()->livePlayerCount(), 0u);
  EXPECT_EQ(PlayedClips().size(), 5u) << "nothing plays after the stop";
}

TEST_F(AudioItemTest, TheFirstRequestPlaysAtStartUpAndTheIntervalHoldsTheNextUntilItPassesOrAReset) {
  auto item = Item(Mode::SequencePick, {Sub("a", 10)});
  item->interval = 2;
  EXPECT_TRUE(AudioManager::Play(item.get())->IsPlaying()) << "never played before, at real time 0";
  StepFor(1);
  auto held = AudioManager::Play(item.get());
  EXPECT_FALSE(held->IsPlaying());
  EXPECT_EQ(held->WaitFinish(), nullptr);
  StepFor(1.5);
  EXPECT_TRUE(AudioManager::Play(item.get())->IsPlaying());
  item->Reset();
  EXPECT_TRUE(AudioManager::Play(item.get())->IsPlaying()) << "back to never played";
}

TEST_F(AudioItemTest, TheLiveLimitHoldsUntilAPlayerIsReleasedAndNullPlayersGiveTheirPlaceBack) {
  auto item = Item(Mode::SequencePick, {Sub("a", 10)});
  item->maxCount = 1;
  auto first = AudioManager::Play(item.get());
  EXPECT_FALSE(AudioManager::Play(item.get())->IsPlaying());
  first->Stop();
  Step(0.0625);
  EXPECT_EQ(item->liveCount(), 0);
  EXPECT_TRUE(AudioManager::Play(item.get())->IsPlaying());

  struct Case {
    const char* name;
    Mode mode;
    std::vector<float> weights;
  };
  const Case silent[] = {{"shuffle loop", Mode::ShuffleLoop, {1}},
                         {"random walk past the end", Mode::RandomPick, {-1, 0.5f}}};
  for (const Case& c : silent) {
    SCOPED_TRACE(c.name);
    std::vector<Halcyra::AudioSubItem> subItems;
    for (float weight : c.weights) {
      subItems.push_back(Sub("s"));
      subItems.back().weight = weight;
    }
    auto quiet = Item(c.mode, subItems);
    quiet->maxCount = 1;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AudioManager::Play(quiet.get())->IsPlaying());
    EXPECT_EQ(quiet->liveCount(), 0);
    quiet->playMode = Mode::SequencePick;
    EXPECT_TRUE(AudioManager::Play(quiet.get())->IsPlaying()) << "the limit did not fill up";
  }
  item->OnPlayerReleased();
  item->OnPlayerReleased();
  item->OnPlayerReleased();
  EXPECT_EQ(item->liveCount(), 0) << "never below 0";
}

TEST_F(AudioItemTest, FadesFollowRealTimeFromThePlayAndStopCallsEvenAtRealTimeZero) {
  auto sub = Sub("a", 10);
  sub.fadeInTime = 1;
  sub.fadeOutTime = 1;
  sub.volume = 0.8f;
  auto item = Item(Mode::SequencePick, {sub});
  auto player = AudioManager::Play(item.get());
  engine::AudioSource* source = Source();
  engine::Time::set_timeScale(0.25f);  // fades run on real time
  Step(0.5);
  EXPECT_NEAR(source->volume(), 0.4f, 1e-5);
  Step(0.5);
  EXPECT_NEAR(source->volume(), 0.8f, 1e-5);
  player->Stop();
  Step(0.5);
  EXPECT_NEAR(source->volume(), 0.4f, 1e-5);
  EXPECT_TRUE(player->IsPlaying());
  Step(0.5);
  EXPECT_FALSE(player->IsPlaying());
  Step(0.5);
  EXPECT_EQ(AudioManager::Instance()->livePlayerCount(), 0u);
  EXPECT_EQ(AudioManager::Instance()->pool()->freeCount(), 1u) << "its source went back";
  engine::Time::set_timeScale(1);
}

TEST_F(AudioItemTest, AStopAtRealTimeZeroFadesOutAndEndsAndNoFadeOutStopsAtOnce) {
  auto fading = Sub("a", 10);
  fading.fadeOutTime = 1;
  auto looping = Item(Mode::SequenceLoop, {fading});
  auto player = AudioManager::Play(looping.get());
  player->Stop();
  StepFor(0.9375);
  EXPECT_TRUE(player->IsPlaying());
  StepFor(0.125);
  EXPECT_FALSE(player->IsPlaying()) << "the fade begun at real time 0 ends";

  auto abrupt = Item(Mode::SequencePick, {Sub("b", 10)});
  auto stopped = AudioManager::Play(abrupt.get());
  stopped->Stop();
  EXPECT_FALSE(stopped->IsPlaying());
}

TEST_F(AudioItemTest, TheSourceIsSetUpFromTheSubItemWithItsSpreadsAndTheItemsDefaults) {
  auto group = engine::MakeObject<engine::AudioMixerGroup>();
  group->set_name("Effects");
  auto sub = Sub("a", 10);
  sub.volume = 0.5f;
  sub.randomVolume = 0.1f;
  sub.pitch = 1.5f;
  sub.randomPitch = 0.25f;
  sub.startAt = 2;
  sub.randomStartAt = 1;
  auto item = Item(Mode::SequencePick, {sub});
  item->volume = 0.5f;
  item->spatialBlend = 0.7f;
  item->outputAudioMixerGroup = group;
  engine::AudioSource* source = engine::GameObject::Create("Target")->AddComponent<engine::AudioSource>();
  source->transform()->set_position({3, 4, 5});
  for (int i = 0; i < 20; ++i) {
    item->SetupAudioSource(*source, item->GetSubItem(0));
    EXPECT_EQ(source->transform()->position(), engine::Vector3::zero);
    EXPECT_EQ(source->clip, sub.audioClip);
    EXPECT_EQ(source->outputAudioMixerGroup, group) << "the item's, the sub-item naming none";
    EXPECT_NEAR(source->volume(), 0.25f, 0.05f + 1e-6);
    EXPECT_NEAR(source->pitch, 1.5f, 0.25f + 1e-6);
    EXPECT_NEAR(source->time(), 2.0f, 1.0f + 1e-6);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.7f);
  }
  EXPECT_THROW(item->GetSubItem(1), std::out_of_range);
  EXPECT_THROW(item->GetSubItem(-1), std::out_of_range);
}

}  // namespace
