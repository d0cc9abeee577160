// The tween components loaded from content and driven through their facades from Lua: each style and
// flag, the one-shot tweens that are made once and restarted, the alpha tween's single tween for both
// directions, and the tweens a destroyed component leaves behind.
#include "ui/do_tweener.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_near.h"
#include "engine/core/transform.h"
#include "engine/scene/object_tree_reader.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/tween_lua_fixture.h"
#include "ui/do_tween_alpha.h"
#include "ui/do_tween_transform.h"
#include "widgets/ui_widget.h"

namespace Vesk {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine_testing::ExpectNear;

constexpr const char* kPrelude = R"lua(
A = Vesk.DoTweenAlphaToLua
P = Vesk.DoTweenPositionToLua
R = Vesk.DoTweenRotateToLua
)lua";

class DoTweenerTest : public luabridge_testing::TweenLuaTest {
 protected:
  void SetUp() override {
    TweenLuaTest::SetUp();
    Run(kPrelude);
  }

  // An object from a template document with one component of the type and fields, in the scene.
  template <class T>
  T* Load(const char* type, const std::string& fields, const std::string& extraComponents = "") {
    nlohmann::json object = nlohmann::json::parse(R"({"name": "Tweened", "transform": {"position": [5, 5, 5]},
        "components": [)" + extraComponents + R"({"type": ")" +
                                                  type + R"(", "fields": )" + fields + "}]}");
    engine::ObjectTreeReader reader("tweens.prefab", nullptr);
    engine::GameObject* root =
        reader.ReadTemplate({{"format", "halcyra-template"}, {"version", 1}, {"object", object}});
    engine::Engine::Instance().activeScene().AddRootGameObject(root);
    return root->GetComponent<T>();
  }
  // A component handle for the component under the Lua global name.
  void PublishCom(const std::string& name, engine::Component* com) {
    const int32_t owner = Publish(name + "Owner", com->gameObject());
    const int32_t handle = BrumelFramework::LuaObjectPool::singleton().AddComponent(owner, com);
    Run(name + " = " + std::to_string(handle));
  }
};

void ExpectRotation(const engine::Transform& transform, Vector3 angles) {
  EXPECT_LT(Quaternion::Angle(transform.localRotation(), Quaternion::Euler(angles)), 0.01f);
}

