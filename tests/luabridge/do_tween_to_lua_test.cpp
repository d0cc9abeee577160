// BrumelFramework.DoTweenToLua driven from Lua on a manual clock: each tween method with its start
// and complete functions on the right frames, the ease, rotate-mode and path-type tables, and what
// kills, clears, destroyed objects, bad handles and failing functions do.
#include "luabridge/do_tween_to_lua.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_near.h"
#include "engine/core/transform.h"
#include "luabridge/tween_lua_fixture.h"
#include "tween/ease.h"
#include "widgets/ui_widget.h"

namespace BrumelFramework {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine_testing::ExpectNear;

// V is Vector3.New; logError collects the handle pool's reports.
constexpr const char* kPrelude = R"lua(
D = BrumelFramework.DoTweenToLua
V = Vector3.New
reports = {}
function logError(text) reports[#reports + 1] = text end
)lua";

// Puts one object with one coloured widget under test. The object is published to Lua as obj, so
// the scripts reach it through its handle while the C++ side checks the same transform and widget
// directly.
class DoTweenToLuaTest : public luabridge_testing::TweenLuaTest {
 protected:
  void SetUp() override {
    TweenLuaTest::SetUp();
    Run(kPrelude);
    object = engine::GameObject::Create("Tweened");
    widget = object->AddComponent<widgets::UIWidget>();
    // Red, green and blue all differ, so an alpha tween that disturbed or swapped a channel would
    // show up in the colour checks.
    widget->set_color({1.0f, 0.5f, 0.0f, 1.0f});
    Publish("obj", object);
  }
  engine::Transform& transform() { return *object->transform(); }

  engine::GameObject* object = nullptr;
  widgets::UIWidget* widget = nullptr;
};

// Runs each tween method for 0.5 seconds and checks it at three moments: right after the call,
// after 0.25 seconds and after 0.5 seconds. The start value must be in place before any step,
// while the start function waits for the first step and the complete function for the last.
TEST_F(DoTweenToLuaTest, EachMethodSetsItsStartAtOnceAndCallsItsFunctionsOnTheRightFrames) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  // The offset of 100 on x keeps world and local positions apart, so a method that wrote the wrong
  // one would miss its expected value by 100.
  parent->transform()->set_position({100.0f, 0.0f, 0.0f});
  transform().SetParent(parent->transform(), false);

