// The four widget-tween facades from Lua on the manual clock: their published names, setters that only
// store, plays both ways, a stored factor past the end, the time-scale switch, the style numbers, an
// OnFinished replacing every earlier finish callback, and handles of another tween kind failing.
#include "luabridge/ui_tweener_to_lua.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/vector3_near.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_ui_scene_fixture.h"
#include "widgets/ui_tweener.h"
#include "widgets/ui_widget.h"

namespace {

using engine::Vector3;
using engine_testing::ExpectNear;

// Drives the four tween facades from Lua scripts and checks the results on the C++ components
// behind the handles. The fixture builds four stopped tweens and publishes each as a Lua global. A
// script then stores values or starts a play, and Step moves the clock by a chosen amount, so
// positions, colours and scales can be worked out from from, to, duration and factor. Lua
// callbacks write to a log that Heard returns and empties, which is why the same word can be
// expected twice in a row. Setters must leave the widget or transform alone until a play resets or
// steps the tween.
constexpr const char* kPrelude = R"lua(
A, P = BrumelFramework.TweenAlphaTolua, BrumelFramework.TweenPostionTolua
R, S = BrumelFramework.TweenRotationTolua, BrumelFramework.TweenScaleTolua
V = Vector3.New
)lua";

// One object a tween kind, each tween stopped until a script plays it; the component handles are fade
// (kind 17), slide (18), turn (33) and grow (36).
class WidgetTweenFacadesTest : public luabridge_testing::LuaUISceneTest {
 protected:
  // The base SetUp comes first because it provides the scene and the Lua state used below. The
  // colour has alpha 1 and unequal red and green, so a setter that applied its value early, or a
  // tween that touched another channel, would show.
  void SetUp() override {
    LuaUISceneTest::SetUp();
    Run(luabridge_testing::kFacadePrelude);
    Run(kPrelude);
    widget = widgets_testing::AddWidget<widgets::UIWidget>(scene_.root, "Fade", 0);
    widget->set_color({1.0f, 0.5f, 0.0f, 1.0f});
    fade = Stopped<widgets::TweenAlpha>(widget->gameObject(), "fade", 17);
    slide = Stopped<widgets::TweenPosition>(widgets_testing::Child(scene_.root, "Slide"), "slide", 18);
    turn = Stopped<widgets::TweenRotation>(widgets_testing::Child(scene_.root, "Turn"), "turn", 33);
    grow = Stopped<widgets::TweenScale>(widgets_testing::Child(scene_.root, "Grow"), "grow", 36);
  }
  // Evaluates the expression inside a Lua function, so a failing call comes back as text to
  // compare. Several results are joined with commas, with nil written out, as in "nil,1.5".
  std::string Try(const std::string& expression) {
    return Eval("try(function() return " + expression + " end)");
  }
  static Vector3 LocalPosition(const widgets::UITweener* tween) {
    return tween->transform()->localPosition();
  }

  widgets::UIWidget* widget = nullptr;
  widgets::TweenAlpha* fade = nullptr;
  widgets::TweenPosition* slide = nullptr;
  widgets::TweenRotation* turn = nullptr;
  widgets::TweenScale* grow = nullptr;

 private:
  template <class T>
  T* Stopped(engine::GameObject* object, const std::string& name, int kind) {
    auto* tween = object->AddComponent<T>();
    // Disabled before the handle is published, so stepping the clock moves nothing until a script
    // plays the tween. The last test also relies on this when it checks that rejected calls
    // started nothing.
    tween->set_enabled(false);
    PublishCom(name, object, kind);
    return tween;
  }
};

TEST_F(WidgetTweenFacadesTest, EachFacadePublishesItsOwnOperationsUnderItsName) {
  const std::vector<std::string> shared = {"OnFinished", "PlayForward", "PlayReverse", "SetDelay",
                                           "SetFrom",    "SetTime",     "SetTo"};
  // Takes its list by value, adds the shared names and sorts, because the comparison below is
  // between ordered lists. The alpha facade lacks several shared setters, so its list is written
  // out in full, already sorted.
  auto with = [&shared](std::vector<std::string> more) {
    more.insert(more.end(), shared.begin(), shared.end());
    std::sort(more.begin(), more.end());
    return more;
  };
  const struct {
    const char* name;
    std::vector<std::string> methods;
  } facades[] = {
      {"BrumelFramework.TweenAlphaTolua",
       {"OnFinished", "PlayForward", "PlayForwardReset", "PlayReverse", "SetFromAndToAndTime"}},
      {"BrumelFramework.TweenPostionTolua",
       with({"GetAmountPerDelta", "GetDuration", "GetTweenFactor", "PlayForwardReset", "SetIsTimeScale",
             "SetPositionStyle", "SetTweenFactor"})},
      {"BrumelFramework.TweenRotationTolua", with({})},
      {"BrumelFramework.TweenScaleTolua", with({"PlayForwardReset"})},
  };
  const luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  for (const auto& facade : facades) {
    const luabind::ClassDef* cls = registry.Find(facade.name);
    // Stops the test on a missing class, since the next line dereferences the pointer.
    ASSERT_NE(cls, nullptr) << facade.name;
    EXPECT_EQ(registry.MethodNames(*cls), facade.methods) << facade.name;
  }
  EXPECT_EQ(Eval("type(BrumelFramework.TweenPostionTolua.SetFrom)"), "function") << "reachable from Lua";
}