TEST_F(DoTweenerTest, AOncePositionTweenRunsAtStartAndRestartsItsStoredTween) {
  auto* com =
      Load<DoTweenPosition>("Vesk.DoTweenPosition", R"({"animTime": 0.5, "isStartRun": true, "ease": 1,
      "From": [0, 0, 0], "To": [0, 10, 0]})");
  engine::Transform& moved = *com->transform();
  PublishCom("pos", com);
  Run("P.SetCompleteCallBack(pos, note('done'))");
  Step(0.25);  // starts the component: the object jumps to From and the tween moves in the same frame
  ExpectNear(moved.localPosition(), {0, 5, 0});
  Step(0.25);
  EXPECT_EQ(moved.localPosition(), Vector3(0, 10, 0));
  EXPECT_EQ(TakeLog(), "done;");
  EXPECT_TRUE(com->tweener().IsActive()) << "isAutoKill is off: the finished tween stays";

  // Playing forward again jumps to the start and restarts the same tween; one call per completion.
  const tween::Tween first = com->tweener();
  Run("P.PlayForward(pos)");
  ExpectNear(moved.localPosition(), {0, 0, 0});
  Step(0.25);
  ExpectNear(moved.localPosition(), {0, 5, 0});
  Step(0.25);
  EXPECT_EQ(TakeLog(), "done;");
  EXPECT_EQ(com->tweener(), first);

  // With auto-kill the finished tween is gone, and restarting the stored reference does nothing.
  Run("P.Kill(pos, 0); P.SetIsAutoKill(pos, 1); P.PlayForward(pos)");
  Step(0.5);
  EXPECT_EQ(TakeLog(), "done;");
  EXPECT_FALSE(com->tweener().IsActive());
  Run("P.PlayForward(pos)");
  Step(0.25);
  ExpectNear(moved.localPosition(), {0, 0, 0});
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(DoTweenerTest, TheForwardOneShotUsesTheSavedEaseOrCurveAndTheReverseTheDefault) {
  // Ease Unset: the saved curve (flat ends: 0.15625 at a quarter of the way).
  auto* position = Load<DoTweenPosition>("Vesk.DoTweenPosition", R"({"animTime": 1, "From": [0, 0, 0],
      "To": [10, 0, 0], "animationCurve": {"keys": [{"time": 1, "value": 1, "inTangent": 0, "outTangent": 0},
      {"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}]}})");
  position->PlayForward();
  Step(0.25);
  EXPECT_NEAR(position->transform()->localPosition().x, 1.5625f, 1e-4f);
  position->Kill(false);    // else the forward tween goes on beside the reverse one
  position->PlayReverse();  // from To back to From, out-quad
  EXPECT_EQ(position->transform()->localPosition(), Vector3(10, 0, 0));
  Step(0.5);
  EXPECT_NEAR(position->transform()->localPosition().x, 2.5f, 1e-4f);

  // The rotation's forward one-shot turns in rotateMode (1: the full way, 0 to 720); the reverse one
  // always turns by the full difference (270 to 0 through 67.5, not the short way through 337.5).
  auto* rotate = Load<DoTweenRotate>("Vesk.DoTweenRotate", R"({"animTime": 1, "rotateMode": 1,
      "fromRotate": [0, 0, 0], "toRotate": [0, 720, 0]})");
  rotate->PlayForward();
  Step(0.5);
  ExpectRotation(*rotate->transform(), {0, 540, 0});
  rotate->Kill(false);
  rotate->toRotate = {0, 270, 0};
  rotate->PlayReverse();
  Step(0.5);
  ExpectRotation(*rotate->transform(), {0, 67.5f, 0});
}

TEST_F(DoTweenerTest, TheAlphaTweensFirstPlayFixesItsDirection) {
  auto* alpha =
      Load<DoTweenAlpha>("Vesk.DoTweenAlpha", R"({"StartAlpha": 0.2, "EndAlpha": 1, "durtion": 0.5})",
                         R"({"type": "UIWidget", "fields": {"color": [1, 0.5, 0, 1]}}, )");
  auto* widget = alpha->GetComponent<widgets::UIWidget>();
  PublishCom("alpha", alpha);
  Run("A.SetComleteCallBack(alpha, note('faded'))");
  alpha->PlayReverse();  // end to start: 1 to 0.2
  EXPECT_EQ(widget->color().a, 1.0f);
  Step(0.25);
  EXPECT_NEAR(widget->color().a, 0.4f, 1e-5f);
  Step(0.25);
  EXPECT_FLOAT_EQ(widget->color().a, 0.2f);
  EXPECT_EQ(TakeLog(), "faded;");

  Run("A.PlayForward(alpha)");  // restarts the same tween: again from 1 to 0.2
  EXPECT_EQ(widget->color().a, 1.0f);
  Step(0.5);
  EXPECT_FLOAT_EQ(widget->color().a, 0.2f);
  EXPECT_EQ(TakeLog(), "faded;");

  // Reverse play now runs it backwards from where it stands; reaching its start pauses it quietly.
  alpha->PlayReverse();
  Step(0.25);
  EXPECT_NEAR(widget->color().a, 0.4f, 1e-5f);
  Step(0.25);
  EXPECT_EQ(widget->color().a, 1.0f);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(widget->color().r, 1.0f);
  EXPECT_EQ(widget->color().g, 0.5f);
  EXPECT_EQ(widget->color().b, 0.0f);
}

TEST_F(DoTweenerTest, AnAlphaTweenWithoutAWidgetLogsAndAddsOne) {
  auto* alpha =
      Load<DoTweenAlpha>("Vesk.DoTweenAlpha", R"({"StartAlpha": 0, "EndAlpha": 1, "durtion": 0.5})");
  EXPECT_EQ(alpha->GetComponent<widgets::UIWidget>(), nullptr);
  alpha->PlayForward();
  EXPECT_TRUE(capture->Contains("没找到可控制透明值的组件"));
  ASSERT_NE(alpha->GetComponent<widgets::UIWidget>(), nullptr);
  Step(0.5);
  EXPECT_EQ(alpha->GetComponent<widgets::UIWidget>()->color().a, 1.0f);
  EXPECT_EQ(alpha->mWidget.get(), alpha->GetComponent<widgets::UIWidget>());
}

TEST_F(DoTweenerTest, LoopRepeatedlyAndPingPongChainTheirPassesWithoutTheLuaFunction) {
  auto* rotate = Load<DoTweenRotate>("Vesk.DoTweenRotate", R"({"animTime": 0.5, "style": 1,
      "fromRotate": [0, 0, 0], "toRotate": [0, 90, 0]})");
  auto* position = Load<DoTweenPosition>("Vesk.DoTweenPosition", R"({"animTime": 0.5, "style": 2,
      "From": [0, 0, 0], "To": [10, 0, 0]})");
  auto* scale = Load<DoTweenScale>("Vesk.DoTweenScale", R"({"animTime": 0.5, "style": 3,
      "fromScale": [1, 1, 1], "toScale": [3, 3, 3]})");
  scale->transform()->set_localScale({2, 2, 2});
  PublishCom("rot", rotate);
  Run("R.SetCompleteCallBack(rot, note('never'))");
  for (DoTweener* com :
       {static_cast<DoTweener*>(rotate), static_cast<DoTweener*>(position), static_cast<DoTweener*>(scale)}) {
    com->PlayForward();
  }

  // Out-quad passes: three quarters of the way at half time.
  Step(0.25);
  ExpectRotation(*rotate->transform(), {0, 67.5f, 0});
  ExpectNear(position->transform()->localPosition(), {7.5f, 0, 0});
  ExpectNear(scale->transform()->localScale(), {2.75f, 2.75f, 2.75f});  // ping-pong starts where it stands
  Step(0.25);
  ExpectRotation(*rotate->transform(), {0, 0, 0});  // the next loop pass set its start
  ExpectNear(scale->transform()->localScale(), {3, 3, 3});
  Step(0.25);
  ExpectRotation(*rotate->transform(), {0, 67.5f, 0});  // every pass turns again
  ExpectNear(position->transform()->localPosition(), {2.5f, 0, 0});
  ExpectNear(scale->transform()->localScale(), {1.5f, 1.5f, 1.5f});
  Step(0.25);
  ExpectNear(position->transform()->localPosition(), {0, 0, 0});
  Step(0.25);
  ExpectNear(scale->transform()->localScale(), {2.5f, 2.5f, 2.5f});
  ExpectNear(position->transform()->localPosition(), {0, 0, 0});  // there and back once

  // Kill acts on the one-shot tween only: the loop runs on.
  Run("R.Kill(rot, 1)");
  Step(0.25);
  Step(0.25);
  ExpectRotation(*rotate->transform(), {0, 67.5f, 0});
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(Active(), 2);

  rotate->style = static_cast<DoTweener::Style>(7);
  Run("R.Kill(rot, 0)");
  tween::TweenManager::Instance().KillAll();
  rotate->PlayForward();
  EXPECT_EQ(Active(), 0) << "an unknown style plays nothing";
}

