// The effect classes from LuaJIT: Halcyra.EffectControl with exactly its members and its events as
// Add/Remove objects, Vesk.EffectControlToLua by component handle with its handler objects and its
// errors, and what the manager and attacher facades do without their objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_manager_fixture.h"
#include "render/effect_attacher.h"
#include "render/effect_control.h"

namespace {

using luabind::ClassRegistry;

// try(f) gives f's results as text, or "fail:" with the error text without its location.
constexpr const char* kPrelude = R"lua(
G = BrumelFramework.GameObjectToLua
C = Vesk.EffectControlToLua
M = Vesk.EffectManagerToLua
A = Vesk.EffectAttacherToLua
function try(f)
  local ok, result = pcall(f)
  if not ok then return 'fail:' .. (tostring(result):gsub('^[^:]*:%d+: ', '')) end
  return tostring(result)
end
heard = ''
function hear(tag) return function() heard = heard .. tag end end
)lua";

// Every test starts with the same control reachable in two ways: "control" is the bound object
// with properties and event objects, and "handle" is the number that the facade functions take.
class EffectLuaTest : public luabridge_testing::LuaManagerTest {
 protected:
  void SetUp() override {
    // The base class comes first because Run and Publish need its Lua state. The control is added
    // before the handle is asked for, so that there is a component to find.
    LuaManagerTest::SetUp();
    Run(kPrelude);
    Publish("effect", engine::GameObject::Create("Effect"));
    Run("control = G.GetGameObject(effect):GetOrAddComponent('Halcyra.EffectControl')");
    Run("handle = G.GetComponent(effect, 39)");
  }
  Halcyra::EffectControl* Control() const {
    return engine::GameObject::Find("Effect")->GetComponent<Halcyra::EffectControl>();
  }
  // The statements become the body of a function, so a value comes back only through "return";
  // without one the result is "nil". A raised error comes back as "fail:" and its text.
  std::string Try(const std::string& statements) {
    return testing_support::EvalToString(*manager->lua(), "try(function() " + statements + " end)");
  }
};

TEST_F(EffectLuaTest, TheClassShowsExactlyItsPublicMembers) {
  const luabind::ClassDef* control = ClassRegistry::Instance().Find("Halcyra.EffectControl");
  ASSERT_NE(control, nullptr);
  // The whole list is compared, in alphabetical order, so a member added to or removed from the
  // binding must be changed here too. The handler class has no members at all: a script can only
  // keep such an object and pass it back.
  EXPECT_EQ(
      ClassRegistry::Instance().MemberNames(*control),
      (std::vector<std::string>{"Duration", "Fadeout", "FadeoutEvent", "FinishEvent", "IsLooping", "IsPaused",
                                "IsStopped", "Pause", "Play", "PlaybackSpeed", "Reset", "Resume", "Stop"}));
  const luabind::ClassDef* handler = ClassRegistry::Instance().Find("Vesk.EffectControlToLua.Handler");
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(ClassRegistry::Instance().MemberNames(*handler).empty());
}

TEST_F(EffectLuaTest, ScriptsPlayTheControlAndListenThroughItsEventObjects) {
  Run(R"(
    control.IsLooping = true
    looping = control.IsLooping
    control.IsLooping = false
    control.PlaybackSpeed = 2
    control.FadeoutEvent:Add(hear('F'))
    local twice = hear('2')
    control.FinishEvent:Add(twice)
    control.FinishEvent:Add(hear('X'))
    removed = tostring(control.FinishEvent:Remove(twice)) .. tostring(control.FinishEvent:Remove(twice))
    control:Reset()
    control:Play()
  )");
  EXPECT_EQ(Eval("looping"), "true");
  // The second Remove finds nothing left to remove and says so with false; "2" is accordingly
  // missing from what is heard below.
  EXPECT_EQ(Eval("removed"), "truefalse");
  EXPECT_EQ(Eval("control.Duration .. ' ' .. control.Fadeout .. ' ' .. control.PlaybackSpeed"), "5 1 2");
  EXPECT_EQ(Try("control.Duration = 1"), "fail:property Halcyra.EffectControl.Duration is read-only");
  // At speed 2 this frame reaches 5, the duration, so only the fade-out is raised. The next 0.5 s
  // adds 1 and reaches 5 + 1 = 6, where the effect finishes.
  Step(2.5);
  EXPECT_EQ(Eval("heard"), "F");
  EXPECT_EQ(Eval("tostring(control.IsStopped) .. tostring(control.IsPaused)"), "falsefalse");
  Step(0.5);
  EXPECT_EQ(Eval("heard"), "FX");
  EXPECT_EQ(Eval("control.IsStopped"), "true");
  Run("control:Play() control:Pause()");
  EXPECT_EQ(Eval("control.IsPaused"), "false") << "pending, not playing";
}

