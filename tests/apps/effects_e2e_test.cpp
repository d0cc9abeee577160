// End to end: halcyra-host runs content built by halcyra-bundle whose game scene holds an effect
// manager, and "main" drives the effect facades on the manual clock: the get forms against the
// importance filter and loading pools, a run with fade-out and finish functions over an effect whose
// control drives particle systems, an animator, legacy animations and a level filter, recycling and
// getting the same instance again, Halcyra.EffectControl through GetOrAddComponent, and attachers
// moving, hiding and cleaning their effects. The test reads what main saw from the console.
#include <gtest/gtest.h>

#include <string>

#include "support/game_scenes.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Widgets: 3600 is 6 by the map; the intervals 3000-3999 (4) and 3500-4500 (9) overlap.
const char kManagers[] = R"(
  {"type": "Vesk.GameObjectPool",
   "fields": {"defaultPoolStrategy": {"cacheReleaseTime": 0, "cacheMinCount": -1, "poolReleaseTime": -1}}},
  {"type": "Vesk.ResidentObjectManager"},
  {"type": "Vesk.EffectManager", "fields": {"m_FilterLevel": 2, "m_ResPath": "effect/{0}.prefab",
    "m_IndependentWidget": {"_keys": [3600], "_values": [6]},
    "m_IntervalWidget": [{"start": 3000, "end": 3999, "widget": 4}, {"start": 3500, "end": 4500, "widget": 9}]}})";

// Effect 1001 refers to this controller in the bundle "fx/rigs", so loading the effect also
// exercises a reference from one bundle into another.
const char kRigController[] = R"({"format": "halcyra-animator-controller", "version": 1,
  "clips": [{"name": "idle", "length": 1, "loop": true}], "states": [{"name": "Idle", "clip": "idle"}]})";

// Particle systems on the root and on "Sparks", an animator on "Rig", a legacy animation on "Spin" and
// one on the inactive "Hidden", and a level filter over "Mid" and "High".
const char kEffect1001[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Fx1001",
  "components": [
    {"type": "Halcyra.EffectControl", "fields": {"duration": 1, "fadeout": 0.5}},
    {"type": "engine.ParticleSystem"},
    {"type": "Vesk.EffectLevelFilter", "fields": {"middles": [{"$object": 10}], "highs": [{"$object": 11}]}}],
  "children": [
    {"name": "Sparks", "components": [{"type": "engine.ParticleSystem"}]},
    {"name": "Rig", "components": [
      {"type": "engine.Animator", "fields": {"controller": {"$bundle": "fx/rigs", "$asset": "rig.controller"}}}]},
    {"name": "Spin", "components": [{"type": "engine.Animation",
      "fields": {"clips": [{"name": "spin", "length": 1, "loop": true}], "clip": "spin"}}]},
    {"name": "Hidden", "active": false, "components": [{"type": "engine.Animation",
      "fields": {"clips": [{"name": "glow", "length": 1, "loop": true}], "clip": "glow"}}]},
    {"id": 10, "name": "Mid"}, {"id": 11, "name": "High"}]}})";

// The id lies in both widget intervals. With the widget set to 5, CanPlay gives 0 for it, so the
// first interval's 4 counts and not the second's 9. The other ids pass: 3600 has 6 from the map,
// 4200 has 9 from the second interval, and 1001 is in neither table. Together that prints "1101".
const char kEffect3700[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Fx3700",
  "components": [{"type": "Halcyra.EffectControl"}]}})";

// A hero whose attacher keeps effect 1001 on its hand, and a pet with an empty attacher.
const char kHero[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Hero", "layer": 9,
  "components": [{"type": "Vesk.EffectAttacher", "fields": {"m_Data": [
    {"key": "buff", "effectId": 1001, "parent": {"$component": 3}, "visible": true}]}}],
  "children": [{"name": "Body", "children": [{"name": "Hand", "layer": 9, "transform": {"id": 3}}]}]}})";
// Body/Hand has the same path as in the hero, and main expects the effect combined from the hero's
// attacher to arrive under this hand.
const char kPet[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Pet",
  "components": [{"type": "Vesk.EffectAttacher"}],
  "children": [{"name": "Body", "children": [{"name": "Hand", "layer": 4}]}]}})";

// Frames are 1/32 s, so effect times add up exactly.
const char kMain[] = R"lua(
local G, C = BrumelFramework.GameObjectToLua, Vesk.EffectControlToLua
local M, A, R = Vesk.EffectManagerToLua, Vesk.EffectAttacherToLua, Vesk.ResourceManagerToLua
local function show(name, value) print_log('e2e: ' .. name .. ' = ' .. tostring(value)) end
local function frames(n) for _ = 1, n do Yield(nil) end end
local function waitFor(done)
  for _ = 1, 400 do
    if done() then return end
    Yield(nil)
  end
  error('waited too long')
end
local function try(f)
  local ok, err = pcall(f)
  if ok then return 'ok' end
  return 'fail: ' .. (tostring(err):gsub('^[^:]*:%d+: ', ''))
end

