/*
 * Checks how named events travel from a dispatch to their handlers. Handlers are registered
 * through AnimatorExtensions, which puts a dispatcher on the animator's object, and the tests then
 * raise events on that dispatcher directly, without playing a state. Recorders append to one
 * shared list, so a check reads order, parameter and time together. A listen or a wait has to come
 * before the first dispatch, because the dispatcher does not exist until then.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "world/animator_event_dispatcher.h"
#include "world/animator_extensions.h"

namespace {

using Halcyra::AnimatorEventDispatcher;
using Halcyra::AnimatorEventHandler;
using Halcyra::AnimatorExtensions;
using Events = std::map<std::string, std::size_t>;

class AnimatorEventsTest : public engine_testing::EngineTest {
 protected:
  // The dispatcher is not added here, so a test can see that listening creates it.
  void SetUp() override {
    EngineTest::SetUp();
    animator = engine::GameObject::Create("role")->AddComponent<engine::Animator>();
  }
  AnimatorEventHandler Recorder(std::string name) {
    return AnimatorEventHandler(
        [this, name](const std::string& param, const engine::AnimatorStateInfo& info) {
          // std::to_string prints six decimals, so a time of 0.25 is recorded as @0.250000. The
          // times used here are exact in a float, which keeps the strings comparable.
          calls.push_back(name + ":" + param + "@" + std::to_string(info.normalizedTime));
        });
  }
  AnimatorEventDispatcher* dispatcher() const { return animator->GetComponent<AnimatorEventDispatcher>(); }
  void Dispatch(const std::string& name, const std::string& param, float time = 0.5f) {
    engine::AnimatorStateInfo info;
    info.normalizedTime = time;
    dispatcher()->DispatchEvent(name, param, info);
  }

  engine::Animator* animator = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AnimatorEventsTest, ListenersRunInOrderAndTheNameGoesWithItsLastListener) {
  EXPECT_EQ(dispatcher(), nullptr);
  AnimatorEventHandler first = AnimatorExtensions::ListenEvent(animator, "hit", Recorder("first"));
  AnimatorEventHandler second = AnimatorExtensions::ListenEvent(animator, "hit", Recorder("second"));
  // The same handler twice on one name makes two registrations, and each one runs.
  AnimatorExtensions::ListenEvent(animator, "hit", first);
  ASSERT_NE(dispatcher(), nullptr) << "listening adds the dispatcher";
  EXPECT_EQ(animator->gameObject()->GetComponents<AnimatorEventDispatcher>().size(), 1u);

  Dispatch("hit", "left", 0.25f);
  Dispatch("miss", "left");  // no chain: nothing
  EXPECT_EQ(calls,
            (std::vector<std::string>{"first:left@0.250000", "second:left@0.250000", "first:left@0.250000"}));

  calls.clear();
  // From first, second, first this leaves first, second. Removing the earliest match instead would
  // leave second, first, which the check below would catch.
  AnimatorExtensions::UnlistenEvent(animator, "hit", first);  // the last registration of first
  AnimatorExtensions::UnlistenEvent(animator, "hit", Recorder("stranger"));
  AnimatorExtensions::UnlistenEvent(animator, "nothing", first);
  Dispatch("hit", "");
  EXPECT_EQ(calls, (std::vector<std::string>{"first:@0.500000", "second:@0.500000"}));
  AnimatorExtensions::UnlistenEvent(animator, "hit", first);
  AnimatorExtensions::UnlistenEvent(animator, "hit", second);
  // A name without handlers is dropped rather than kept with a count of 0; the dispatcher itself
  // stays on the object.
  EXPECT_EQ(dispatcher()->ListenedEvents(), Events{});
}

TEST_F(AnimatorEventsTest, ChangesDuringADispatchApplyToTheNextOne) {
  AnimatorEventHandler late = Recorder("late");
  AnimatorEventHandler second = Recorder("second");
  AnimatorExtensions::ListenEvent(animator, "cast",
                                  AnimatorEventHandler([&](const std::string&, const auto&) {
                                    calls.push_back("changer");
                                    // second is removed before its turn and still runs, while late
                                    // is added and does not: a running dispatch keeps the handlers
                                    // it started with.
                                    AnimatorExtensions::UnlistenEvent(animator, "cast", second);
                                    AnimatorExtensions::ListenEvent(animator, "cast", late);
                                  }));
  AnimatorExtensions::ListenEvent(animator, "cast", second);
  Dispatch("cast", "p");
  EXPECT_EQ(calls, (std::vector<std::string>{"changer", "second:p@0.500000"}));
}

TEST_F(AnimatorEventsTest, AFailingListenerEndsThatDispatchAndIsLogged) {
  AnimatorExtensions::ListenEvent(animator, "cast", Recorder("before"));
  AnimatorExtensions::ListenEvent(animator, "cast", AnimatorEventHandler([](const std::string&, const auto&) {
                                    // The exception does not leave the dispatch, so Dispatch
                                    // returns normally, but the handler registered after this one
                                    // is skipped.
                                    throw std::runtime_error("broken listener");
                                  }));
  AnimatorExtensions::ListenEvent(animator, "cast", Recorder("after"));
  Dispatch("cast", "p");
  EXPECT_EQ(calls, (std::vector<std::string>{"before:p@0.500000"}));
  EXPECT_EQ(capture->messages(engine::LogType::Exception),
            (std::vector<std::string>{"std::runtime_error: broken listener"}));
}

TEST_F(AnimatorEventsTest, AWaitCompletesOnceAtTheNextEventOfItsName) {
  AnimatorExtensions::WaitEvent(animator, "land", Recorder("wait"));
  AnimatorExtensions::ListenEvent(animator, "land", Recorder("listener"));
  Dispatch("jump", "x");
  // The wait takes its turn in registration order and is then removed, so the next land reaches
  // the listener alone.
  Dispatch("land", "any", 0.75f);
  Dispatch("land", "again");
  EXPECT_EQ(calls, (std::vector<std::string>{"wait:any@0.750000", "listener:any@0.750000",
                                             "listener:again@0.500000"}));
  EXPECT_EQ(dispatcher()->ListenedEvents(), (Events{{"land", 1}}));

  int failures = 0;
  AnimatorExtensions::WaitEvent(animator, "fall", AnimatorEventHandler([&](const std::string&, const auto&) {
                                  // Only the first call throws. A wait is removed once its
                                  // completion succeeds, so this one stays for the second fall and
                                  // goes then.
                                  if (++failures == 1) throw std::runtime_error("broken completion");
                                }));
  Dispatch("fall", "");
  EXPECT_EQ(dispatcher()->ListenedEvents(), (Events{{"fall", 1}, {"land", 1}}))
      << "a failed completion waits on";
  Dispatch("fall", "");
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(dispatcher()->ListenedEvents(), (Events{{"land", 1}}));
}

TEST_F(AnimatorEventsTest, AWaitWithoutCompletionAndANullAnimatorAreRefused) {
  AnimatorExtensions::WaitEvent(animator, "land", AnimatorEventHandler());
  EXPECT_EQ(capture->messages(engine::LogType::Assert),
            (std::vector<std::string>{"AnimatorEventDispatcher::WaitEvent needs a completion handler"}));
  // The refused wait left a dispatcher behind but no entry in it.
  EXPECT_EQ(dispatcher()->ListenedEvents(), Events{});

  EXPECT_THROW(AnimatorExtensions::ListenEvent(nullptr, "land", Recorder("x")), std::invalid_argument);
  // A null animator throws even when unlistening, unlike an unknown name or handler, which is
  // ignored.
  EXPECT_THROW(AnimatorExtensions::UnlistenEvent(nullptr, "land", Recorder("x")), std::invalid_argument);
  EXPECT_THROW(AnimatorExtensions::WaitEvent(nullptr, "land", Recorder("x")), std::invalid_argument);
}

}  // namespace
