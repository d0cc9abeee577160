// The cutscene package: items fire once each in time order (ties by group, then list), a stopped game
// clock holds the cutscene, and a new start re-arms every item; the play-state events.
#include "cutscene/cutscene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace cutscene {
namespace {

// A cutscene of 1 second on "Cutscene" with a plain group on its object and an actor group on a child.
class CutsceneTest : public engine_testing::EngineTest {
 protected:
  // Everything a cutscene raises lands in one list, so a test compares the order of items, pauses
  // and the end with a single vector.
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Cutscene");
    scene = object->AddComponent<Cutscene>();
    scene->duration = 1.0f;
    plain = object->AddComponent<TrackGroup>();
    engine::GameObject* child = engine::GameObject::Create("Actors");
    child->transform()->SetParent(object->transform(), false);
    actors = child->AddComponent<ActorTrackGroup>();
    actor = engine::GameObject::Create("Hero");
    // An item with an actor is recorded as key@name, so "e" raised for Hero reads "e@Hero" and a
    // plain item is its key alone.
    scene->CutsceneCustom.Add([this](Cutscene* sender, const CutsceneEventArgs& args) {
      EXPECT_EQ(sender, scene);
      fired.push_back(args.Key() + (args.EventActor() ? "@" + args.EventActor()->name() : ""));
    });
    scene->CutsceneFinished.Add([this](Cutscene*, const CutsceneEventArgs& args) {
      EXPECT_EQ(args.Key(), "");
      EXPECT_EQ(args.EventActor(), nullptr);
      fired.push_back("finished");
    });
    scene->CutscenePaused.Add([this](Cutscene*, const CutsceneEventArgs&) { fired.push_back("paused"); });
    // This frame passes before any Play, so it adds nothing to the running time that a test
    // counts.
    Step();
  }
  // At the default 0.1 s a frame, ten frames make up the whole duration of 1 second.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) Step(seconds);
  }

  Cutscene* scene = nullptr;
  TrackGroup* plain = nullptr;
  ActorTrackGroup* actors = nullptr;
  engine::GameObject* actor = nullptr;
  std::vector<std::string> fired;
};

TEST_F(CutsceneTest, ItemsFireInTimeOrderThenByGroupThenByListAndOnlyWithKeyOrActor) {
  // The list is out of time order on purpose, and "b" and "c" share 0.5 s to show that ties keep
  // list order.
  plain->eventItems = {{0.5f, "b"}, {0.2f, "a"}, {0.5f, "c"}, {0.3f, ""}};
  actors->eventItems = {{0.5f, "d"}};
  actors->actorEventItems = {{0.5f, "e"}, {0.25f, "nobody"}};
  scene->Play();
  Frames(3);  // 0.3 s: the actor item at 0.25 finds no actor, the empty key raises nothing
  EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
  // The actor arrives at 0.3 s, after "nobody" was due and before "e" is, so only "e" can find it;
  // the missed item is not made up for later.
  actors->set_Actor(actor->transform());
  Frames(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c", "d", "e@Hero"}));
  // Six more frames reach 1.1 s, so the end is passed even if the sum of the 0.1 s steps falls a
  // little short of 1.
  Frames(6);
  EXPECT_EQ(fired.back(), "finished");
  EXPECT_EQ(scene->state(), Cutscene::State::Inactive);
  EXPECT_EQ(fired.size(), 6u) << "each item fires once and the end once";
}

TEST_F(CutsceneTest, AStoppedClockHoldsItAndANewStartReArmsEveryItem) {
  plain->eventItems = {{0.1f, "a"}};
  scene->Play();
  // Twenty frames would run the cutscene to its end if it counted frames or real time instead of
  // scaled time.
  engine::Time::set_timeScale(0.0f);
  Frames(20);
  EXPECT_TRUE(fired.empty());
  EXPECT_FLOAT_EQ(scene->RunningTime(), 0.0f);
  engine::Time::set_timeScale(1.0f);
  Frames(2);
  scene->Stop();
  scene->Play();
  Frames(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "a"})) << "stop is silent and the restart fires again";
}

TEST_F(CutsceneTest, PauseResumeAndSkipRaiseTheirEventsAndSkipFiresNothingPassed) {
  plain->eventItems = {{0.1f, "a"}, {0.5f, "late"}};
  scene->Pause();
  EXPECT_TRUE(fired.empty()) << "pausing a stopped cutscene raises nothing";
  scene->Play();
  Frames(2);
  scene->Pause();
  // These ten frames last as long as the whole cutscene, so "late" would show up in the list if a
  // pause let time run on.
  Frames(10);
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "paused"}));
  scene->Play();  // resumes where it was
  EXPECT_FLOAT_EQ(scene->RunningTime(), 0.2f);
  // Skipping from 0.2 s raises the end at once, without a frame, and "late" at 0.5 s is dropped.
  scene->Skip();
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "paused", "finished"}));
  Frames(10);
  EXPECT_EQ(fired.size(), 3u);
  scene->Skip();
  EXPECT_EQ(fired.size(), 3u) << "nothing to skip once stopped";
}

TEST_F(CutsceneTest, AThrowingHandlerIsLoggedAndTheOthersRunAndRemovalIsByIdentity) {
  int later = 0;
  // The thrower sits between the handler from SetUp and the counter below, so the counter reaching
  // 1 shows that the calls go on past the exception.
  scene->CutsceneCustom.AddKeyed(
      std::string("thrower"), [](Cutscene*, const CutsceneEventArgs&) { throw std::runtime_error("boom"); });
  const base::DelegateToken counter =
      scene->CutsceneCustom.Add([&](Cutscene*, const CutsceneEventArgs&) { ++later; });
  scene->FireEvent(CutsceneEventArgs("k", actor));
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(capture->Contains("boom"));
  EXPECT_EQ(fired, (std::vector<std::string>{"k@Hero"}));
  scene->CutsceneCustom.RemoveKeyed(std::string("thrower"));
  scene->CutsceneCustom.Remove(counter);
  // Only the handler from SetUp is left, so the list grows to two while the counter stays at 1.
  scene->FireEvent(CutsceneEventArgs("k"));
  EXPECT_EQ(later, 1);
  EXPECT_EQ(fired.size(), 2u);
}

}  // namespace
}  // namespace cutscene
