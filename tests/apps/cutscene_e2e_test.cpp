// End to end: halcyra-host runs content built by halcyra-bundle whose game scene holds a cutscene with a
// plain group and two actor groups and handles that bind them, and "main" drives
// Vesk.CutsceneHandleToLua over frames: fills by name and from Lua, an error answer, play, pause,
// skip and stop, item events with and without actors, FireEvent with a record made in Lua, removal, and
// a handle of another component. The test reads what main saw from the console.
#include <gtest/gtest.h>

#include <string>

#include "support/game_scenes.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// "Intro": 1 s; the plain group fires "start" at 0.25 and an empty key at 0.375; group A (bound by the
// missing name "Nobody") waves at 0.5; group B (bound from Lua to "Guard") bows at 0.5 and 0.625. Its
// handle asks Lua for "Guard" first. "ByName" binds both groups by name; "Errs" asks Lua for "Ghost".
const char kObjects[] = R"(
  {"type": "Vesk.ResidentObjectManager"}]},
  {"name": "Hero"}, {"name": "Guard"},
  {"name": "Intro", "components": [
    {"id": 1, "type": "cutscene.Cutscene", "fields": {"duration": 1}},
    {"type": "cutscene.TrackGroup", "fields": {"eventItems": [{"fireTime": 0.25, "key": "start"},
                                                             {"fireTime": 0.375, "key": ""}]}},
    {"type": "Vesk.CutsceneHandle", "fields": {"cutscene": {"$component": 1}, "actorGetter": [
      {"actorGroup": {"$component": 3}, "data": {"actorKey": "Guard", "getType": 1}},
      {"actorGroup": {"$component": 2}, "data": {"actorKey": "Nobody", "getType": 0}}]}}],
   "children": [
    {"name": "GroupA", "components": [{"id": 2, "type": "cutscene.ActorTrackGroup",
      "fields": {"actorEventItems": [{"fireTime": 0.5, "parameter": "wave"}]}}]},
    {"name": "GroupB", "components": [{"id": 3, "type": "cutscene.ActorTrackGroup",
      "fields": {"actorEventItems": [{"fireTime": 0.5, "parameter": "bow"}, {"fireTime": 0.625, "parameter": "bow"}]}}]}]},
  {"name": "ByName", "components": [{"type": "Vesk.CutsceneHandle", "fields": {"cutscene": {"$component": 1},
    "actorGetter": [{"actorGroup": {"$component": 2}, "data": {"actorKey": "Hero"}},
                    {"actorGroup": {"$component": 3}, "data": {"actorKey": "Guard"}}]}}]},
  {"name": "Errs", "components": [{"type": "Vesk.CutsceneHandle", "fields": {"cutscene": {"$component": 1},
    "actorGetter": [{"data": {"actorKey": "Ghost", "getType": 1}}]}})";

// Frames are 1/32 s, so cutscene times add up exactly.
const char kMain[] = R"lua(
local G, H = BrumelFramework.GameObjectToLua, Vesk.CutsceneHandleToLua
local Find = BrumelFramework.RoleCreateHolderToLua.GetSceneObject
local function show(name, value) print_log('cut: ' .. name .. ' = ' .. tostring(value)) end
local frame = 0
local function frames(n) for _ = 1, n do Yield(nil) frame = frame + 1 end end
local function try(f)
  local ok, err = pcall(f)
  if ok then return 'ok' end
  return 'fail: ' .. (tostring(err):gsub('^[^:]*:%d+: ', ''):gsub('%d+$', 'N'))
end

StartCoroutine(function()
  frames(1)
  local intro = Find('Intro')
  local handle, cut = G.GetComponent(intro, 42), G.GetComponent(intro, 43)
  local byName = G.GetComponent(Find('ByName'), 42)
  local answered
  H.RefreshAllActors(byName, nil, function(h) answered = frame .. ' ' .. tostring(h == byName) end)
  show('by name', tostring(answered) .. ' asked ' .. frame)

  local asked, waits, bound = frame, {}, nil
  H.RefreshAllActors(handle, function(key, wait) waits[#waits + 1] = {key, wait} end,
    function(h) bound = frame - asked end)
  show('fills asked', #waits .. ' ' .. waits[1][1])
  frames(3)
  H.WaitForFuncActor_SetActor(waits[1][2], Find('Guard'))
  show('answered wait', tostring(waits[1][2].Actor ~= nil) .. ' [' .. waits[1][2].Error .. ']')
  frames(3)
  show('bound after', bound)
  show('read-only', try(function() waits[1][2].Error = 'x' end))

  local errs = G.GetComponent(Find('Errs'), 42)
  local errWait, errDone
  H.RefreshAllActors(errs, function(key, wait) errWait = wait end, function() errDone = frame end)
  H.WaitForFuncActor_SetError(errWait, 'no such role')
  frames(2)
  show('error answer', tostring(errDone ~= nil) .. ' ' .. errWait.Error .. ' ' .. tostring(errWait.Actor))

  local log, actors = {}, {}
  local custom = H.AddCustomEventListener(handle, function(record, actor)
    log[#log + 1] = record.Key .. (actor ~= 0 and ('@' .. G.GetName(actor)) or '')
    if actor ~= 0 then actors[#actors + 1] = actor end
  end)
  H.AddFinishedEvent(handle, function(record)
    log[#log + 1] = 'finished[' .. record.Key .. ']' .. tostring(record.EventActor)
  end)
  H.AddPauseEvent(handle, function() log[#log + 1] = 'paused' end)
  local dropped = H.AddCustomEventListener(handle, function() log[#log + 1] = 'dropped' end)
  H.RemoveCustomEventListener(handle, dropped)
  H.Play(handle)
  frames(10)
  H.Pause(handle)
  frames(5)
  show('at the pause', table.concat(log, ' '))
  H.Play(handle)
  frames(12)
  show('actor handles', #actors .. ' ' .. tostring(actors[1] ~= actors[2]) .. ' ' ..
    tostring(rawequal(G.GetGameObject(actors[1]), G.GetGameObject(actors[2]))))
  H.Skip(handle)
  show('events', table.concat(log, ' '))

  log = {}
  H.Play(handle)
  frames(2)
  H.Stop(handle)
  frames(40)
  show('stopped', '[' .. table.concat(log, ' ') .. ']')

  local scene = G.GetGameObject(intro):GetOrAddComponent('cutscene.Cutscene')
  scene:FireEvent(cutscene.CutsceneEventArgs.New('boom', G.GetGameObject(Find('Hero'))))
  scene:FireEvent(cutscene.CutsceneEventArgs.New('plain'))
  scene:FireEvent(cutscene.CutsceneEventArgs.New())
  show('fired', table.concat(log, ' '))
  H.RemoveCustomEventListener(handle, custom)
  H.RemoveCustomEventListener(handle, nil)
  scene:FireEvent(cutscene.CutsceneEventArgs.New('after'))
  show('after removal', #log)
  show('another component', try(function() H.Play(cut) end))
  Vesk.GameManager.Singleton():StopGame()
end)
)lua";

TEST(CutsceneEndToEnd, MainBindsActorsAndHearsTheCutscenesEvents) {
  TempDir dir;
  dir.Write("src/scenes/Boot.scene", testing_support::BootScene());
  std::string game = testing_support::GameScene(kObjects);
  dir.Write("src/bundles/Scenes/Game/Game.scene", game);
  dir.Write("src/bundles/Lua/main.lua.bytes", kMain);
  std::string output;
  ASSERT_EQ(testing_support::BuildGameContent(dir, output), 0) << output;
  std::string console;
  ASSERT_EQ(testing_support::RunGameContent(dir, 600, "--fps 32", console), 0) << console;

  const std::string shown[][2] = {
      {"by name", "1 true asked 1"},
      {"fills asked", "1 Guard"},
      {"answered wait", "true []"},
      {"bound after", "3"},
      {"read-only", "fail: property Vesk.CutsceneHandle.WaitForFuncActor.Error is read-only"},
      {"error answer", "true no such role nil"},
      {"at the pause", "start paused"},
      {"actor handles", "2 true true"},
      {"events", "start paused bow@Guard bow@Guard finished[]nil"},
      {"stopped", "[]"},
      {"fired", "boom@Hero plain "},
      {"after removal", "3"},
      {"another component", "fail: CutsceneHandleToLua::Play error!com is null!com handle=N"},
  };
  for (const auto& [name, value] : shown) {
    EXPECT_NE(console.find("cut: " + std::string(name) + " = " + value), std::string::npos)
        << name << " = " << value << "\n"
        << console;
  }
}

}  // namespace