TEST_F(EffectLuaTest, TheFacadeDrivesTheControlByHandleAndHandsOutRemovableHandlers) {
  Run(R"(
    C.SetIsLooping(handle, 1)
    looping = C.GetIsLooping(handle)
    C.SetIsLooping(handle, 0)
    C.SetPlaybackSpeed(handle, 0.5)
    fade = C.AddFadeoutEvent(handle, hear('F'))
    dropped = C.AddFinishEvent(handle, hear('D'))
    finish = C.AddFinishEvent(handle, hear('X'))
    C.RemoveFinishEvent(handle, dropped)
    C.RemoveFinishEvent(handle, dropped)
    C.RemoveFinishEvent(handle, nil)
    C.RemoveFadeoutEvent(handle, finish)
    C.Reset(handle)
    C.Play(handle)
  )");
  EXPECT_EQ(Eval("looping"), "1");
  EXPECT_EQ(Eval("type(fade)"), "userdata");
  EXPECT_EQ(Eval("C.GetDuration(handle) .. ' ' .. C.GetFadeout(handle) .. ' ' .. C.GetPlaybackSpeed(handle)"),
            "5 1 0.5");
  // At speed 0.5 this frame brings the time to 2.5, so the effect is playing and can be paused.
  // After Resume another 5 s reaches 5 and raises the fade-out, and the last 2 s reaches 6 and
  // raises the finish. "D" is never heard because its handler was removed; removing it again or
  // passing nil raises no error.
  Step(5);
  Run("C.Pause(handle)");
  // The facade returns flags as the numbers 1 and 0, so "10" reads as paused and not stopped.
  EXPECT_EQ(Eval("C.GetIsPaused(handle) .. C.GetIsStopped(handle)"), "10");
  Run("C.Resume(handle)");
  Step(5);
  EXPECT_EQ(Eval("heard"), "F") << "a handler removed from the other event stays subscribed";
  Step(2);
  EXPECT_EQ(Eval("heard"), "FX");
  EXPECT_EQ(Eval("C.GetIsStopped(handle)"), "1");
  Run("C.Play(handle) C.Stop(handle)");
  EXPECT_TRUE(Control()->IsStopped());
}