TEST_F(DoTweenerTest, ADestroyedComponentsTweensEndAtTheirNextStepWithoutCompleting) {
  auto* looping = Load<DoTweenRotate>("Vesk.DoTweenRotate", R"({"animTime": 0.5, "style": 3,
      "fromRotate": [0, 0, 0], "toRotate": [0, 90, 0]})");
  auto* reversed = Load<DoTweenPosition>("Vesk.DoTweenPosition", R"({"animTime": 2, "From": [0, 0, 0],
      "To": [10, 0, 0]})");
  auto* faded = Load<DoTweenAlpha>("Vesk.DoTweenAlpha", R"({"StartAlpha": 0, "EndAlpha": 1, "durtion": 1,
      "style": 1})",
                                   R"({"type": "UIWidget"}, )");
  PublishCom("rev", reversed);
  Run("P.SetCompleteCallBack(rev, note('completed'))");
  looping->PlayForward();
  reversed->PlayForward();
  reversed->PlayReverse();  // both one-shot tweens are stored and run
  faded->PlayForward();
  Step(0.25);
  EXPECT_EQ(Active(), 4);

  // A widget destroyed under the alpha tween reads as missing: nothing is written, nothing fails.
  engine::Object::DestroyImmediate(faded->GetComponent<widgets::UIWidget>());
  Step(0.25);
  EXPECT_EQ(faded->value(), 0.0f);

  engine::Transform& moved = *reversed->transform();
  const Vector3 stoodAt = moved.localPosition();
  engine::Object::Destroy(looping);
  engine::Object::Destroy(reversed);
  engine::Object::Destroy(faded);
  Step(0.0);  // the destroys happen at the end of this frame
  Step(0.25);
  EXPECT_EQ(Active(), 0);
  Step(0.5);
  EXPECT_EQ(moved.localPosition(), stoodAt);
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(DoTweenerTest, TheFacadesFlagsAndPauseAndUnknownHandlesDoNothing) {
  auto* position = Load<DoTweenPosition>("Vesk.DoTweenPosition", R"({"animTime": 1, "ease": 1,
      "From": [0, 0, 0], "To": [10, 0, 0]})");
  auto* alpha = Load<DoTweenAlpha>("Vesk.DoTweenAlpha", R"({"StartAlpha": 0, "EndAlpha": 1})",
                                   R"({"type": "UIWidget"}, )");
  PublishCom("pos", position);
  PublishCom("alpha", alpha);

  Run("P.SetTime(pos, 0.5); P.SetIsAutoKill(pos, 2); P.SetPause(pos, 1); P.PlayForward(pos)");
  EXPECT_EQ(position->animTime, 0.5f);
  EXPECT_FALSE(position->isAutoKill) << "a flag counts only when it is 1";
  Step(0.25);
  ExpectNear(position->transform()->localPosition(), {0, 0, 0});  // paused when made
  Run("P.Play(pos)");
  Step(0.25);
  ExpectNear(position->transform()->localPosition(), {5, 0, 0});
  Run("P.ReStart(pos)");
  ExpectNear(position->transform()->localPosition(), {0, 0, 0});

  // Kill with 1 completes first, so the Lua function runs; the next forward play makes a new tween.
  Run("P.SetCompleteCallBack(pos, note('done')); P.Kill(pos, 1)");
  EXPECT_EQ(position->transform()->localPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(TakeLog(), "done;");
  EXPECT_FALSE(position->tweener().IsSet());

  Run("A.SetTime(alpha, 0.25); A.SetIsAutoKill(alpha, 1); A.SetComleteCallBack(alpha, note('shown'))");
  Run("A.PlayForward(alpha)");
  EXPECT_EQ(alpha->durtion, 0.25f);
  Step(0.25);
  EXPECT_EQ(TakeLog(), "shown;");
  EXPECT_FALSE(alpha->tweener().IsActive());
  EXPECT_EQ(Eval("A.SetPause"), "nil");
  EXPECT_EQ(Eval("A.SetCompleteCallBack"), "nil");
  EXPECT_EQ(Eval("type(R.SetPause)"), "function");

  // A handle of another component kind, or of none, changes nothing and raises nothing.
  Run("P.SetTime(alpha, 9); A.SetTime(pos, 9); R.PlayForward(pos); P.Kill(123456, 1); A.Play(0)");
  EXPECT_EQ(position->animTime, 0.5f);
  EXPECT_EQ(alpha->durtion, 0.25f);
  EXPECT_EQ(Active(), 0);
}

}  // namespace
}  // namespace Vesk
