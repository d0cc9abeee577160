// A content folder built with halcyra-bundle runs in halcyra-host: its Lua main finds the animator of a
// hero through the game-object facade and drives it over frames on the manual clock through the
// animator facade: listeners, waits, parameters, the guarded handles and controllers from the
// resource facade. The test reads what main saw from the host's console.
#include <gtest/gtest.h>

#include <string>

#include "support/game_scenes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The box collider is there for its handle: it names a live component that is not an animator, so
// main can tell how the facade treats a wrong kind of handle apart from how it treats 0. Main
// fetches the animator with 21 and the collider with 13.
const char kHeroTemplate[] = R"({
  "format": "halcyra-template", "version": 1,
  "object": { "name": "Hero", "components": [
    { "type": "engine.Animator", "fields": { "controller": { "$bundle": "roles/hero", "$asset": "hero.controller" } } },
    { "type": "engine.BoxCollider" } ] }
})";

// Every state tells its entry as the event "enter" with its name. Idle steps at 0.3 and 0.8 of each
// second; Show, Combo and Finish chain through the parameter behaviours back to Idle, and Finish
// clears the trigger that starts the chain.
const char kHeroController[] = R"({
  "format": "halcyra-animator-controller", "version": 1,
  "parameters": [
    {"name": "state", "type": "int"}, {"name": "show", "type": "trigger"}, {"name": "aim", "type": "bool"},
    {"name": "combo", "type": "int"}, {"name": "blend", "type": "float"}, {"name": "ready", "type": "bool"},
    {"name": "done", "type": "trigger"}],
  "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "attack", "length": 0.5}],
  "states": [
    {"name": "Idle", "clip": "idle", "behaviours": [
       {"type": "Halcyra.AnimatorTimelineBehaviour", "fields": {"timelineEvents": [
          {"normalizedTime": 0.3, "action": {"eventName": "step", "eventParam": "left"}},
          {"normalizedTime": 0.8, "action": {"eventName": "step", "eventParam": "right"}}]}},
       {"type": "Halcyra.AnimatorStateBehaviour", "fields": {"enterActions": [{"eventName": "enter", "eventParam": "idle"}]}}],
     "transitions": [
       {"to": "Attack", "conditions": [{"parameter": "state", "mode": "equals", "value": 2}]},
       {"to": "Show", "conditions": [{"parameter": "show", "mode": "trigger"}]},
       {"to": "Aim", "conditions": [{"parameter": "aim", "mode": "equals", "value": true}]}]},
    {"name": "Attack", "clip": "attack", "behaviours": [
       {"type": "Halcyra.AnimatorStateBehaviour", "fields": {"enterActions": [{"eventName": "enter", "eventParam": "attack"}]}}],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "state", "mode": "notEquals", "value": 2}]}]},
    {"name": "Aim", "behaviours": [
       {"type": "Halcyra.AnimatorStateBehaviour", "fields": {"enterActions": [{"eventName": "enter", "eventParam": "aim"}]}}],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "aim", "mode": "equals", "value": false}]}]},
    {"name": "Show", "behaviours": [
       {"type": "Halcyra.AnimatorStateBehaviour", "fields": {"enterActions": [{"eventName": "enter", "eventParam": "show"}]}},
       {"type": "Halcyra.AnimatorIntBehaviour", "fields": {"enterSets": [{"name": "combo", "data": 2}]}}],
     "transitions": [{"to": "Combo", "conditions": [{"parameter": "combo", "mode": "equals", "value": 2}]}]},
    {"name": "Combo", "behaviours": [
       {"type": "Halcyra.AnimatorStateBehaviour", "fields": {"enterActions": [{"eventName": "enter", "eventParam": "combo"}]}},
       {"type": "Halcyra.AnimatorFloatBehaviour", "fields": {"enterSets": [{"name": "blend", "data": 0.75}]}},
       {"type": "Halcyra.AnimatorBoolBehaviour", "fields": {"enterSets": [{"name": "ready", "data": true}]}},
       {"type": "Halcyra.AnimatorRandomIntBehaviour", "fields": {"enterSets": [{"name": "combo", "ranNum": [5, 5]}]}}],
     "transitions": [{"to": "Finish", "conditions": [
       {"parameter": "blend", "mode": "greater", "value": 0.5}, {"parameter": "ready", "mode": "equals", "value": true},
       {"parameter": "combo", "mode": "equals", "value": 5}]}]},
    {"name": "Finish", "behaviours": [
       {"type": "Halcyra.AnimatorStateBehaviour", "fields": {"enterActions": [{"eventName": "enter", "eventParam": "finish"}]}},
       {"type": "Halcyra.AnimatorTriggerBehaviour", "fields": {"enterSets": [{"name": "done", "data": true}]}},
       {"type": "Halcyra.AnimatorResetBehaviour", "fields": {"exitResets": ["show"]}}],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "done", "mode": "trigger"}]}]}],
  "defaultState": "Idle"
})";

