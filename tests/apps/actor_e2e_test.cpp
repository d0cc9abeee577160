// End to end: halcyra-host runs content built by halcyra-bundle on the manual clock: heroes whose
// animator states raise the events their actor's triggers listen to, pooled effect, projectile and
// hurt-effect templates, a weapon and a charm carrying ActorObjectData, a sound item, a scene camera
// and bodies with RoleCombine. "main" drives every Vesk.ActorObjectToLua function and the role-combine
// facade, and reports what it sees (children, positions, frame counts of game time) on the console.
#include <gtest/gtest.h>

#include <string>

#include "support/game_scenes.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Main measures the pool by walking the children of "Stage" by name, so the pool, the resident
// manager and the camera delegate share that object, which main gets from the delegate's GetObj.
// The camera is its child because main looks up "Main Camera" below it and reads its local
// position to see the shake; $component 5 ties m_Cam to the component with id 5. Effect 3003 is
// the one id in m_IndependentWidget, and main expects it hidden until the actor ignores the
// filter. m_ResPath turns 1005 into effect/1005.prefab, a bundle the test writes.
const char kGameScene[] = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "GameManager", "components": [
    {"type": "Vesk.GameManager"}, {"type": "Vesk.ResourceManager"},
    {"type": "Vesk.LuaManager", "fields": {"luaBundlePrefix": "lua", "assetNamePrefix": ""}},
    {"type": "Vesk.EffectManager", "fields": {"m_FilterLevel": 2, "m_ResPath": "effect/{0}.prefab",
      "m_IndependentWidget": {"_keys": [3003], "_values": [2]}}},
    {"type": "Vesk.AudioManager"}, {"type": "engine.AudioListener"}]},
  {"name": "Stage", "components": [
    {"type": "Vesk.GameObjectPool",
     "fields": {"defaultPoolStrategy": {"cacheReleaseTime": 0, "cacheMinCount": -1, "poolReleaseTime": -1}}},
    {"type": "Vesk.ResidentObjectManager"},
    {"type": "Vesk.SceneCameraDelegate", "fields": {"m_Cam": {"$component": 5}}}],
   "children": [{"name": "Main Camera", "tag": "MainCamera", "components": [{"id": 5, "type": "engine.Camera"}]}]}]})";

