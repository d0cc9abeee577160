// Sound and footstep triggers over audio items built by halcyra-bundle: with the game's sound-effect
// switch off a sound trigger neither loads nor plays, turning it on loads the item, and footsteps play
// whatever the switch says; without the game audio manager nothing loads.
#include "world/actor_sound_triggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "audio/audio_content.h"
#include "audio/game_audio_manager.h"
#include "client/resource_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/core/game_object.h"
#include "foundation/foundation_fixture.h"
#include "support/built_assets.h"
#include "world/animator_event_dispatcher.h"

namespace {

using engine::GameObject;

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new audio_testing::AudioContent);

class ActorSoundTest : public foundation_testing::FoundationTest {
 protected:
  static constexpr double kFrame = 0.025;

  void SetUp() override {
    FoundationTest::SetUp();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test starts
    // without its manifest.
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), kFrame));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(kFrame));
    managers = GameObject::Create("Managers");
    managers->AddComponent<Vesk::ResourceManager>();
    audio = managers->AddComponent<Vesk::AudioManager>();
    role = GameObject::Create("role");
    animator = role->AddComponent<engine::Animator>();
    // Plays counts the log from its last clearing, so entries left by earlier tests have to go
    // first.
    engine::AudioLog::Clear();
  }
  void TearDown() override {
    // The engine is reset before the assets are released, so the scene's objects are gone before
    // the assets they use.
    engine::Engine::Instance().Reset();
    testing_support::ReleaseAllAssets(kFrame);
    FoundationTest::TearDown();
  }

  std::shared_ptr<ActorSoundTrigger> Sound() {
    auto sound = std::make_shared<ActorSoundTrigger>();
    sound->eventName = "step";
    sound->assetId = Halcyra::AssetID(std::string("sounds/hit.asset"), std::string("hit"));
    return sound;
  }
  void Raise() { role->GetComponent<Halcyra::AnimatorEventDispatcher>()->DispatchEvent("step", "", {}); }
  // The count adds up over the whole test and does not say who played, so later checks expect the
  // running total.
  static size_t Plays() { return engine::AudioLog::Of(engine::AudioLog::Kind::Play, "hit").size(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Step(kFrame);
  }

  GameObject* managers = nullptr;
  Vesk::AudioManager* audio = nullptr;
  GameObject* role = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(ActorSoundTest, SoundsWaitForTheSwitchAndFootstepsPlayRegardless) {
  audio->SetEffectFlag(false);
  // The switch is off before Init, so the trigger starts without its item. Ten frames give a
  // wrongly started load time to show.
  auto sound = Sound();
  sound->Init(animator);
  Frames(10);
  EXPECT_FALSE(sound->audioItem) << "no load while the switch is off";
  Raise();
  EXPECT_EQ(Plays(), 0u);

  audio->SetEffectFlag(true);
  Frames(10);
  ASSERT_TRUE(sound->audioItem) << "turning the switch on loads the item";
  Raise();
  // The play is checked after one more frame, not directly after the event.
  Frames(1);
  EXPECT_EQ(Plays(), 1u);
  EXPECT_EQ(sound->playingCount(), 1u);
  // Disabling stops the sound that is playing but leaves the loaded item, which the footstep takes
  // over below.
  sound->OnDisable();
  EXPECT_EQ(sound->playingCount(), 0u);

  auto footstep = std::make_shared<ActorFootstepTrigger>();
  footstep->eventName = "step";
  footstep->audioItem = sound->audioItem;
  footstep->walkableLayer = 3;
  footstep->Init(animator);
  // With the sound trigger destroyed, the footstep alone can answer the event. The second entry in
  // the log is therefore its own, made with the switch off.
  sound->Destroy();
  audio->SetEffectFlag(false);
  Raise();
  Frames(1);
  EXPECT_EQ(Plays(), 2u) << "the footstep ignores the switch";
  footstep->Reset();
  EXPECT_EQ(footstep->walkableLayer, -1);
}

TEST_F(ActorSoundTest, WithoutTheGameAudioManagerNothingLoadsOrPlays) {
  // The immediate form removes the manager before Init runs, where a normal destroy would leave it
  // in place until the end of the frame.
  engine::Object::DestroyImmediate(audio);
  auto sound = Sound();
  sound->Init(animator);
  Frames(10);
  EXPECT_FALSE(sound->audioItem);
  Raise();
  EXPECT_EQ(Plays(), 0u);
}

}  // namespace