TEST_F(WidgetTweenFacadesTest, AlphaTakesFromToAndTimeAndPlaysFromItsBeginningEitherWay) {
  // One vector carries all three settings: x is from, y is to and z is the duration in seconds.
  Run("A.SetFromAndToAndTime(fade, V(0, 1, 0.5))");
  EXPECT_EQ(fade->from, 0.0f);
  EXPECT_EQ(fade->to, 1.0f);
  EXPECT_EQ(fade->duration, 0.5f);
  EXPECT_EQ(widget->color().a, 1.0f) << "only stored";

  Run("A.OnFinished(fade, function() log('faded') end) A.PlayForwardReset(fade)");
  EXPECT_EQ(widget->color().a, 0.0f) << "reset at once";
  // A quarter second of a half-second tween is factor 0.5, so alpha is halfway between 0 and 1.
  Step(0.25);
  EXPECT_FLOAT_EQ(widget->color().a, 0.5f);
  EXPECT_EQ(widget->color().r, 1.0f);
  EXPECT_EQ(widget->color().g, 0.5f);
  Step(0.25);
  EXPECT_EQ(widget->color().a, 1.0f);
  EXPECT_EQ(Heard(), "faded");

  // Runs back from factor 1 and ends at 0 after half a second. The finish callback stays set after
  // the forward run, so it is heard again at this end.
  Run("A.PlayReverse(fade)");
  Step(0.25);
  EXPECT_FLOAT_EQ(widget->color().a, 0.5f);
  Step(0.25);
  EXPECT_EQ(widget->color().a, 0.0f);
  EXPECT_EQ(Heard(), "faded");

  // After a reverse play the beginning is still `from`, and the whole way is played again.
  Step(0.25);
  // Resetting shows alpha 0.2 at once, and half of the one-second run gives 0.4. The later
  // PlayForward does not rewind: another 0.25 s brings the factor to 0.75, and 0.2 + 0.4 * 0.75 =
  // 0.5.
  Run("A.SetFromAndToAndTime(fade, V(0.2, 0.6, 1)) A.PlayForwardReset(fade)");
  EXPECT_FLOAT_EQ(widget->color().a, 0.2f);
  Step(0.5);
  EXPECT_FLOAT_EQ(widget->color().a, 0.4f);
  EXPECT_EQ(Heard(), "") << "not finished at once";
  Run("A.PlayForward(fade)");
  Step(0.25);
  EXPECT_FLOAT_EQ(widget->color().a, 0.5f) << "on from where it stands";
}

TEST_F(WidgetTweenFacadesTest, OnlyTheLastOnFinishedIsCalledAndNilCallsNothing) {
  int contentCallbacks = 0;
  // Added straight to the component, bypassing the facade, to show that OnFinished clears
  // callbacks it did not set itself.
  slide->onFinished.Add([&contentCallbacks] { ++contentCallbacks; });
  Run("P.SetTime(slide, 0.1) P.OnFinished(slide, function() log('first') end)"
      " P.OnFinished(slide, function() log('second') end) P.PlayForward(slide)");
  Step(0.2);
  EXPECT_EQ(Heard(), "second");
  EXPECT_EQ(contentCallbacks, 0) << "the callbacks set before are gone too";

  // The tween must be seen to stop, or the silence could merely mean that it had not reached its
  // end yet.
  Run("P.OnFinished(slide, nil) P.PlayReverse(slide)");
  Step(0.2);
  EXPECT_FALSE(slide->enabled()) << "finished";
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(contentCallbacks, 0);
}

