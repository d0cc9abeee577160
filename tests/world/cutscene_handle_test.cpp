// The cutscene handle's actor check from C++ and a real Lua state: a newer check stops the older one, a
// failing Lua fill is logged and keeps its wait empty, a given actor counts even once destroyed, a
// fill without a group binds nothing; the handle without a cutscene does nothing.
#include "world/cutscene_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "luabridge/lua_manager_fixture.h"
#include "world/cutscene_handle_to_lua.h"

namespace Vesk {
namespace {

using Fill = CutsceneHandle::ActorTrackFill;
using Type = CutsceneHandle::ActorData::Type;

class CutsceneHandleTest : public luabridge_testing::LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    Run(luabridge_testing::kFacadePrelude);
    engine::GameObject* object = engine::GameObject::Create("Intro");
    scene = object->AddComponent<cutscene::Cutscene>();
    group = object->AddComponent<cutscene::ActorTrackGroup>();
    handle = object->AddComponent<CutsceneHandle>();
    handle->cutscene = scene;
    hero = engine::GameObject::Create("Hero");
    Publish("intro", object);
    // H and com stay Lua globals for the tests' later chunks; com is the script-side value passed
    // wherever the facade expects the handle component.
    Run("H = Vesk.CutsceneHandleToLua com = G.GetComponent(intro, 42)");
  }
  static Fill FromAction(cutscene::ActorTrackGroup* group, const std::string& key) {
    Fill fill;
    fill.actorGroup = group;
    fill.data.actorKey = key;
    fill.data.getType = Type::FromAction;
    return fill;
  }

  cutscene::Cutscene* scene = nullptr;
  cutscene::ActorTrackGroup* group = nullptr;
  CutsceneHandle* handle = nullptr;
  engine::GameObject* hero = nullptr;
};

TEST_F(CutsceneHandleTest, ANewerCheckStopsTheOlderOneAndAFailingFillKeepsItsWaitEmpty) {
  handle->actorGetter = {FromAction(group, "Hero")};
  // The fill only stores its wait in the global first, so this check is still open when the next
  // one begins.
  Run("calls = {} H.RefreshAllActors(com, function(key, wait) first = wait end, function() calls[#calls + 1] "
      "= 'first' end)");
  // This fill raises an error instead of giving an actor. The error is logged, the wait stays
  // empty and the 'failed' callback never runs.
  Run("H.RefreshAllActors(com, function(key, wait) error('no ' .. key) end, function() calls[#calls + 1] = "
      "'failed' end)");
  EXPECT_TRUE(capture->Contains("no Hero"));
  // Filling the stopped check's wait must neither run the 'first' callback nor bind the new object
  // to the group.
  Run("H.WaitForFuncActor_SetActor(first, G.New())");
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(Eval("#calls"), "0") << "the first check was stopped, the second waits for ever";
  EXPECT_EQ(group->Actor(), nullptr);

  Run("H.RefreshAllActors(com, function(key, wait) last = wait end, function() calls[#calls + 1] = 'last' "
      "end)");
  // Neither 0 nor 987654 names a live object, so both calls leave the wait open for the real actor
  // given below.
  Run("H.WaitForFuncActor_SetActor(last, 0) H.WaitForFuncActor_SetActor(last, 987654)");
  Step();
  EXPECT_EQ(Eval("#calls"), "0") << "none or a stale handle leaves the wait empty";
  Run("given = G.NewWithNameParent('Given', 0) H.WaitForFuncActor_SetActor(last, given)");
  // The actor is destroyed after being given but before the next step looks at the wait. The check
  // still completes, yet there is no object left to bind, so the group's actor stays null.
  engine::Object::DestroyImmediate(
      BrumelFramework::LuaObjectPool::singleton().GetGameObject(std::stoi(Eval("given"))));
  Step();
  EXPECT_EQ(Eval("table.concat(calls, ' ')"), "last") << "a given actor counts once destroyed";
  EXPECT_EQ(group->Actor(), nullptr);
}

TEST_F(CutsceneHandleTest, FillsWithoutAGroupOrOfUnknownKindAndAHandleWithoutCutscene) {
  // The kind is left at its default, which looks the actor up by its key; the Hero from SetUp is
  // found at once, so the callback runs within the call.
  Fill loose;
  loose.data.actorKey = "Hero";
  handle->actorGetter = {loose};
  int called = 0;
  handle->RefreshAllActors([&](CutsceneHandle&) { ++called; }, nullptr);
  EXPECT_EQ(called, 1) << "found by name, bound to no group";
  EXPECT_TRUE(handle->actorGetter[0].wait->IsDone());

  // The value 7 is forced in by a cast. Such a fill is neither looked up nor passed to the fill
  // function, so its wait stays open and the count remains 1.
  Fill unknown = FromAction(group, "Hero");
  unknown.data.getType = static_cast<Type>(7);
  handle->actorGetter = {unknown};
  handle->RefreshAllActors([&](CutsceneHandle&) { ++called; },
                           [](const std::string&, const CutsceneHandle::WaitPtr&) {
                             ADD_FAILURE() << "only FromAction asks the fill";
                           });
  Step();
  EXPECT_EQ(called, 1);

  handle->cutscene = nullptr;
  handle->Play();
  handle->Skip();
  EXPECT_EQ(handle->OnFinished(), nullptr);
  // Even without a cutscene the script gets a userdata listener back, so its matching remove call
  // stays valid.
  Run("l = H.AddFinishedEvent(com, function() end) H.RemoveFinishedEvent(com, l)");
  EXPECT_EQ(Eval("type(l)"), "userdata");
}

}  // namespace
}  // namespace Vesk