// Only the clip "idle" is replaced, by one of 2 s; states, transitions and behaviours come from
// hero.controller, which lies in another bundle. The state is still called Idle and still tells
// "idle" on entry, so the last "idle" in main's SetController line shows that the animator started
// again after the swap.
const char kSwordController[] = R"({
  "format": "halcyra-animator-override-controller", "version": 1,
  "controller": {"$bundle": "roles/hero", "$asset": "hero.controller"},
  "overrides": {"idle": {"name": "idle_sword", "length": 2, "loop": true}}
})";

// It has no parameters and names no default state, so its single state is the one the animator
// starts in. The word "calm" appears nowhere in the hero's controller, so hearing it proves that
// the new controller is running. The listener for "enter" was added before the swap, so it must
// survive the change.
const char kCalmController[] = R"({
  "format": "halcyra-animator-controller", "version": 1,
  "states": [{"name": "Calm", "behaviours": [
    {"type": "Halcyra.AnimatorStateBehaviour", "fields": {"enterActions": [{"eventName": "enter", "eventParam": "calm"}]}}]}]
})";

// Frames are 1/40 s, so 40 frames are one cycle of Idle.
const char kMain[] = R"lua(
local G, A, R = BrumelFramework.GameObjectToLua, BrumelFramework.AnimatorToLua, Vesk.ResourceManagerToLua
local function show(name, value) print_log('e2e: ' .. name .. ' = ' .. tostring(value)) end
local function frames(n) for _ = 1, n do Yield(nil) end end
local function try(f)
  local ok, err = pcall(f)
  if ok then return 'ok' end
  return 'fail: ' .. (tostring(err):gsub('^[^:]*:%d+: ', ''))
end