// Idle loops a second and ticks at 0.3; each other state raises its events on entry and goes back to
// Idle when "state" is 0 again.
std::string Controller() {
  // Every piece added here starts with a comma, since the text is placed right behind Idle's
  // closing brace in the states array.
  std::string states;
  struct Raising {
    // Used both as the state's name and as the target of Idle's transition, so the two stay equal.
    const char* name;
    // The value of the parameter "state" that leads from Idle into this state; main passes it to
    // ChangeAction. 0 is not free for a row, because it is the condition for going back to Idle.
    int state;
    // The inside of the enterActions array without its brackets, so one row can raise several
    // events in the order written.
    const char* events;
  };
  // Hit and Other raise the same event with p1 and p2, and the hero's effect asks for p1, so only
  // Hit may attach one. Late raises "hit" with p3 first: that matches no effect but does match the
  // halt, which names no parameter, so for the main role the 0.5 s delay of "late" runs under a
  // hit-stop. Four is a decoy: ChangeAction 4 must reach Show through its trigger, and if the
  // value 4 went into "state" instead, main would hear "four". There is no row for 5, which main
  // expects to lead to Special.
  const Raising raising[] = {
      {"Hit", 1, R"({"eventName": "hit", "eventParam": "p1"})"},
      {"Cast", 2,
       R"({"eventName": "cast", "eventParam": "fire"}, {"eventName": "cast", "eventParam": "fire2"})"},
      {"Dash", 3, R"({"eventName": "dash"})"},
      {"Four", 4, R"({"eventName": "enter", "eventParam": "four"})"},
      {"Late", 6, R"({"eventName": "hit", "eventParam": "p3"}, {"eventName": "late"})"},
      {"Other", 7, R"({"eventName": "hit", "eventParam": "p2"})"},
      {"Step", 8, R"({"eventName": "step"})"},
      {"Glow", 9, R"({"eventName": "glow"})"},
      {"Clang", 10, R"({"eventName": "clang"})"},
  };
  // The trigger transitions open the list without a comma in front, which lets the loop below
  // begin each addition with one.
  std::string idleTransitions = R"({"to": "Show", "conditions": [{"parameter": "show", "mode": "trigger"}]},
    {"to": "Special", "conditions": [{"parameter": "idle_sp1", "mode": "trigger"}]})";
  // Each row yields two pieces that depend on each other: a transition out of Idle and the state
  // it leads to. A new row therefore needs no other change here, as long as its number is not used
  // by another row.
  for (const Raising& r : raising) {
    // For the row Hit this adds a transition to "Hit" on the condition that "state" equals 1.
    idleTransitions += R"(, {"to": ")" + std::string(r.name) +
                       R"(", "conditions": [{"parameter": "state", "mode": "equals", "value": )" +
                       std::to_string(r.state) + "}]}";
    // The way back opens only when "state" equals 0, so the actor stays in the state, and its
    // events are not raised again, until main calls ChangeAction with 0. Main's raise() does just
    // that: set the number, wait a frame, set 0, wait a frame. Without the second step the next
    // raise() would not start from Idle.
    states += R"(, {"name": ")" + std::string(r.name) +
              R"(", "behaviours": [{"type": "Halcyra.AnimatorStateBehaviour",
      "fields": {"enterActions": [)" +
              r.events + R"(]}}], "transitions": [{"to": "Idle", "conditions": [
      {"parameter": "state", "mode": "equals", "value": 0}]}]})";
  }
  // These two are entered by trigger and tell their own name as the parameter of "enter". Main
  // lists what it hears for ChangeAction 0, 4 and 5 and expects "Show Special": nothing for 0,
  // then one entry for each of the others.
  for (const char* shown : {"Show", "Special"}) {
    states += R"(, {"name": ")" + std::string(shown) +
              R"(", "behaviours": [{"type": "Halcyra.AnimatorStateBehaviour",
      "fields": {"enterActions": [{"eventName": "enter", "eventParam": ")" +
              std::string(shown) + R"("}]}}],
      "transitions": [{"to": "Idle", "conditions": [{"parameter": "state", "mode": "equals", "value": 0}]}]})";
  }
  // The tick lies at 0.3 of a clip of 1 s, about 9.6 frames at 32 frames a second. The overrides
  // in the charm and in the early actor move it to 0.6, about 19.2 frames. Main asks for a gap of
  // at least 8 frames between an actor with an override and one without, which leaves room for
  // rounding to whole frames. The other states have no clip, so their length plays no part in the
  // frame counts.
  return R"({"format": "halcyra-animator-controller", "version": 1,
  "parameters": [{"name": "state", "type": "int"}, {"name": "show", "type": "trigger"},
                 {"name": "idle_sp1", "type": "trigger"}],
  "clips": [{"name": "idle", "length": 1, "loop": true}],
  "states": [{"name": "Idle", "clip": "idle", "behaviours": [{"type": "Halcyra.AnimatorTimelineBehaviour",
      "fields": {"timelineEvents": [{"normalizedTime": 0.3, "action": {"eventName": "tick", "eventParam": "a"}}]}}],
    "transitions": [)" +
         idleTransitions + "]}" + states + R"(], "defaultState": "Idle"})";
}

std::string Asset(int id) {
  return R"({"bundleName": "effect/)" + std::to_string(id) + R"(.prefab", "assetName": ")" +
         std::to_string(id) + R"("})";
}

// The object is named "Fx" and the id because main's count() finds pooled copies by that prefix.
// The text in "more" lands directly behind the first component, so it must begin with a comma;
// left empty, the list holds EffectControl alone.
std::string Effect(int id, const std::string& more = "") {
  // A duration of 0.5 s without fade-out is 16 frames, which is why main waits 20 frames before it
  // expects an effect back in the pool. A longer duration here would upset those counts.
  return R"({"format": "halcyra-template", "version": 1, "object": {"name": "Fx)" + std::to_string(id) +
         R"(", "components": [{"type": "Halcyra.EffectControl", "fields": {"duration": 0.5, "fadeout": 0}})" +
         more + R"(], "children": [{"name": "Glow"}]}})";
}

