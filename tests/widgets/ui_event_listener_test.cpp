#include "widgets/ui_event_listener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"

namespace {

class UIEventListenerTest : public engine_testing::EngineTest {};

TEST_F(UIEventListenerTest, GetAddsOneListenerWhoseClickCallsEveryHandler) {
  auto* button = engine::GameObject::Create("Button");
  UIEventListener* listener = UIEventListener::Get(button);
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(UIEventListener::Get(button), listener);
  EXPECT_EQ(UIEventListener::Get(nullptr), nullptr);
  std::string calls;
  listener->onClick.Add([&](engine::GameObject* clicked) { calls += clicked == button ? "a" : "?"; });
  listener->onClick.Add([](engine::GameObject*) { throw std::runtime_error("handler broke"); });
  listener->onClick.Add([&](engine::GameObject*) { calls += "b"; });
  listener->OnClick();
  EXPECT_EQ(calls, "ab");
  EXPECT_TRUE(capture->Contains("handler broke"));
}

}  // namespace