R.LoadGameObjectByAssetBundleName('roles/hero', 'hero.prefab', function(hero)
  StartCoroutine(function()
    local animator = G.GetComponent(hero, 21)
    local collider = G.GetComponent(hero, 13)
    show('animator found', animator ~= 0)
    local heard, entered = {}, {}
    local function note(tag) return function(param) heard[#heard + 1] = tag .. ':' .. tostring(param) end end
    A.ListenEvent(animator, 'enter', function(state) entered[#entered + 1] = state end)
    local first = A.ListenEvent(animator, 'step', note('first'))
    local second = A.ListenEvent(animator, 'step', note('second'))
    show('a listener is', type(first))
    frames(40)
    show('listeners in order', table.concat(heard, ' '))

    heard = {}
    A.UnlistenEvent(animator, 'step', first)
    A.UnlistenEvent(animator, 'step', first)
    A.UnlistenEvent(animator, 'jump', second)
    frames(40)
    show('after unlisten', table.concat(heard, ' '))
    A.UnlistenEvent(animator, 'step', second)

    heard = {}
    A.WaitEvent(animator, 'step', note('wait'))
    frames(40)
    show('a wait fires once', table.concat(heard, ' '))

    heard = {}
    local tries = 0
    A.WaitEvent(animator, 'step', function(param)
      tries = tries + 1
      heard[#heard + 1] = 'try' .. tries .. ':' .. param
      if tries == 1 then error('the first try fails') end
    end)
    frames(40)
    show('a failed wait fires again', table.concat(heard, ' '))

    show('a listener without a function is', type(A.ListenEvent(animator, 'step', nil)))
    A.WaitEvent(animator, 'step', nil)
    frames(40)
    show('entered so far', table.concat(entered, ' '))

    entered = {}
    A.SetState(animator, 2); frames(2)
    A.SetInt(animator, 'state', 0); frames(2)
    A.SetInt(animator, 'state', 2); frames(2)
    A.SetState(animator, 0); frames(2)
    show('SetState and SetInt state', table.concat(entered, ' '))

    entered = {}
    A.SetBool(animator, 'aim', true); frames(2)
    A.SetBool(animator, 'aim', false); frames(2)
    show('SetBool', table.concat(entered, ' '))

    entered = {}
    A.SetTrigger(animator, 'show')
    A.ResetTrigger(animator, 'show')
    frames(2)
    show('ResetTrigger', '[' .. table.concat(entered, ' ') .. ']')
    A.SetTrigger(animator, 'show'); frames(1)
    A.SetTrigger(animator, 'show')
    frames(6)
    show('parameter behaviours', table.concat(entered, ' '))

    show('SetTrigger 0', try(function() A.SetTrigger(0, 'show') end))
    show('ResetTrigger 0', try(function() A.ResetTrigger(0, 'show') end))
    show('SetInt 0', try(function() A.SetInt(0, 'state', 1) end))
    show('SetState 0', try(function() A.SetState(0, 1) end))
    show('SetBool 0', try(function() A.SetBool(0, 'aim', true) end))
    show('SetController 0', try(function() A.SetController(0, nil) end))
    show('ListenEvent 0', A.ListenEvent(0, 'step', print))
    show('WaitEvent 0', try(function() A.WaitEvent(0, 'step', print) end))
    show('UnlistenEvent 0', try(function() A.UnlistenEvent(0, 'step', first) end))
    show('SetTrigger on a collider', try(function() A.SetTrigger(collider, 'show') end))
    show('ListenEvent on a collider', A.ListenEvent(collider, 'step', print))
    show('WaitEvent on a collider', try(function() A.WaitEvent(collider, 'step', print) end))

    entered, heard = {}, {}
    local calm = R.LoadObjectSyncByAssetBundleName('roles/calm', 'calm.controller')
    A.SetController(animator, calm); frames(2)
    A.ListenEvent(animator, 'step', note('heard'))
    A.SetController(animator, nil); frames(40)
    show('steps without a controller', '[' .. table.concat(heard, ' ') .. ']')
    A.SetController(animator, R.LoadObjectSyncByAssetBundleName('roles/hero', 'hero.controller')); frames(2)
    A.SetController(animator, R.LoadObjectSyncByAssetBundleName('roles/swords', 'sword.overridecontroller')); frames(2)
    show('SetController', table.concat(entered, ' '))
    Vesk.GameManager.Singleton():StopGame()
  end)
end, 1)
)lua";

// Main registers its listener for "enter" before Idle is first entered and then waits for five
// full cycles. "entered so far" must still be a single "idle", because looping the clip does not
// enter the state again.
TEST(AnimatorEndToEnd, MainDrivesAnAnimatorThroughTheFacadeOverFrames) {
  TempDir dir;
  dir.Write("src/scenes/Boot.scene", testing_support::BootScene());
  dir.Write("src/bundles/Scenes/Game/Game.scene", testing_support::GameScene());
  dir.Write("src/bundles/Lua/main.lua.bytes", kMain);
  dir.Write("src/bundles/Roles/Hero/hero.prefab", kHeroTemplate);
  dir.Write("src/bundles/Roles/Hero/hero.controller", kHeroController);
  // Calm and Swords get folders of their own and so bundles of their own, roles/calm and
  // roles/swords. Loading the sword controller thus also covers a reference that leads into a
  // different bundle.
  dir.Write("src/bundles/Roles/Calm/calm.controller", kCalmController);
  // Main asks for this file as "sword.overridecontroller", all in lower case, so the load also
  // depends on names being matched without regard to the case used here.
  dir.Write("src/bundles/Roles/Swords/sword.overrideController", kSwordController);
  std::string output;
  // A failed build ends the test here with the builder's output, before the host is started.
  ASSERT_EQ(testing_support::BuildGameContent(dir, output), 0) << output;
  std::string console;
  // No frame rate is passed, so main relies on the host's own 40 frames a second. Idle's steps at
  // 0.3 and 0.8 then fall near frames 12 and 32, and each wait of 40 frames sees both exactly
  // once. A different default would shift all of these windows. The limit of 1000 frames is 25 s
  // of game time.
  ASSERT_EQ(testing_support::RunGameContent(dir, 1000, "", console), 0) << console;

  // Main's try() cuts the position off the front of an error: "main:12: AnimatorToLua::..."
  // becomes "fail: AnimatorToLua::...". The expected texts therefore stay valid when lines move in
  // the script.
  const std::string fails = "fail: AnimatorToLua::";
  // A failed wait stays registered: it throws at "left", fires again at "right" and only then is
  // done. In "parameter behaviours" Show sets combo to 2, Combo sets blend to 0.75, ready to true
  // and combo to 5 from the range 5 to 5, and Finish sets the trigger back to Idle. Main sets
  // "show" again during the chain, and without the reset on leaving Finish, Idle would start the
  // chain a second time. With handle 0 the setters do nothing and ListenEvent gives nil, while
  // WaitEvent and UnlistenEvent raise an error.
  const std::string shown[][2] = {
      {"animator found", "true"},
      {"a listener is", "userdata"},
      {"listeners in order", "first:left second:left first:right second:right"},
      {"after unlisten", "second:left second:right"},
      {"a wait fires once", "wait:left"},
      {"a failed wait fires again", "try1:left try2:right"},
      {"a listener without a function is", "userdata"},
      {"entered so far", "idle"},
      {"SetState and SetInt state", "attack idle attack idle"},
      {"SetBool", "aim idle"},
      {"ResetTrigger", "[]"},
      {"parameter behaviours", "show combo finish idle"},
      {"SetTrigger 0", "ok"},
      {"ResetTrigger 0", "ok"},
      {"SetInt 0", "ok"},
      {"SetState 0", "ok"},
      {"SetBool 0", "ok"},
      {"SetController 0", "ok"},
      {"ListenEvent 0", "nil"},
      {"WaitEvent 0", fails + "WaitEvent error!animator is null!com handle=0"},
      {"UnlistenEvent 0", fails + "UnlistenEvent error!animator is null!com handle=0"},
      {"SetTrigger on a collider", "ok"},
      {"ListenEvent on a collider", "nil"},
      {"steps without a controller", "[]"},
      {"SetController", "calm idle idle"},
  };
  for (const auto& [name, value] : shown) {
    // The line end belongs to the search, so the value must match in full: "idle" would not pass
    // for "idle attack".
    EXPECT_NE(console.find("e2e: " + name + " = " + value + "\n"), std::string::npos)
        << name << " = " << value;
  }
  // Kept out of the table because the message ends with the collider's real handle, a number the
  // test does not know; the search stops right before it.
  EXPECT_NE(console.find("e2e: WaitEvent on a collider = " + fails +
                         "WaitEvent error!animator is null!com handle="),
            std::string::npos);
  // The error thrown on the first try does not reach main, as it is raised inside the listener
  // call, so the console is where it can be seen. The search stops at "main:" to stay independent
  // of the line in the script.
  EXPECT_NE(console.find("[Exception] luabind::LuaError: main:"), std::string::npos)
      << "the failed wait is logged";
  // The failed wait above is logged as an exception, and the guarded calls are caught by pcall in
  // try(), so neither counts here. Listening and waiting with nil for a function must not log an
  // error either.
  EXPECT_EQ(console.find("[Error]"), std::string::npos) << console;
  // Main calls StopGame at its end, so reaching the limit means that its coroutine broke off or
  // hung before that.
  EXPECT_EQ(console.find("stopped after 1000 frames"), std::string::npos) << console;
}

}  // namespace