// The template is tuned to the numbers main checks. The dash covers 8 units a second and stops 1
// short, so a target 5 away leaves the hero at 4 after 0.5 s, or 16 frames, well within the 24
// main waits. A target 0.5 away is already inside the stop distance, so the hero stays at 0 and
// the end function is not called again.
std::string Hero() {
  // Most effects hang on "Hand", so main can count that child's children to see whether one
  // appeared. The two cast entries have effectType 1 and are handed to main's flyer listener, one
  // for each parameter. The halt and the shake name no parameter and so answer every "hit".
  // topPoint and centerPoint point at the transforms with ids 2 and 3, the children Top and
  // Center, whose names main reads back. Only "slash" has a hurt effect here, which leaves "stab"
  // to the weapon and "kick" to the default.
  return R"({"format": "halcyra-template", "version": 1, "object": {"name": "Hero", "layer": 9,
  "components": [
    {"type": "engine.Animator", "fields": {"controller": {"$bundle": "roles/hero", "$asset": "hero.controller"}}},
    {"type": "ActorObject", "fields": {"radius": 0.75, "topPoint": {"$component": 2}, "centerPoint": {"$component": 3},
      "effects": [
        {"eventName": "hit", "eventParam": "p1", "effectId": 1001, "assetId": )" +
         Asset(1001) + R"(,
         "referenceNodePath": "Hand", "layer": -1},
        {"eventName": "late", "delay": 0.5, "effectId": 1001, "assetId": )" +
         Asset(1001) + R"(, "referenceNodePath": "Hand"},
        {"eventName": "cast", "eventParam": "fire", "effectType": 1, "effectId": 2001, "assetId": )" +
         Asset(2001) + R"(,
         "referenceNodePath": "Hand"},
        {"eventName": "cast", "eventParam": "fire2", "effectType": 1, "effectId": 2002, "assetId": )" +
         Asset(2002) + R"(},
        {"eventName": "glow", "effectId": 3003, "assetId": )" +
         Asset(3003) + R"(, "referenceNodePath": "Hand"}],
      "halts": [{"eventName": "hit", "haltTime": 0.2, "slowDown": 0.05}],
      "cameraShakes": [{"eventName": "hit", "duration": 0.25, "intensity": 0.5}],
      "sounds": [{"eventName": "step", "assetId": {"bundleName": "sounds/hit.asset", "assetName": "hit"}}],
      "footsteps": [{"eventName": "step"}],
      "moves": [{"eventName": "dash", "moveType": 1, "toTargetSpeed": 8, "stopDis": 1}],
      "hurtEffects": [{"SkillAction": "slash", "AssetId": )" +
         Asset(1002) + R"(, "EffectId": 1002}]}}],
  "children": [{"name": "Hand"}, {"name": "Top", "transform": {"id": 2}}, {"name": "Center", "transform": {"id": 3}}]}})";
}

// Its clang attaches 1001 to the hand and halts the main role; its stab hurt is 1004.
std::string Weapon() {
  // The hero has a state that raises "clang" but no entry of its own for it, so an effect or halt
  // on that event must come from combined weapon data. The same holds for "stab". When a second
  // weapon is combined under the same key, main expects the first one's running effect to leave
  // the hand and its halt to end.
  return R"({"format": "halcyra-template", "version": 1, "object": {"name": "Weapon",
  "components": [{"type": "ActorObjectData", "fields": {
    "effects": [{"eventName": "clang", "effectId": 1001, "assetId": )" +
         Asset(1001) + R"(, "referenceNodePath": "Hand"}],
    "halts": [{"eventName": "clang", "haltTime": 0.2, "slowDown": 0.05}],
    "hurtEffects": [{"SkillAction": "stab", "AssetId": )" +
         Asset(1004) + R"(, "EffectId": 1004}]}}]}})";
}

// Names the same event and parameter as Idle's tick. It is combined with one hero only, while
// another hero on the same controller serves as the control: that one must keep 0.3, which shows
// the override does not leak into the shared controller.
const char kCharm[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Charm",
  "components": [{"type": "ActorObjectData", "fields": {
    "timelineEventOverride": [{"EventName": "tick", "EventParam": "a", "NormalizedTime": 0.6}]}}]}})";

// Initialises at wake, before its animator has woken, with a time of its own for the tick.
const char kEarly[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Early",
  "components": [
    {"type": "ActorObject", "fields": {"autoInit": true,
      "timelineEventOverride": [{"EventName": "tick", "EventParam": "a", "NormalizedTime": 0.6}]}},
    {"type": "engine.Animator", "fields": {"controller": {"$bundle": "roles/hero", "$asset": "hero.controller"}}}]}})";

// The body starts with two children, WingRoot and Bip, and that is the base for main's counts: 3
// means a bound weapon has been added next to them. The wing entry has type 0 and the weapon entry
// type 1, with their roots tied to the ids 1 and 2. Two wings under WingRoot are expected after
// the second ChangeWing, the new one moved from 3, 3, 3 to the root's origin.
const char kBody[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Body",
  "components": [{"type": "RoleCombine", "fields": {"combineObjs": [
    {"key": "wing", "root": {"$object": 1}, "type": 0}, {"key": "weapon", "root": {"$object": 2}, "type": 1}]}}],
  "children": [{"id": 1, "name": "WingRoot"},
               {"id": 2, "name": "Bip", "children": [{"name": "Spine", "children": [{"name": "Hand"}]}]}]}})";
