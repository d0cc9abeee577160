// The framework audio manager's frame on the manual clock: players kept while they sound and released
// after, following transforms, ambience sounds and area sounds.
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/ambience_audio.h"
#include "audio/area_audio.h"
#include "audio/audio_fixture.h"
#include "audio/audio_player.h"
#include "audio/audio_source_pool.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"

namespace {

using Halcyra::AudioManager;
using Mode = Halcyra::AudioItem::AudioPlayMode;

// Plays hand-built items through the framework manager without Lua or loading, and reads the
// results from its live player count and from the transforms of its pooled sources. Players change
// state when a frame is stepped, so a test acts, steps the manual clock and then looks. The
// ambience and area components start their sound on being enabled, so their item must be set
// before that, either on an inactive object or by switching the component off and on. Sources are
// found by child index, which makes the order of plays matter.
class AudioManagerTest : public audio_testing::AudioTest {
 protected:
  // Null players count too until the next frame drops them.
  static std::size_t Live() { return AudioManager::Instance()->livePlayerCount(); }
  // Child 0 is the pool object and the sources follow in the order they were made, so the first
  // sound of a test is child 1.
  static engine::Transform* Sources() { return AudioManager::Instance()->transform(); }
};

TEST_F(AudioManagerTest, TheManagerMakesItsObjectWithThePoolAndDropsTheNullPlayerAtTheNextFrame) {
  auto item = Item(Mode::SequencePick, {Sub("a")});
  // Five seconds must pass between plays, so the second Play right after the first is held back
  // and returns the null player, an object that can still be asked questions.
  item->interval = 5;
  AudioManager::Play(item.get());
  auto held = AudioManager::Play(item.get());
  EXPECT_FALSE(held->IsPlaying());
  EXPECT_EQ(held->WaitFinish(), nullptr);
  EXPECT_EQ(Live(), 2u);
  Step(0.0625);
  EXPECT_EQ(Live(), 1u) << "the null player is gone";

  engine::GameObject* object = AudioManager::Instance()->gameObject();
  EXPECT_EQ(object->name(), "AudioManager");
  EXPECT_EQ(object->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());
  EXPECT_NE(Sources()->Find("Audio Source Pool"), nullptr);
  // A null item also gives a player that can be used, and logs one assert message.
  EXPECT_EQ(AudioManager::Play(nullptr)->IsPlaying(), false);
  EXPECT_EQ(capture->messages(engine::LogType::Assert).size(), 1u);
}

TEST_F(AudioManagerTest, PlayersSoundWherePlacedOrFollowTheirTransformAndGoBackToThePoolWhenDone) {
  auto item = Item(Mode::SequenceLoop, {Sub("a", 0.5f)});
  auto placed = AudioManager::Play(item.get(), engine::Vector3(1, 2, 3));
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  auto following = AudioManager::Play(item.get(), walker->transform());
  EXPECT_EQ(placed->ToString(), "item");
  engine::Transform* placedSource = Sources()->GetChild(1);
  engine::Transform* followingSource = Sources()->GetChild(2);
  EXPECT_EQ(placedSource->position(), engine::Vector3(1, 2, 3));
  // The walker moves after Play, so the source can get there only through the manager's frames.
  // Scale is copied along with position.
  walker->transform()->set_position({7, 0, 7});
  walker->transform()->set_localScale({2, 2, 2});
  StepFor(2);
  EXPECT_EQ(followingSource->position(), engine::Vector3(7, 0, 7));
  EXPECT_EQ(followingSource->localScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(Live(), 2u) << "looping players stay until stopped";

  placed->Stop();
  // The walker goes while its sound is still playing. The player has to survive that and keep the
  // last position it copied.
  engine::Object::DestroyImmediate(walker);
  Step(0.0625);
  EXPECT_EQ(Live(), 1u);
  EXPECT_FALSE(placed->IsPlaying());
  // The caller still holds a player whose source went back to the pool a frame ago. Stopping it
  // again must not reach that source, which may belong to another sound by then.
  placed->Stop();
  EXPECT_TRUE(following->IsPlaying()) << "a stop after the release leaves the pooled source alone";
  EXPECT_EQ(AudioManager::Instance()->pool()->freeCount(), 1u);
  StepFor(1);
  EXPECT_EQ(followingSource->position(), engine::Vector3(7, 0, 7)) << "its target gone, it stays";

  auto reused = AudioManager::Play(item.get());
  // Three children are the pool and two sources. A newly made source would have been a fourth.
  EXPECT_EQ(Sources()->childCount(), 3) << "the idle source was taken again";
  EXPECT_TRUE(reused->IsPlaying());
}

TEST_F(AudioManagerTest, AmbienceStartsWhenEnabledAndFadesOutWhenDisabledWhileANewOneStarts) {
  auto sub = Sub("wind");
  sub.fadeOutTime = 0.5f;
  auto item = Item(Mode::SequenceLoop, {sub});
  engine::GameObject* object = engine::GameObject::Create("Wind");
  // Activating the object is what starts the sound, so the item is set while it is still inactive.
  object->SetActive(false);
  auto* ambience = object->AddComponent<Halcyra::AmbienceAudio>();
  ambience->ambienceSFX = item;
  object->SetActive(true);
  auto first = ambience->player();
  ASSERT_NE(first, nullptr);
  StepFor(1);
  EXPECT_TRUE(first->IsPlaying());

  // Disabling clears the component's player at once while the old sound fades on by itself. That
  // lets the next enabling start a second player beside it.
  ambience->set_enabled(false);
  EXPECT_EQ(ambience->player(), nullptr);
  ambience->set_enabled(true);
  auto second = ambience->player();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The fade takes 0.5 seconds: at 0.25 the first player still sounds, at 0.625 it is over and
  // released, which leaves one live player.
  StepFor(0.25);
  EXPECT_TRUE(first->IsPlaying()) << "still fading";
  StepFor(0.375);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(Live(), 1u);

  // Destruction fades the sound as well, and 0.75 seconds is more than the fade needs.
  engine::Object::DestroyImmediate(object);
  StepFor(0.75);
  EXPECT_FALSE(second->IsPlaying());
}

TEST_F(AudioManagerTest, AnAreaSoundFollowsTheNearestBoxPointToTheListenerAndStaysWithoutOne) {
  engine::GameObject* ears = engine::GameObject::Create("Ears");
  ears->AddComponent<engine::AudioListener>();
  auto item = Item(Mode::SequenceLoop, {Sub("river")});

  engine::GameObject* river = engine::GameObject::Create("River");
  river->transform()->set_position({100, 0, 0});
  river->SetActive(false);
  // Around x = 100 this box reaches from 95 to 105 in x and half a unit either way in z. The
  // second reaches from 99.5 to 100.5 in x and from -5 to 5 in z.
  river->AddComponent<engine::BoxCollider>()->size = {10, 1, 1};
  river->AddComponent<engine::BoxCollider>()->size = {1, 1, 10};
  auto* area = river->AddComponent<Halcyra::AreaAudio>();
  area->audioItem = item;
  river->SetActive(true);
  engine::Transform* anchor = area->anchor();
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->parent(), river->transform());
  EXPECT_EQ(anchor->name(), "Audio Source");

  struct Case {
    engine::Vector3 listener;
    engine::Vector3 anchor;
  };
  // For the first listener the nearest points are (105, 0, 0.5), about 15 away, and (100.5, 0, 2),
  // 19.5 away, so the long box wins. For the second the distances are 29.5 and about 25, so the
  // deep box wins.
  const Case moves[] = {
      {{120, 0, 2}, {105, 0, 0.5f}},   // the long box is nearer
      {{101, 0, 30}, {100.5f, 0, 5}},  // the deep one is
      {{100, 0, 0}, {100, 0, 0}},      // inside both: the first
  };
  for (const Case& move : moves) {
    ears->transform()->set_position(move.listener);
    Step(0.0625);
    EXPECT_EQ(anchor->position(), move.anchor);
    Step(0.0625);  // the manager may drive its players before the area moves the anchor
    EXPECT_EQ(Sources()->GetChild(1)->position(), move.anchor) << "the sound follows its anchor";
  }

  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->transform()->set_position({5, 5, 5});
  auto* unbounded = bare->AddComponent<Halcyra::AreaAudio>();
  unbounded->audioItem = item;
  // The object was active when the component was added, so it was enabled without an item.
  // Switching it off and on makes it start with the item it has now.
  unbounded->set_enabled(false);
  unbounded->set_enabled(true);
  Step(0.0625);
  EXPECT_EQ(unbounded->anchor()->position(), engine::Vector3::zero) << "no colliders";

  engine::Object::DestroyImmediate(ears);
  // The anchor is a child at local zero after the last case, so it moves with its parent from
  // (100, 0, 0) to (0, 0, 50).
  river->transform()->set_position({0, 0, 50});
  Step(0.0625);
  EXPECT_EQ(anchor->position(), engine::Vector3(0, 0, 50)) << "no listener: the anchor is not moved";

  engine::GameObject* silent = engine::GameObject::Create("Silent");
  // The item arrives after the component was enabled, so no listener was looked for and nothing
  // was logged. The next object is switched off and on with its item set, and that search logs the
  // one message.
  silent->AddComponent<Halcyra::AreaAudio>()->audioItem = item;
  EXPECT_EQ(capture->messages(engine::LogType::Assert).size(), 0u) << "without an item it looks for nothing";
  auto* late = engine::GameObject::Create("Late")->AddComponent<Halcyra::AreaAudio>();
  late->audioItem = item;
  late->set_enabled(false);
  late->set_enabled(true);
  EXPECT_EQ(capture->messages(engine::LogType::Assert).size(), 1u) << "no listener in the scene";

  area->set_enabled(false);
  EXPECT_EQ(area->player(), nullptr);
}

}  // namespace