TEST_F(WidgetTweenFacadesTest, PositionSettersStoreAndTheFactorGoesOnFromWhereItIsSet) {
  // A place off the path from (0, 0, 0) to (10, 0, 0), so a setter that moved the object would be
  // noticed.
  slide->transform()->set_localPosition({7, 7, 7});
  // The amount per delta is the factor gained per second, 1 / 2 = 0.5 for a duration of 2.
  EXPECT_EQ(Try("P.SetFrom(slide, V(0, 0, 0)), P.SetTo(slide, V(10, 0, 0)), P.SetTime(slide, 2), "
                "P.GetDuration(slide), P.GetAmountPerDelta(slide)"),
            "nil,nil,nil,2,0.5");
  // The factor is stored unclamped and read back as 1.5. It is cut to 1 only when the tween next
  // steps.
  EXPECT_EQ(Try("P.SetTweenFactor(slide, 1.5), P.GetTweenFactor(slide)"), "nil,1.5");
  EXPECT_EQ(LocalPosition(slide), Vector3(7, 7, 7)) << "nothing moves until the tween steps";

  Run("P.OnFinished(slide, function() log('arrived') end) P.PlayForward(slide)");
  Step(0.02);
  EXPECT_EQ(LocalPosition(slide), Vector3(10, 0, 0)) << "on past the end: finished, clamped";
  EXPECT_EQ(Heard(), "arrived");
  EXPECT_EQ(Try("P.GetTweenFactor(slide)"), "1");

  // Reversing flips the sign of the amount. From factor 1, one second at -0.5 leaves 0.5, so x is
  // 5; half a second forward then adds 0.25, so x is 7.5.
  Run("P.PlayReverse(slide)");
  EXPECT_EQ(Try("P.GetAmountPerDelta(slide)"), "-0.5");
  Step(1.0);
  ExpectNear(LocalPosition(slide), {5, 0, 0});
  Run("P.PlayForward(slide)");
  Step(0.5);
  ExpectNear(LocalPosition(slide), {7.5f, 0, 0});

  Run("P.SetDelay(slide, 0.5) P.PlayForwardReset(slide)");
  EXPECT_EQ(LocalPosition(slide), Vector3(0, 0, 0));
  Step(0.25);
  EXPECT_EQ(LocalPosition(slide), Vector3(0, 0, 0)) << "waiting out the delay";
  // The step that ends the wait counts in full: 0.75 s * 0.5 gives factor 0.375, so x is 3.75.
  Step(0.75);
  ExpectNear(LocalPosition(slide), {3.75f, 0, 0});
}

TEST_F(WidgetTweenFacadesTest, TimeScaleSwitchAndStyleNumbers) {
  Run("P.SetFrom(slide, V(0, 0, 0)) P.SetTo(slide, V(10, 0, 0)) P.SetTime(slide, 1)");
  engine::Time::set_timeScale(0.0f);
  // The number ends up in ignoreTimeScale: 0 makes the tween follow the scaled clock and 1 makes
  // it ignore the scale. That is why 1 lets it move below while the time scale is still 0.
  Run("P.SetIsTimeScale(slide, 0) P.PlayForwardReset(slide)");
  EXPECT_FALSE(slide->ignoreTimeScale);
  Step(0.5);
  EXPECT_EQ(LocalPosition(slide), Vector3(0, 0, 0)) << "held by time scale 0";
  Run("P.SetIsTimeScale(slide, 1)");
  EXPECT_TRUE(slide->ignoreTimeScale);
  Step(0.5);
  ExpectNear(LocalPosition(slide), {5, 0, 0});
  engine::Time::set_timeScale(1.0f);

  using Style = widgets::UITweener::Style;
  // Expected states after 1.25 s of a one-second tween from x 0 to 10. Loop wraps the factor to
  // 0.25, ping-pong turns back to 0.75, and a tween played once stops at 1.
  const struct {
    int number;
    Style style;
    float xAfterOneAndAQuarter;
    bool playing;
  } styles[] = {
      {1, Style::Loop, 2.5f, true},
      {2, Style::PingPong, 7.5f, true},
      {0, Style::Once, 10.0f, false},
      {7, static_cast<Style>(7), 10.0f, false},  // stored as given, played once
  };
  for (const auto& c : styles) {
    SCOPED_TRACE(c.number);
    // Resetting for each case keeps the factor and direction left by the one before, such as a
    // ping-pong on its way back, out of the result.
    Run("P.SetPositionStyle(slide, " + std::to_string(c.number) + ") P.PlayForwardReset(slide)");
    EXPECT_EQ(slide->style, c.style);
    // The first step stays short of the end and the second crosses it, so the wrap, the turn or
    // the stop happens within one step.
    Step(0.75);
    Step(0.5);
    ExpectNear(LocalPosition(slide), {c.xAfterOneAndAQuarter, 0, 0});
    EXPECT_EQ(slide->enabled(), c.playing);
  }
}