StartCoroutine(function()
  M.SetWidget(5)
  show('widget', M.GetWidget() .. ' of ' .. M.GetMaxWidget())
  show('can play', M.CanPlay(1001) .. M.CanPlay(3600) .. M.CanPlay(3700) .. M.CanPlay(4200))

  local filtered, forced, fx
  M.GetEffect(3700, function(h) filtered = h end)
  show('filtered gives', filtered)
  M.ForceGetEffect(3700, function(h) forced = h end)
  M.GetEffectFree(1001, function(h) fx = h end)
  show('loading pools answer at once', tostring(forced) .. ' ' .. tostring(fx))
  waitFor(function() return forced ~= nil and fx ~= nil end)
  show('a forced get loads', G.GetName(forced))
  show('a loading pool answers later', G.GetName(fx))

  local ctl = G.GetComponent(fx, 39)
  local rig, hidden, high = G.Find(fx, 'Rig'), G.Find(fx, 'Hidden'), G.Find(fx, 'High')
  local heard, frame = {}, 0
  C.Reset(ctl)
  C.AddFadeoutEvent(ctl, function() heard[#heard + 1] = 'fade@' .. frame end)
  local dropped = C.AddFinishEvent(ctl, function() heard[#heard + 1] = 'dropped' end)
  C.AddFinishEvent(ctl, function() heard[#heard + 1] = 'finish@' .. frame end)
  C.RemoveFinishEvent(ctl, dropped)
  C.Play(ctl)
  show('times', C.GetDuration(ctl) .. ' + ' .. C.GetFadeout(ctl))
  for i = 1, 60 do
    frame = i
    Yield(nil)
    if i == 8 then show('rig while playing', G.GetActive(rig) .. ' stopped ' .. C.GetIsStopped(ctl)) end
  end
  show('events', table.concat(heard, ' '))
  show('after the run', 'rig ' .. G.GetActive(rig) .. ' hidden ' .. G.GetActive(hidden) .. ' stopped ' .. C.GetIsStopped(ctl))

  M.SetFilterLevel(0)
  local before = G.GetActive(high)
  M.RefreshAllLevelFilters()
  show('level Low', M.GetFilterLevel() .. ': high ' .. before .. ' then ' .. G.GetActive(high))
  M.SetFilterLevel(2)
  M.RefreshAllLevelFilters()

  local obj = G.GetGameObject(fx)
  M.RecycleEffect(fx)
  show('a recycled handle', try(function() C.GetDuration(ctl) end))
  local again
  M.GetEffect(1001, function(h) again = h end)
  show('a loaded pool answers at once', again ~= nil and again ~= 0)
  show('the same instance', rawequal(G.GetGameObject(again), obj))

  local control = G.GetGameObject(again):GetOrAddComponent('Halcyra.EffectControl')
  show('GetOrAddComponent finds the control', control.Duration .. ' ' .. tostring(control.IsStopped))
  local log = {}
  control:Reset()
  control.FadeoutEvent:Add(function() log[#log + 1] = 'fade' end)
  control.FinishEvent:Add(function()
    log[#log + 1] = 'finish'
    control:Reset()
    control:Play()
  end)
  control.PlaybackSpeed = 2
  control:Play()
  frames(30)
  show('Lua events', table.concat(log, ' ') .. ', stopped ' .. tostring(control.IsStopped))
  control:Stop()
  local added = G.GetGameObject(G.New()):GetOrAddComponent('Halcyra.EffectControl')
  show('an added control', added.Duration .. ' ' .. tostring(added.IsStopped))

  local hero, pet
  R.LoadGameObjectByAssetBundleName('roles/hero', 'hero.prefab', function(h) hero = h end, 1)
  R.LoadGameObjectByAssetBundleName('roles/hero', 'pet.prefab', function(h) pet = h end, 1)
  waitFor(function() return hero ~= nil and pet ~= nil end)
  local heroHand, petHand = G.Find(hero, 'Body/Hand'), G.Find(pet, 'Body/Hand')
  waitFor(function() return G.GetChildCount(heroHand) == 1 end)
  show('attached when the attacher starts', G.GetName(G.GetChild(heroHand, 0)))
  local a, p = G.GetComponent(hero, 53), G.GetComponent(pet, 53)
  A.CombineData(p, 'buff', a, 1, 1)
  show('moved', G.GetChildCount(heroHand) .. ' ' .. G.GetChildCount(petHand))
  A.SetVisible(p, 'buff', 0)
  show('hidden', G.GetActive(G.GetChild(petHand, 0)))
  A.CombineData(a, 'copy', p, 0, 0)
  show('copied', G.GetChildCount(heroHand) .. ' shown ' .. G.GetActive(G.GetChild(heroHand, 0)))
  A.CleanData(p, nil)
  show('cleaned', G.GetChildCount(petHand))
  A.CombineData(a, 'copy', a, 0, 1)
  A.CombineData(a, 'copy', 12345, 0, 0)
  A.SetAllVisible(0, 1)
  show('kept', G.GetChildCount(heroHand))
  Vesk.GameManager.Singleton():StopGame()
end)
)lua";

// Nothing is checked while the game runs: main prints each observation as "e2e: name = value", and
// the rows below are compared with the console afterwards. A new check therefore needs both a show
// call in kMain and a row with the same name.
TEST(EffectsEndToEnd, MainDrivesTheEffectFacadesOverFrames) {
  TempDir dir;
  dir.Write("src/scenes/Boot.scene", testing_support::BootScene());
  dir.Write("src/bundles/Scenes/Game/Game.scene", testing_support::GameScene(kManagers));
  dir.Write("src/bundles/Lua/main.lua.bytes", kMain);
  // Folder names become bundle names in lower case, so Fx/Rigs is the "fx/rigs" that kEffect1001
  // names.
  dir.Write("src/bundles/Fx/Rigs/rig.controller", kRigController);
  // The folder itself ends in ".prefab", because m_ResPath "effect/{0}.prefab" turns id 1001 into
  // the bundle name "effect/1001.prefab". The template lies inside that folder under the same
  // name.
  dir.Write("src/bundles/Effect/1001.prefab/1001.prefab", kEffect1001);
  dir.Write("src/bundles/Effect/3700.prefab/3700.prefab", kEffect3700);
  dir.Write("src/bundles/Roles/Hero/hero.prefab", kHero);
  // Shares the hero's folder and thus its bundle, which is why main loads pet.prefab from
  // "roles/hero".
  dir.Write("src/bundles/Roles/Hero/pet.prefab", kPet);
  std::string output;
  ASSERT_EQ(testing_support::BuildGameContent(dir, output), 0) << output;
  std::string console;
  // The limit of 3000 frames leaves room for the script's own timeouts. Its three waitFor calls
  // yield at most 400 times each and the counted frames add 90, 1290 in all, so a wait that never
  // succeeds raises its own error long before the host reaches the limit.
  ASSERT_EQ(testing_support::RunGameContent(dir, 3000, "--fps 32", console), 0) << console;

  // At 32 frames a second, the duration of 1 s ends at frame 32 and the fade-out of 0.5 s adds 16,
  // hence "fade@32 finish@48". At speed 2 the same run takes 24 frames; the finish function starts
  // it again, and the 6 frames left of the 30 are too few for a second fade at 16. So "Lua events"
  // lists one fade and one finish, with the control not stopped. In "level Low" the high object
  // stays active until RefreshAllLevelFilters applies the new level.
  const std::string shown[][2] = {
      {"widget", "5 of 9"},
      {"can play", "1101"},
      {"filtered gives", "0"},
      {"loading pools answer at once", "nil nil"},
      {"a forced get loads", "Fx3700"},
      {"a loading pool answers later", "Fx1001"},
      {"times", "1 + 0.5"},
      {"rig while playing", "1 stopped 0"},
      {"events", "fade@32 finish@48"},
      {"after the run", "rig 0 hidden 0 stopped 1"},
      {"level Low", "0: high 1 then 0"},
      {"a recycled handle", "fail: EffectControlToLua::GetDuration error!com is null!com handle="},
      {"a loaded pool answers at once", "true"},
      {"the same instance", "true"},
      {"GetOrAddComponent finds the control", "1 true"},
      {"Lua events", "fade finish, stopped false"},
      {"an added control", "5 true"},
      {"attached when the attacher starts", "Fx1001"},
      {"moved", "0 1"},
      {"hidden", "0"},
      {"copied", "1 shown 0"},
      {"cleaned", "0"},
      {"kept", "1"},
  };
  for (const auto& [name, value] : shown) {
    // A row matches when the printed text begins with its value. The recycled handle's row relies
    // on this and ends before the handle number, which the test does not know. EXPECT lets the
    // loop go on, so one run reports all rows that fail.
    EXPECT_NE(console.find("e2e: " + name + " = " + value), std::string::npos) << name << " = " << value;
  }
  // Comes from combining the hero's attacher with itself. The "kept" row shows that the refused
  // call left the effect on the hand.
  EXPECT_NE(console.find("EffectAttacher::CombineData error!cannot transfer from itself!key=copy"),
            std::string::npos);
  // 12345 is no handle that main was given, so the data source cannot be found. This call, too,
  // must leave the hero's effect in place.
  EXPECT_NE(console.find("EffectAttacherToLua::CombineData error!data source is null!com handle=12345"),
            std::string::npos);
  size_t errors = 0;
  for (size_t at = console.find("[Error]"); at != std::string::npos; at = console.find("[Error]", at + 1))
    ++errors;
  // Exactly the two refused CombineData calls may log an error. SetAllVisible with handle 0 must
  // therefore stay silent, and so must the filtered GetEffect, which just answers 0. The call on
  // the recycled handle raises a Lua error, but pcall catches it and main prints it as an ordinary
  // line.
  EXPECT_EQ(errors, 2u) << console;
  // Exceptions are logged under a tag of their own, which the count above would miss.
  EXPECT_EQ(console.find("[Exception]"), std::string::npos) << console;
  // Without this message the run ended before the frame limit, so StopGame at the end of main was
  // what stopped it. The exit code alone would leave that open.
  EXPECT_EQ(console.find("stopped after 3000 frames"), std::string::npos) << console;
}

}  // namespace