  // One method call with the check to run at each of the three moments. The checks take the
  // transform as an argument, so one table serves position, rotation, scale and colour.
  struct Case {
    const char* call;  // linear ease where the method takes one; 0.5 seconds
    std::function<void(engine::Transform&)> atStart, atHalf, atEnd;
  };
  auto rotation = [](Vector3 angles) {
    return [angles](engine::Transform& t) {
      // Compares orientations rather than angles, so whole turns drop out: 540 degrees matches an
      // expected 180, and 720 matches 0.
      EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(angles)), 0.01f);
    };
  };
  // Builds a check for the widget's alpha that also demands unchanged red, green and blue. Halfway
  // from 0.2 to 1 with a linear ease is 0.2 + 0.8 * 0.5 = 0.6.
  auto colour = [this](float alpha) {
    return [this, alpha](engine::Transform&) {
      EXPECT_FLOAT_EQ(widget->color().a, alpha);
      EXPECT_EQ(widget->color().r, 1.0f);
      EXPECT_EQ(widget->color().g, 0.5f);
      EXPECT_EQ(widget->color().b, 0.0f);
    };
  };
  const Case cases[] = {
      {"D.DoMove(obj, V(0, 2, 0), V(10, 2, 0), 0.5, note('start'), note('complete'), 1, 0)",
       [](engine::Transform& t) {
         ExpectNear(t.position(), {0, 2, 0});
       },
       [](engine::Transform& t) {
         ExpectNear(t.position(), {5, 2, 0});
       },
       [](engine::Transform& t) { EXPECT_EQ(t.position(), Vector3(10, 2, 0)); }},
      {"D.DoLocalMove(obj, V(0, 2, 0), V(10, 2, 0), 0.5, note('start'), note('complete'), 1, 0)",
       [](engine::Transform& t) {
         ExpectNear(t.localPosition(), {0, 2, 0});
       },
       [](engine::Transform& t) {
         // Read in world space on purpose: local x is 5 at half time and the parent adds 100.
         ExpectNear(t.position(), {105, 2, 0});
       },
       [](engine::Transform& t) { EXPECT_EQ(t.localPosition(), Vector3(10, 2, 0)); }},
      {"D.DoScale(obj, V(1, 1, 1), V(3, 5, 1), 0.5, note('start'), note('complete'), 1, 0)",
       [](engine::Transform& t) {
         ExpectNear(t.localScale(), {1, 1, 1});
       },
       [](engine::Transform& t) {
         // Each axis runs on its own range: x from 1 to 3 gives 2, y from 1 to 5 gives 3, and z
         // stays at 1.
         ExpectNear(t.localScale(), {2, 3, 1});
       },
       [](engine::Transform& t) { EXPECT_EQ(t.localScale(), Vector3(3, 5, 1)); }},
      // The default ease (out-quad, 0.75 at half time) and the full way: 0 to 720 at 0.75 is 540.
      {"D.DoRotate(obj, V(0, 0, 0), V(0, 720, 0), 0.5, note('start'), note('complete'), 1, 0)",
       rotation({0, 0, 0}), rotation({0, 180, 0}), rotation({0, 0, 0})},
      {"D.DoAlpha(obj, 0.2, 1, 0.5, note('start'), note('complete'), 1, 0)", colour(0.2f), colour(0.6f),
       colour(1.0f)},
      // Out-quad on a path of length 20 from (0,0,0): three quarters of the way at half time.
      {"D.DoLocalMovePath(obj, V(0, 0, 0), V(10, 0, 0), V(10, 10, 0), 0.5, note('start'), note('complete'), "
       "0, 0)",
       [](engine::Transform& t) {
         ExpectNear(t.localPosition(), {0, 0, 0});
       },
       [](engine::Transform& t) {
         // Three quarters of 20 is 15 units: 10 along x to the corner, then 5 up the second leg.
         ExpectNear(t.localPosition(), {10, 5, 0});
       },
       [](engine::Transform& t) { EXPECT_EQ(t.localPosition(), Vector3(10, 10, 0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Moves the object off every start position in the table, so a move or path case passes its
    // first check only if the call itself set the start.
    transform().set_localPosition({7, 7, 7});
    Run(c.call);
    c.atStart(transform());
    // The call must not run the start function itself; its entry appears only after the first
    // step.
    EXPECT_EQ(TakeLog(), "");
    Step(0.25);
    c.atHalf(transform());
    EXPECT_EQ(TakeLog(), "start;");
    Step(0.25);
    c.atEnd(transform());
    EXPECT_EQ(TakeLog(), "complete;");
    // A finished tween must leave the active count at 0, so that the next case in the loop begins
    // with nothing else driving the object.
    EXPECT_EQ(Active(), 0) << "completed tweens are killed";
  }
}

// The three conversion functions pass a number they know through unchanged and turn the rest into
// a fixed fallback: 28 for eases, 1 for rotate modes and 1 for path types.
TEST_F(DoTweenToLuaTest, TheEaseRotateModeAndPathTypeTables) {
  Run(R"lua(
    same = true
    for n = 0, 37 do same = same and D.GetEaseType(n) == n end
  )lua");
  EXPECT_EQ(Eval("same"), "true");
  EXPECT_EQ(Eval("D.GetEaseType(5)"), "5");
  // These lie just past the table at both ends, far outside it, and between whole numbers; each
  // must give the fallback instead of an error.
  for (const char* other : {"38", "-1", "100", "99.7"})
    EXPECT_EQ(Eval(std::string("D.GetEaseType(") + other + ")"), "28");
  EXPECT_EQ(Eval("D.GetRotateMode(3)"), "3");
  EXPECT_EQ(Eval("D.GetRotateMode(0)"), "0");
  for (const char* other : {"4", "-1"}) EXPECT_EQ(Eval(std::string("D.GetRotateMode(") + other + ")"), "1");
  EXPECT_EQ(Eval("D.GetPathType(0)"), "0");
  for (const char* other : {"1", "2", "-1"})
    EXPECT_EQ(Eval(std::string("D.GetPathType(") + other + ")"), "1");
}

// Passes numbers outside the tables to real tweens, to check that the fallbacks take effect in the
// motion and not just in the conversion functions.
TEST_F(DoTweenToLuaTest, EaseNumbersRotateModesAndFunctionsAsTheScriptsPassThem) {
  // Ease 99 runs as in-out back, with the overshoot given.
  Run("D.DoMove(obj, V(0, 0, 0), V(10, 0, 0), 1, nil, nil, 99, 1.70158)");
  Step(0.2);
  EXPECT_NEAR(transform().position().x, 10.0f * tween::Evaluate(tween::Ease::InOutBack, 0.2f), 1e-4f);
  // An in-out back ease first pulls back behind its start: at 0.2 it is near -0.093, which puts x
  // near -0.93. An ease without overshoot could not go negative here.
  EXPECT_LT(transform().position().x, 0.0f);
  // Without this the move would still be running beside the rotation that follows.
  Run("D.DoKillAll()");

  // DoRotate reads its last-but-one number as a rotate mode (26: the full way), never as an ease.
  Run("D.DoRotate(obj, V(0, 0, 0), V(0, 720, 0), 1, nil, note('complete'), 26, 5)");
  Step(0.5);
  // With the out-quad ease, half time is 0.75 of the way, and 0.75 * 720 = 540. A turn by the
  // shortest way would not move at all, since 720 degrees is the same orientation as 0.
  EXPECT_LT(Quaternion::Angle(transform().localRotation(), Quaternion::Euler(0, 540, 0)), 0.01f);
  Run("D.DoKillAll()");

  // Nil functions install nothing; only onComplete given reports only the completion.
  Run("D.DoMove(obj, V(0, 0, 0), V(1, 0, 0), 0.25, nil, nil, 0, 0)");
  // Ends in the same step as the move before it, so the log would also show anything wrongly
  // reported for the nil functions.
  Run("D.DoLocalMove(obj, V(0, 0, 0), V(1, 0, 0), 0.25, nil, note('only complete'), 0, 0)");
  Step(0.25);
  EXPECT_EQ(TakeLog(), "only complete;");
}

// Tweens on the same object do not replace each other. Stopping them leaves the object where the
// last step put it and calls no complete function, and new tweens can be started afterwards.
TEST_F(DoTweenToLuaTest, TwoMovesRunSideBySideAndKillAllStopsThemWithoutCompleting) {
  Run("D.DoMove(obj, V(0, 0, 0), V(10, 0, 0), 1, nil, note('first'), 1, 0)");
  Run("D.DoMove(obj, V(0, 0, 0), V(0, 10, 0), 1, nil, note('second'), 1, 0)");
  Step(0.5);
  EXPECT_EQ(Active(), 2);
  // Each read its start at the first step: the second after the first had moved to (5, 0, 0).
  ExpectNear(transform().position(), {2.5f, 5, 0});
  // From here the position must stay frozen: the next step would otherwise finish both moves and
  // log first and second.
  Run("D.DoKillAll()");
  Step(0.5);
  ExpectNear(transform().position(), {2.5f, 5, 0});
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(Active(), 0);

  Run("D.DoMove(obj, V(0, 0, 0), V(10, 0, 0), 1, nil, note('cleared'), 1, 0)");
  Run("D.Clear()");
  // Started straight after Clear, to show that tweening still works. The single step covers its
  // whole 0.5 seconds, so start and completion are both logged in that one step, in this order.
  Run("D.DoMove(obj, V(0, 0, 0), V(4, 0, 0), 0.5, note('after'), note('done'), 1, 0)");
  Step(0.5);
  EXPECT_EQ(transform().position(), Vector3(4, 0, 0));
  EXPECT_EQ(TakeLog(), "after;done;");
}

// Covers two ways a tween stops advancing: scaled time standing still, which holds it for later,
// and its object going away, which ends it without a completion.
TEST_F(DoTweenToLuaTest, TimeScaleZeroHoldsTweensAndADestroyedObjectEndsItsTweenSilently) {
  Run("D.DoLocalMove(obj, V(0, 0, 0), V(8, 0, 0), 1, nil, note('complete'), 1, 0)");
  // The two steps below would finish the one-second move if tweens ran on unscaled time.
  engine::Time::set_timeScale(0.0f);
  Step(0.5);
  Step(0.5);
  ExpectNear(transform().localPosition(), {0, 0, 0});
  engine::Time::set_timeScale(1.0f);
  Step(0.5);
  // Half of 8 after one step at normal speed, so none of the second spent at scale 0 was counted.
  ExpectNear(transform().localPosition(), {4, 0, 0});
  Run("D.DoKillAll()");

  Run("D.DoAlpha(obj, 1, 0, 1, nil, note('faded'), 1, 0)");
  Run("BrumelFramework.GameObjectToLua.Destroy(obj)");  // at the end of this frame
  // Three steps make 1.5 seconds, longer than the one-second fade, so a tween that outlived its
  // object would have logged faded by now.
  Step(0.5);
  Step(0.5);
  Step(0.5);
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(TakeLog(), "");
}

// Changes the set of tweens from inside a complete function, while the step that called it is
// still working through them. Both the kill and the new tween must take effect without upsetting
// that step.
TEST_F(DoTweenToLuaTest, ACompleteFunctionMayStartAndKillTweens) {
  Run(R"lua(
    D.DoMove(obj, V(0, 0, 0), V(1, 0, 0), 0.25, nil, function()
      log = log .. 'first;'
      D.DoKillAll()
      D.DoLocalMove(obj, V(0, 0, 0), V(0, 4, 0), 0.5, note('second start'), note('second complete'), 1, 0)
    end, 1, 0)
    D.DoScale(obj, V(1, 1, 1), V(2, 2, 2), 1, nil, note('killed scale'), 1, 0)
  )lua");
  // Completes the move, whose function then kills the scale tween and starts the local move. The
  // new tween's start function must not run within this same step.
  Step(0.25);
  EXPECT_EQ(TakeLog(), "first;");
  // The move had just reached x = 1; the new tween's start value, set at once by its call, has
  // already replaced it.
  ExpectNear(transform().localPosition(), {0, 0, 0});
  // The scale tween would stand at 1.25 after a quarter of its second, so the kill took hold
  // before the tween was advanced in this step.
  ExpectNear(transform().localScale(), {1, 1, 1});
  // The new tween needs its full 0.5 seconds from here, as it gained no time in the step that
  // created it.
  Step(0.25);
  Step(0.25);
  ExpectNear(transform().localPosition(), {0, 4, 0});
  EXPECT_EQ(TakeLog(), "second start;second complete;");
}

// A call that cannot find its object or widget raises a Lua error naming the method, and leaves no
// tween behind.
TEST_F(DoTweenToLuaTest, BadHandlesAndMissingWidgetsFailTheCallAndStartNothing) {
  Run("fresh = BrumelFramework.GameObjectToLua.New()");
  // Leaves fresh holding a number whose slot is now empty, unlike 0, which stands for no object,
  // and 9999, which was not handed out here.
  Run("BrumelFramework.GameObjectToLua.DestroyObjHandle(fresh)");
  // Starts the list afresh, so the count below covers the three failing calls alone.
  Run("reports = {}");
  for (const char* handle : {"0", "fresh", "9999"}) {
    SCOPED_TRACE(handle);
    const std::string error =
        ErrorOf(std::string("D.DoMove(") + handle + ", V(0, 0, 0), V(1, 0, 0), 1, nil, nil, 0, 0)");
    EXPECT_NE(error.find("DoTweenToLua::DoMove error!obj is null!obj handle="), std::string::npos) << error;
  }
  EXPECT_EQ(Eval("#reports"), "2") << "the pool reports empty slots and is silent for 0";
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetTransform get NULL!obj handle=" + Eval("fresh"));

  // The object and its handle remain valid; only the widget that DoAlpha needs is gone, so the
  // failure comes from the component lookup.
  engine::Object::DestroyImmediate(widget);
  const std::string error = ErrorOf("D.DoAlpha(obj, 0, 1, 1, nil, nil, 0, 0)");
  EXPECT_NE(error.find("DoTweenToLua::DoAlpha error!"), std::string::npos) << error;
  EXPECT_EQ(Active(), 0);
  // Too few arguments fail in the binding, which writes the name with a dot, while the method's
  // own errors use a double colon.
  EXPECT_NE(ErrorOf("D.DoMove(obj, V(0, 0, 0))").find("DoTweenToLua.DoMove"), std::string::npos);
}

// An error raised in a start function must not escape into the step: its text goes to the log, and
// the tween still reaches its end and calls its complete function.
TEST_F(DoTweenToLuaTest, AnErrorInsideALuaFunctionIsLoggedAndTheTweenGoesOn) {
  Run("D.DoMove(obj, V(0, 0, 0), V(2, 0, 0), 0.5, function() error('start went wrong') end, "
      "note('complete'), 1, 0)");
  Step(0.25);
  EXPECT_TRUE(capture->Contains("start went wrong"));
  Step(0.25);
  EXPECT_EQ(transform().position(), Vector3(2, 0, 0));
  EXPECT_EQ(TakeLog(), "complete;");
}

}  // namespace
}  // namespace BrumelFramework