TEST_F(WidgetTweenFacadesTest, RotationAndScaleTweenTheirOwnValues) {
  // The rotation facade has no PlayForwardReset, so this relies on the new tween standing at
  // factor 0.
  Run("R.SetFrom(turn, V(0, 0, 0)) R.SetTo(turn, V(0, 90, 0)) R.SetTime(turn, 1) R.SetDelay(turn, 0)"
      " R.OnFinished(turn, function() log('turned') end) R.PlayForward(turn)");
  Step(0.5);
  ExpectNear(turn->transform()->localEulerAngles(), {0, 45, 0}, 1e-3f);
  Step(0.5);
  ExpectNear(turn->transform()->localEulerAngles(), {0, 90, 0}, 1e-3f);
  EXPECT_EQ(Heard(), "turned");
  Run("R.PlayReverse(turn)");
  Step(1.0);
  ExpectNear(turn->transform()->localEulerAngles(), {0, 0, 0}, 1e-3f);
  EXPECT_EQ(Heard(), "turned");

  Run("S.SetFrom(grow, V(1, 1, 1)) S.SetTo(grow, V(3, 5, 1)) S.SetTime(grow, 0.5) S.SetDelay(grow, 0)"
      " S.OnFinished(grow, function() log('grown') end) S.PlayForwardReset(grow)");
  EXPECT_EQ(grow->transform()->localScale(), Vector3(1, 1, 1));
  Step(0.25);
  ExpectNear(grow->transform()->localScale(), {2, 3, 1});
  // Turned round at the halfway point, the tween needs only 0.25 s to get back to its start.
  // Arriving there counts as finishing, so "grown" is heard although the forward run never reached
  // its end.
  Run("S.PlayReverse(grow)");
  Step(0.25);
  ExpectNear(grow->transform()->localScale(), {1, 1, 1});
  EXPECT_EQ(Heard(), "grown");
  Run("S.PlayForward(grow)");
  Step(0.5);
  EXPECT_EQ(grow->transform()->localScale(), Vector3(3, 5, 1));
}

TEST_F(WidgetTweenFacadesTest, AHandleOfAnotherTweenKindFailsTheCallAndChangesNothing) {
  // Tries each call on a live tween of another kind and on handle 0. Both must give the same
  // error, naming facade, operation and handle. Differences are collected as text, so one run
  // reports all of them.
  Run(R"lua(
  -- facade, operation, call on a handle
  local cases = {
    {'TweenAlphaTolua', 'SetFromAndToAndTime', function(h) return A.SetFromAndToAndTime(h, V(0, 1, 2)) end},
    {'TweenAlphaTolua', 'OnFinished', function(h) return A.OnFinished(h, function() end) end},
    {'TweenAlphaTolua', 'PlayForwardReset', function(h) return A.PlayForwardReset(h) end},
    {'TweenPostionTolua', 'SetFrom', function(h) return P.SetFrom(h, V(1, 2, 3)) end},
    {'TweenPostionTolua', 'SetTweenFactor', function(h) return P.SetTweenFactor(h, 0.5) end},
    {'TweenPostionTolua', 'GetAmountPerDelta', function(h) return P.GetAmountPerDelta(h) end},
    {'TweenPostionTolua', 'SetPositionStyle', function(h) return P.SetPositionStyle(h, 2) end},
    {'TweenPostionTolua', 'SetIsTimeScale', function(h) return P.SetIsTimeScale(h, 0) end},
    {'TweenRotationTolua', 'SetTo', function(h) return R.SetTo(h, V(1, 2, 3)) end},
    {'TweenRotationTolua', 'PlayForward', function(h) return R.PlayForward(h) end},
    {'TweenScaleTolua', 'SetTime', function(h) return S.SetTime(h, 9) end},
    {'TweenScaleTolua', 'PlayReverse', function(h) return S.PlayReverse(h) end},
  }
  -- every tween is a widget tween: a handle of one kind must not drive another
  local others = {TweenAlphaTolua = slide, TweenPostionTolua = fade, TweenRotationTolua = grow,
                  TweenScaleTolua = turn}
  mismatches = {}
  for _, case in ipairs(cases) do
    local facade, operation, call = unpack(case)
    for _, h in ipairs({others[facade], 0}) do
      local got = try(function() return call(h) end)
      local expected = 'fail:' .. facade .. '::' .. operation .. ' error!com is null!com handle=' .. h
      if got ~= expected then mismatches[#mismatches + 1] = got .. ' (expected ' .. expected .. ')' end
    end
  end
  )lua");
  EXPECT_EQ(Eval("table.concat(mismatches, '\\n')"), "");
  // These values would differ if a call had got through. For example, the alpha setter is given
  // slide with V(0, 1, 2), which would leave a duration of 2 instead of 1.
  EXPECT_EQ(slide->from, Vector3::zero);
  EXPECT_EQ(slide->duration, 1.0f);
  EXPECT_EQ(slide->style, widgets::UITweener::Style::Once);
  EXPECT_EQ(fade->to, 1.0f);
  // No rejected play call may have enabled a tween, and SetIsTimeScale with 0 may not have cleared
  // the flag.
  for (const widgets::UITweener* tween : std::vector<const widgets::UITweener*>{fade, slide, turn, grow}) {
    EXPECT_FALSE(tween->enabled());
    EXPECT_TRUE(tween->ignoreTimeScale);
  }
}

}  // namespace