// The mesh is skinned to Tip and Hand, in that order, with SwordRoot as root bone. Of these three
// names only Hand also exists in the body's skeleton, so binding this weapon covers both a bone
// with a counterpart and bones without one.
const char kSword[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Sword",
  "children": [
    {"name": "SwordRoot", "transform": {"id": 1}, "children": [{"name": "Hand", "transform": {"id": 2},
      "children": [{"name": "Tip", "transform": {"id": 3}}]}]},
    {"name": "mesh", "components": [{"type": "engine.SkinnedMeshRenderer",
      "fields": {"rootBone": {"$component": 1}, "bones": [{"$component": 3}, {"$component": 2}]}}]}]}})";
// A wing needs no component here, since main checks only its parent and its local position.
const char kWing[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Wing"}})";
// A RoleCombine without any entries: main calls Clear on it, and the run must still end without an
// error.
const char kBare[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Bare",
  "components": [{"type": "RoleCombine"}]}})";

// Frames are 1/32 s.
const char kMain[] = R"lua(
local G, C, Ani = BrumelFramework.GameObjectToLua, Vesk.ActorObjectToLua, BrumelFramework.AnimatorToLua
local RC, R, M = BrumelFramework.RoleCombineToLua, Vesk.ResourceManagerToLua, Vesk.EffectManagerToLua
local SD, MB = Vesk.SceneCameraDelegateToLua, BrumelFramework.MonoBehaviourToLua
local reports = {}
function logError(text) reports[#reports + 1] = text end
local function show(name, value) print_log('e2e: ' .. name .. ' = ' .. tostring(value)) end
local function frames(n) for _ = 1, n do Yield(nil) end end
local function waitFor(done, limit)
  for i = 0, limit or 400 do
    if done() then return i end
    Yield(nil)
  end
  return -1
end
local function load(name)
  local h
  R.LoadGameObjectByAssetBundleName('roles/hero', name, function(x) h = x end, 1)
  waitFor(function() return h ~= nil end)
  return h
end
local stage = SD.GetObj()
-- Instances under the pool and resident root whose name starts with the prefix, active or idle.
local function count(prefix, active)
  local n = 0
  for i = 0, G.GetChildCount(stage) - 1 do
    local c = G.GetChild(stage, i)
    if G.GetActive(c) == active and string.sub(G.GetName(c), 1, #prefix) == prefix then n = n + 1 end
  end
  return n
end
local function raise(actor, state)
  C.ChangeAction(actor, state)
  frames(1)
  C.ChangeAction(actor, 0)
  frames(1)
end
-- Frames that 0.2 s of game time takes from now on.
local function gameFrames()
  local done = false
  StartCoroutine(function()
    Yield(WaitForSeconds(0.2))
    done = true
  end)
  return waitFor(function() return done end)
end

StartCoroutine(function()
  M.SetWidget(5)
  M.GetEffect(1005, function(h) M.RecycleEffect(h) end)
  local hero, other, weapon = load('hero.prefab'), load('hero.prefab'), load('weapon.prefab')
  local a, b = G.GetComponent(hero, 24), G.GetComponent(other, 24)
  show('GetCom', tostring(C.GetCom(a) ~= nil) .. ' ' .. tostring(C.GetCom(12345)))
  local audio = Vesk.AudioManager.Singleton()
  audio:SetEffectFlag(false)
  C.SetEffectShowEnable(b, 0)
  C.Init(a)
  C.Init(b)
  C.Init(a)
  frames(10)
  local hand = G.Find(hero, 'Hand')

  local filter = {}
  for _, state in ipairs({1, 7}) do
    local before = G.GetChildCount(hand)
    raise(a, state)
    filter[#filter + 1] = G.GetChildCount(hand) - before
  end
  show('parameter filter p1 p2', table.concat(filter, ' '))
  frames(20)
  show('back in the pool', count('Fx1001', 0) .. ' ' .. G.GetChildCount(hand))
  raise(a, 1)
  show('a warm pool makes no copy', count('Fx1001', 0) .. ' ' .. G.GetChildCount(hand))
  frames(20)

  local function delayFrames(actor, actorHand)
    local before = G.GetChildCount(actorHand)
    C.ChangeAction(actor, 6)
    local n = waitFor(function() return G.GetChildCount(actorHand) > before end, 60)
    C.ChangeAction(actor, 0)
    frames(20)
    return n
  end
  local plain = delayFrames(a, hand)
  C.SetMainRole(a, 1)
  local halted = delayFrames(a, hand)
  show('delay 0.5 s', tostring(plain >= 15 and plain <= 17) .. ' longer under a hit-stop ' .. tostring(halted > plain + 1))
  local lone = load('hero.prefab')
  local e = G.GetComponent(lone, 24)
  C.Init(e)
  C.ChangeAction(e, 6)
  frames(1)
  MB.DestroyCom(G.GetComponent(lone, 21))
  frames(30)
  show('animator destroyed meanwhile', G.GetChildCount(G.Find(lone, 'Hand')))

  local base = gameFrames()
  C.ChangeAction(a, 1)
  frames(1)
  local slowed = gameFrames()
  C.ChangeAction(a, 0)
  frames(5)
  local third = load('hero.prefab')
  local c = G.GetComponent(third, 24)
  C.Init(c)
  C.ChangeAction(c, 1)
  frames(1)
  local onOther = gameFrames()
  C.SetMainRole(c, 1)
  C.ChangeAction(c, 0)
  frames(2)
  C.ChangeAction(c, 1)
  frames(1)
  C.Reset(c)
  local afterReset = gameFrames()
  C.SetMainRole(c, 1)
  C.ChangeAction(c, 0)
  frames(2)
  C.ChangeAction(c, 1)
  frames(1)
  G.Destroy(third)
  frames(1)
  local afterDestroy = gameFrames()
  show('hit-stop', tostring(slowed > base + 1) .. ' other ' .. tostring(onOther > base + 1) .. ' reset ' ..
    tostring(afterReset > base + 1) .. ' destroyed ' .. tostring(afterDestroy > base + 1))

  local cam = G.Find(stage, 'Main Camera')
  C.ChangeAction(a, 1)
  frames(2)
  local x, y, z = G.GetLocalPosition(cam)
  C.ChangeAction(a, 0)
  frames(20)
  local x2, y2, z2 = G.GetLocalPosition(cam)
  show('shake', tostring(x ~= 0 or y ~= 0 or z ~= 0) .. ' then still ' .. tostring(x2 == 0 and y2 == 0 and z2 == 0))

  local flyer = {}
  C.ListenFlyerEvent(a, function(h, p, t) flyer[p] = {h = h, t = t} end)
  raise(a, 2)
  show('flyer events', flyer.fire.t .. ' ' .. flyer.fire2.t .. ' ' .. tostring(flyer.fire.h ~= flyer.fire2.h))
  local target = G.NewWithNameParent('Target', 0)
  G.SetPosition(target, Vector3.New(10, 0, 0))
  local arrived
  C.LaunchFlyer(a, flyer.fire.h, target, function() arrived = count('Fx2001', 0) end)
  local n = waitFor(function() return arrived ~= nil end, 60)
  show('flyer arrives', tostring(n >= 10 and n <= 12) .. ' back before the function ' .. arrived)
  local far = G.NewWithNameParent('Far', 0)
  G.SetPosition(far, Vector3.New(0, 0, 30))
  local lost = false
  C.LaunchFlyer(a, flyer.fire.h, far, function() lost = true end)
  frames(3)
  G.Destroy(far)
  frames(5)
  show('target destroyed in flight', tostring(lost) .. ' ' .. count('Fx2001', 0))
  local plainCalled = false
  C.LaunchFlyer(a, flyer.fire2.h, target, function() plainCalled = true end)
  show('no ActorFlyer', plainCalled)
  local released = G.NewWithNameParent('Released', 0)
  G.DestroyObjHandle(released)
  local releasedCalled = false
  C.LaunchFlyer(a, flyer.fire.h, released, function() releasedCalled = true end)
  show('released target', tostring(releasedCalled) .. ' ' .. #reports)
  C.PlayEffect(a, 99999, Vector3.New(0, 0, 0))

  local ends = 0
  C.SetMoveEndAction(a, function() ends = ends + 1 end)
  local moves = {}
  for _, case in ipairs({{'5 away', function() return Vector3.New(5, 0, 0) end},
                         {'0.5 away', function() return Vector3.New(0.5, 0, 0) end},
                         {'zero', function() return Vector3.New(0, 0, 0) end},
                         {'no vector', function() return 'text' end}}) do
    G.SetPosition(hero, Vector3.New(0, 0, 0))
    C.SetMoveTargetPosGet(a, case[2])
    raise(a, 3)
    frames(24)
    moves[#moves + 1] = case[1] .. ':' .. string.format('%.0f', (G.GetPosition(hero))) .. '/' .. ends
  end
  show('moves', table.concat(moves, ' '))

  raise(a, 8)
  audio:SetEffectFlag(true)
  frames(5)
  raise(a, 8)

  C.CombineData(a, 'weapon', weapon)
  frames(10)
  local hurts = {}
  for _, case in ipairs({{'slash', 0}, {'stab', 0}, {'kick', 1005}, {'kick', 0}}) do
    C.SetDefaultHurtEff(case[2], 0)
    local before = {count('Fx1002', 1), count('Fx1004', 1), count('Fx1005', 1)}
    C.PlayHurt(a, case[1], Vector3.New(1, 0, 1))
    local seen = 'none'
    for i, id in ipairs({'1002', '1004', '1005'}) do
      if count('Fx' .. id, 1) > before[i] then seen = id end
    end
    hurts[#hurts + 1] = case[1] .. ':' .. seen
  end
  show('PlayHurt', table.concat(hurts, ' '))
  local shownBefore = count('Fx1002', 1)
  C.PlayHurt(b, 'slash', Vector3.New(1, 0, 1))
  local hidden = count('Fx1002', 1) - shownBefore
  C.SetEffectShowEnable(b, 1)
  C.PlayHurt(b, 'slash', Vector3.New(1, 0, 1))
  show('hidden then shown', hidden .. ' ' .. (count('Fx1002', 1) - shownBefore))

  local glowBefore = G.GetChildCount(hand)
  raise(a, 9)
  local filtered = G.GetChildCount(hand) - glowBefore
  C.SetIgnoreEffectFilter(a, 1)
  frames(10)
  raise(a, 9)
  show('the ignored filter', filtered .. ' ' .. (G.GetChildCount(hand) - glowBefore))
  frames(20)

  local weapon2, weapon3 = load('weapon.prefab'), load('weapon.prefab')
  base = gameFrames()
  raise(a, 10)
  local clang = gameFrames()
  frames(20)
  C.ChangeAction(a, 10)
  frames(1)
  local handBefore = G.GetChildCount(hand)
  C.CombineData(a, 'weapon', weapon2)
  local handAfter = G.GetChildCount(hand)
  local afterCombine = gameFrames()
  C.ChangeAction(a, 0)
  frames(20)
  show('combined under a used key', tostring(clang > base + 1) .. ' effects back ' .. (handBefore - handAfter) ..
    ' halt ended ' .. tostring(afterCombine <= base + 1))
  C.ClearData(a, '')
  local clearBefore = G.GetChildCount(hand)
  raise(a, 1)
  show('ClearData with ""', G.GetChildCount(hand) - clearBefore)
  frames(20)

  C.SetMainRole(b, 1)
  C.CombineData(b, 'weapon', weapon3)
  raise(b, 10)
  show('main role reaches data combined later', gameFrames() > base + 1)
  frames(20)
  C.Reset(a)
  C.ChangeAction(a, 1)
  frames(1)
  local afterResetClang = gameFrames()
  C.ChangeAction(a, 0)
  frames(2)
  show('reset of a main role', tostring(afterResetClang <= base + 1))

  local entered = {}
  Ani.ListenEvent(G.GetComponent(hero, 21), 'enter', function(s) entered[#entered + 1] = s end)
  for _, state in ipairs({0, 4, 5}) do
    C.ChangeAction(a, state)
    frames(2)
  end
  show('ChangeAction 0 4 5', table.concat(entered, ' '))

  local top1, top2 = C.GetTopPoint(a), C.GetTopPoint(a)
  show('points', tostring(top1 ~= top2) .. ' ' .. G.GetName(top1) .. ' ' .. G.GetName(C.GetCenterPoint(a)) .. ' ' ..
    C.GetRadius(a) .. ' ' .. C.GetRadius(12345) .. ' ' .. C.GetTopPoint(12345))

  local fourth = load('hero.prefab')
  local d = G.GetComponent(fourth, 24)
  C.Init(d)
  C.CombineData(a, 'charm', load('charm.prefab'))
  local early = load('early.prefab')
  local f = G.GetComponent(early, 24)
  local ticks = {}
  for _, pair in ipairs({{a, hero}, {d, fourth}, {f, early}}) do
    Ani.ListenEvent(G.GetComponent(pair[2], 21), 'tick', function() ticks[pair[1]] = ticks[pair[1]] or frame end)
  end
  C.ChangeAction(a, 4)
  C.ChangeAction(d, 4)
  C.ChangeAction(f, 4)
  frames(2)
  frame = 0
  for i = 1, 32 do
    frame = i
    Yield(nil)
  end
  show('timeline override on one actor', tostring(ticks[a] - ticks[d] >= 8) .. ' at wake ' ..
    tostring(ticks[f] - ticks[d] >= 8))

  local body, body2, bare = load('body.prefab'), load('body.prefab'), load('bare.prefab')
  local rc, rc2 = G.GetComponent(body, 22), G.GetComponent(body2, 22)
  local wing1, wing2, sword = load('wing.prefab'), load('wing.prefab'), load('sword.prefab')
  local wingRoot = G.Find(body, 'WingRoot')
  RC.ChangeWing(rc, wing1)
  G.SetLocalPosition(wing2, Vector3.New(3, 3, 3))
  RC.ChangeWing(rc, wing2)
  show('a wing over a wing', G.GetChildCount(wingRoot) .. ' at ' .. string.format('%.0f', (G.GetLocalPosition(wing2))))
  RC.ChangeWeapon(rc, sword)
  show('a bound weapon', G.GetChildCount(body))
  G.SetActive(sword, 0)
  RC.ChangeWeapon(rc, 0)
  G.SetActive(sword, 1)
  RC.ChangeWeapon(rc, sword)
  RC.ChangeBody(rc, rc2)
  show('ChangeBody', G.GetChildCount(body2) .. ' ' .. G.GetChildCount(G.Find(body2, 'WingRoot')))
  RC.Clear(G.GetComponent(bare, 22))

  local seen = {}
  C.ListenFlyerEvent(a, function(h, p)
    seen[#seen + 1] = p
    error('the listener is broken')
  end)
  raise(a, 2)
  show('a failing function', table.concat(seen, ' '))
  Vesk.GameManager.Singleton():StopGame()
end)
)lua";

// The script does the driving and prints one line for each finding; the test builds the content,
// runs the host once and searches the collected console text. A failing check therefore shows its
// name and expected value, and the matching show() call in kMain is the place to look.
TEST(ActorEndToEnd, MainDrivesTheActorFacadeOverFrames) {
  TempDir dir;
  dir.Write("src/scenes/Boot.scene", testing_support::BootScene());
  dir.Write("src/bundles/Scenes/Game/Game.scene", kGameScene);
  dir.Write("src/bundles/Lua/main.lua.bytes", kMain);
  // The folder Roles/Hero becomes the bundle "roles/hero", the name used by main's load() and by
  // the templates' controller references. The animator and the prefabs must stay in that folder
  // together.
  dir.Write("src/bundles/Roles/Hero/hero.controller", Controller());
  dir.Write("src/bundles/Roles/Hero/hero.prefab", Hero());
  dir.Write("src/bundles/Roles/Hero/weapon.prefab", Weapon());
  dir.Write("src/bundles/Roles/Hero/charm.prefab", kCharm);
  dir.Write("src/bundles/Roles/Hero/early.prefab", kEarly);
  dir.Write("src/bundles/Roles/Hero/body.prefab", kBody);
  dir.Write("src/bundles/Roles/Hero/sword.prefab", kSword);
  dir.Write("src/bundles/Roles/Hero/wing.prefab", kWing);
  dir.Write("src/bundles/Roles/Hero/bare.prefab", kBare);
  // These five carry EffectControl alone. 1001 is the hit, late and clang effect, 1002 and 1004
  // are the hurts for slash and stab, 1005 is the default hurt, and 3003 is the one behind the
  // filter.
  for (int id : {1001, 1002, 1004, 1005, 3003}) {
    dir.Write("src/bundles/Effect/" + std::to_string(id) + ".prefab/" + std::to_string(id) + ".prefab",
              Effect(id));
  }
  // With ActorFlyer the launched effect travels: main puts the target 10 units away and expects
  // arrival after 10 to 12 frames, with the effect already back in the pool when the function
  // runs.
  dir.Write("src/bundles/Effect/2001.prefab/2001.prefab", Effect(2001, R"(, {"type": "ActorFlyer"})"));
  // The counterpart without ActorFlyer: main expects the function to be called before LaunchFlyer
  // returns, as it looks at the flag without yielding a frame.
  dir.Write("src/bundles/Effect/2002.prefab/2002.prefab", Effect(2002));
  // Main raises "step" once with sound effects switched off and once with them on. Neither prints
  // a result, so for the sound it is the error count below that matters.
  dir.Write("src/bundles/Sounds/Hit.asset/Hit.asset",
            R"({"type": "Halcyra.AudioItem", "fields": {"playMode": 0}})");
  std::string output;
  // Stops the test when the build fails, since the host would have nothing to run; the builder's
  // output becomes the message.
  ASSERT_EQ(testing_support::BuildGameContent(dir, output), 0) << output;
  std::string console;
  // At 32 frames a second the step is a power of two, so half a second is exactly 16 steps and no
  // rounding builds up in main's frame counts. The 4000 frames are an upper limit, 125 s of game
  // time; main ends the run itself through StopGame.
  ASSERT_EQ(testing_support::RunGameContent(dir, 4000, "--fps 32", console), 0) << console;

  // The values are written as Lua prints them, several findings to a line where one case needs a
  // comparison. "moves" reads as position/calls so far: 4/1 after the first dash, then 0/1 three
  // times because the counter is not reset. "back in the pool" is idle copies, then children of
  // the hand: 1 0 after the effect ends, and 0 1 once the next hit takes that copy out again. The
  // rows need not follow the order in which main prints them, as each is searched in the whole
  // console.
  const std::string shown[][2] = {
      {"GetCom", "true nil"},
      {"parameter filter p1 p2", "1 0"},
      {"back in the pool", "1 0"},
      {"a warm pool makes no copy", "0 1"},
      {"delay 0.5 s", "true longer under a hit-stop true"},
      {"animator destroyed meanwhile", "0"},
      {"hit-stop", "true other false reset false destroyed false"},
      {"shake", "true then still true"},
      {"flyer events", "1 1 true"},
      {"flyer arrives", "true back before the function 1"},
      {"target destroyed in flight", "false 1"},
      {"no ActorFlyer", "true"},
      {"released target", "true 1"},
      {"moves", "5 away:4/1 0.5 away:0/1 zero:0/1 no vector:0/1"},
      {"PlayHurt", "slash:1002 stab:1004 kick:1005 kick:none"},
      {"hidden then shown", "0 1"},
      {"the ignored filter", "0 1"},
      {"combined under a used key", "true effects back 1 halt ended true"},
      {"ClearData with \"\"", "1"},
      {"reset of a main role", "true"},
      {"main role reaches data combined later", "true"},
      {"ChangeAction 0 4 5", "Show Special"},
      {"points", "true Top Center 0.75 0 0"},
      {"timeline override on one actor", "true at wake true"},
      {"a wing over a wing", "2 at 0"},
      {"a bound weapon", "3"},
      {"ChangeBody", "3 1"},
      {"a failing function", "fire fire2"},
  };
  // EXPECT rather than ASSERT, so one run reports all the findings that differ.
  for (const auto& [name, value] : shown) {
    EXPECT_NE(console.find("e2e: " + name + " = " + value), std::string::npos) << name << " = " << value;
  }
  // Main replaces the global logError with a function that fills a table, so the one report it
  // expects for the released target is compared there, as the 1 in "true 1", and does not add to
  // this count.
  size_t errors = 0;
  // The search resumes one character behind each hit; resuming at the hit itself would find it
  // again without end.
  for (size_t at = console.find("[Error]"); at != std::string::npos; at = console.find("[Error]", at + 1))
    ++errors;
  EXPECT_EQ(errors, 0u) << console;
  // The last raise of state 2 brings two cast events, and the listener throws on both. Two logged
  // failures together with "fire fire2" show that the first error did not keep the second trigger
  // from running.
  size_t failures = 0;
  for (size_t at = console.find("the listener is broken"); at != std::string::npos;
       at = console.find("the listener is broken", at + 1))
    ++failures;
  EXPECT_EQ(failures, 2u) << "each failure is logged where it happened, and the next trigger still acts";
  // StopGame is the last thing main does. If an error or an endless wait kept it from getting
  // there, the host would run on to the limit, and this line catches that even when the missing
  // findings are not yet understood.
  EXPECT_EQ(console.find("stopped after 4000 frames"), std::string::npos) << console;
}

}  // namespace
