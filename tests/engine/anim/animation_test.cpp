// The legacy animation component: its clips saved in content, the default clip played on activation,
// play and stop, one state per clip with a speed, and the time the animator pass gives the playing one.
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/scene/content_json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/template_store.h"

namespace {

using engine::Animation;
using engine::GameObject;

class AnimationTest : public engine_testing::EngineTest {
 protected:
  // An effect whose animation holds a looping "spin" (2 s) and a one-shot "burst" (1 s).
  Animation* Load(bool playAutomatically, const char* defaultClip = "spin") {
    // The clip name is pasted into the JSON as it stands, so it must not hold characters that need
    // escaping there.
    GameObject* effect =
        engine::TemplateStore::Instance().Load(
            engine::ParseContentJson(std::string(R"({"format": "halcyra-template", "version": 1, "object": {
          "name": "effect", "components": [{"type": "engine.Animation", "fields": {
            "clips": [{"name": "spin", "length": 2, "loop": true}, {"name": "burst", "length": 1}],
            "clip": ")") + defaultClip + R"(", "playAutomatically": )" +
                                         (playAutomatically ? "true" : "false") + "}}]}}",
                                     "effect.prefab"),
            "effect.prefab", nullptr);
    // The component comes from the new instance, not from the stored template, so each call gives
    // a test its own animation.
    return engine::Instantiate(effect)->GetComponent<Animation>();
  }
};

TEST_F(AnimationTest, PlaysTheDefaultClipByItselfWhenActivatedAndStopsWhenDeactivated) {
  Animation* animation = Load(true);
  // No frame has passed yet, so the clip starts during the instantiation itself.
  EXPECT_TRUE(animation->IsPlaying("spin"));
  Step(0.5);
  EXPECT_FLOAT_EQ(animation->GetState("spin")->time, 0.5f);
  // Half a second of a 2 second clip is 0.5 / 2 = 0.25.
  EXPECT_FLOAT_EQ(animation->GetState("spin")->normalizedTime(), 0.25f);
  // Deactivation also rewinds the state to 0, and activation then starts the default clip anew.
  animation->gameObject()->SetActive(false);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(animation->GetState("spin")->time, 0);
  animation->gameObject()->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying("spin"));

  Animation* still = Load(false);
  EXPECT_FALSE(still->isPlaying());
}

TEST_F(AnimationTest, OneClipPlaysAtATimeAtItsStateSpeedAndAOneShotStopsAtItsEnd) {
  Animation* animation = Load(false);
  ASSERT_TRUE(animation->Play());
  (*animation)["spin"]->speed = 2;
  // At speed 2, a step of 0.25 s moves the state by 0.5 s.
  Step(0.25);
  EXPECT_FLOAT_EQ(animation->GetState("spin")->time, 0.5f);
  // Starting another clip stops the running one and rewinds it.
  ASSERT_TRUE(animation->Play("burst"));
  EXPECT_FALSE(animation->IsPlaying("spin"));
  EXPECT_FLOAT_EQ(animation->GetState("spin")->time, 0);
  Step(0.6);
  EXPECT_TRUE(animation->IsPlaying("burst"));
  ASSERT_TRUE(animation->Play("burst"));
  EXPECT_FLOAT_EQ(animation->GetState("burst")->time, 0.6f) << "playing the clip it plays goes on";
  // The clip goes from 0.6 to 1.2 s, past its length of 1. Had the second Play restarted it, it
  // would stand at 0.6 and still be playing.
  Step(0.6);
  EXPECT_FALSE(animation->isPlaying()) << "the one-shot clip ended";
  EXPECT_FLOAT_EQ(animation->GetState("spin")->speed, 2) << "speeds stay with their states";

  // An unknown name is reported by false and a null state, not by an exception.
  EXPECT_FALSE(animation->Play("fly"));
  EXPECT_EQ(animation->GetState("fly"), nullptr);
  ASSERT_TRUE(animation->Play("spin"));
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, ADefaultClipItLacksIsNoState) {
  // The document loads although its default clip does not exist; only playing it fails, and an
  // empty clip name behaves the same.
  Animation* animation = Load(true, "missing");
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FALSE(animation->Play());
  animation->clip.clear();
  EXPECT_FALSE(animation->Play());
}

}  // namespace