TEST_F(EffectLuaTest, AHandleThatNamesNoControlFailsEveryOperationButTheSimulationOnes) {
  Publish("other", engine::GameObject::Create("Other"));
  // This handle belongs to a live component that is not an effect control, so the loop covers a
  // wrong kind of component as well as the handle 0.
  Run("collider = G.AddComponnent(other, 13)");
  // Each operation with the arguments that follow the handle.
  const char* const kFailing[][2] = {{"GetDuration", ""},
                                     {"GetFadeout", ""},
                                     {"GetIsLooping", ""},
                                     {"SetIsLooping", ", 1"},
                                     {"GetIsPaused", ""},
                                     {"GetIsStopped", ""},
                                     {"GetPlaybackSpeed", ""},
                                     {"SetPlaybackSpeed", ", 1"},
                                     {"Play", ""},
                                     {"Pause", ""},
                                     {"Resume", ""},
                                     {"Reset", ""},
                                     {"Stop", ""},
                                     {"AddFadeoutEvent", ", print"},
                                     {"AddFinishEvent", ", print"},
                                     {"RemoveFadeoutEvent", ", nil"},
                                     {"RemoveFinishEvent", ", nil"}};
  for (const auto& [operation, arguments] : kFailing) {
    SCOPED_TRACE(operation);
    const std::string name(operation);
    EXPECT_EQ(Try("C." + name + "(0" + arguments + ")"),
              "fail:EffectControlToLua::" + name + " error!com is null!com handle=0");
    // Only a part of the message is compared here, because the full text also contains the
    // handle's number.
    EXPECT_NE(Try("C." + name + "(collider" + arguments + ")").find("error!com is null"), std::string::npos);
  }
  // Try stops at the first error and would then return its text, so "ok" shows that none of the
  // five calls raised one, whatever their handle named.
  EXPECT_EQ(Try("C.EstimateDuration(0) C.SimulateInit(collider) C.SimulateStart(handle) C.Simulate(0, 1) "
                "C.SimulateDelta(0, 1, 0.1) return 'ok'"),
            "ok");
}

TEST_F(EffectLuaTest, TheManagerFacadeFailsWithoutAManager) {
  const char* const kOperations[] = {"GetEffect(1, print)",
                                     "GetEffectFree(1, print)",
                                     "ForceGetEffect(1, print)",
                                     "ForceGetEffectFree(1, print)",
                                     "CanPlay(1)",
                                     "SetFilterLevel(1)",
                                     "GetFilterLevel()",
                                     "RefreshAllLevelFilters()",
                                     "SetWidget(1)",
                                     "GetWidget()",
                                     "GetMaxWidget()",
                                     "RecycleEffect(effect)"};
  for (const std::string operation : kOperations) {
    SCOPED_TRACE(operation);
    // The name is cut off at the parenthesis, so "CanPlay(1)" becomes "CanPlay"; each function has
    // to report its own name in its error.
    const std::string name = operation.substr(0, operation.find('('));
    EXPECT_EQ(Try("M." + operation), "fail:EffectManagerToLua::" + name + " error!no EffectManager");
  }
}

TEST_F(EffectLuaTest, TheAttacherFacadeIgnoresHandlesThatNameNoAttacherAndReportsAMissingSource) {
  auto* attacher = engine::GameObject::Find("Effect")->AddComponent<Vesk::EffectAttacher>();
  // The test keeps its own share of the slot, so it can still read the slot's visibility after the
  // attacher was changed through Lua.
  auto slot = std::make_shared<Vesk::EffectAttacher::Data>();
  slot->key = "buff";
  attacher->m_Data = {slot};
  Run("attacher = G.GetComponent(effect, 53)");
  EXPECT_EQ(
      Try("A.CombineData(handle, 'buff', attacher, 0, 0) A.CleanData(0, nil) A.SetAllVisible(handle, 0) "
          "A.SetVisible(0, 'buff', 0) return 'ok'"),
      "ok");
  // This has to be checked before the next call, which logs an error on purpose into the same
  // capture.
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
  // Here the target is a real attacher and only the source is not. That is logged and not raised,
  // so the script goes on to return "ok", and the attacher's own slot stays.
  EXPECT_EQ(Try("A.CombineData(attacher, 'buff', handle, 0, 1) return 'ok'"), "ok");
  EXPECT_EQ(capture->messages(engine::LogType::Error),
            std::vector<std::string>{
                "EffectAttacherToLua::CombineData error!data source is null!com handle=" + Eval("handle")});
  EXPECT_EQ(attacher->m_Data.size(), 1u) << "nothing was cleaned";
  Run("A.SetVisible(attacher, 'buff', 0)");
  EXPECT_FALSE(slot->visible);
  Run("A.CleanData(attacher, nil)");
  EXPECT_TRUE(attacher->m_Data.empty());
}

}  // namespace
