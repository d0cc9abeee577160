/*
 * Calls a listener's event methods directly, with no camera or touch, and reads the result from a
 * string to which each handler appends its mark. The string thus shows both which handlers ran and
 * in what order. Click, press and drag keep separate handler lists, so a failure or a clearing in
 * one leaves the others working.
 */
#include "widgets/ui_event_listener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"

namespace {

class UIEventListenerTest : public engine_testing::EngineTest {};

TEST_F(UIEventListenerTest, GetAddsOneListenerWhoseEventsRunTheirHandlersInOrder) {
  auto* button = engine::GameObject::Create("Button");
  UIEventListener* listener = UIEventListener::Get(button);
  ASSERT_NE(listener, nullptr);
  // A second Get returns the listener already there, so handlers added through either pointer
  // share the same lists.
  EXPECT_EQ(UIEventListener::Get(button), listener);
  EXPECT_EQ(UIEventListener::Get(nullptr), nullptr);
  std::string calls;
  listener->onClick.Add([&](engine::GameObject* clicked) { calls += clicked == button ? "a" : "?"; });
  listener->onClick.Add([&](engine::GameObject*) { calls += "b"; });
  listener->onPress.Add([&](engine::GameObject*, bool pressed) { calls += pressed ? "P" : "p"; });
  listener->onDrag.Add(
      [&](engine::GameObject*, engine::Vector2 delta) { calls += std::to_string(int(delta.x)); });
  listener->OnPress(true);
  listener->OnDrag({7.0f, 0.0f});
  listener->OnPress(false);
  listener->OnClick();
  // P and p are the press and release, 7 is the drag's x, and the click runs a before b. A "?"
  // would mean that the handler was given another object.
  EXPECT_EQ(calls, "P7pab");
}

TEST_F(UIEventListenerTest, AThrowingHandlerIsLoggedAndEndsThatEventsDispatch) {
  UIEventListener* listener = UIEventListener::Get(engine::GameObject::Create("Button"));
  std::string calls;
  listener->onClick.Add([&](engine::GameObject*) { calls += "a"; });
  listener->onClick.Add([](engine::GameObject*) { throw std::runtime_error("handler broke"); });
  listener->onClick.Add([&](engine::GameObject*) { calls += "b"; });
  listener->onPress.Add([&](engine::GameObject*, bool) { calls += "p"; });
  // The exception must not leave this call, or the test would end here.
  listener->OnClick();
  listener->OnPress(true);
  EXPECT_EQ(calls, "ap") << "the click after the failure is not run; the next event is";
  EXPECT_TRUE(capture->Contains("handler broke"));
}

TEST_F(UIEventListenerTest, ListsAreEmptiedAloneAndAHandlerAddedDuringDispatchWaits) {
  UIEventListener* listener = UIEventListener::Get(engine::GameObject::Create("Button"));
  std::string calls;
  listener->onClick.Add([&](engine::GameObject*) {
    calls += "a";
    // Grows the list while it is being run; the new handler must not join the current dispatch.
    listener->onClick.Add([&](engine::GameObject*) { calls += "late"; });
  });
  listener->onPress.Add([&](engine::GameObject*, bool) { calls += "p"; });
  listener->OnClick();
  EXPECT_EQ(calls, "a");
  // Removes both the first handler and the one added during the dispatch, so the second click adds
  // nothing while the press still adds its p.
  listener->onClick.Clear();
  listener->OnClick();
  listener->OnPress(true);
  EXPECT_EQ(calls, "ap");
}

}  // namespace
