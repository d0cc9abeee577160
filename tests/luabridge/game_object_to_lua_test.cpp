// The game-object facade driven from Lua through the handle pool: creating, finding, walking,
// copying, moving and destroying objects, components by kind number, and what every operation
// does when its handle names no live object.
#include "luabridge/game_object_to_lua.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "assets/resident_object_manager.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "luabind/file_source.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_manager_fixture.h"
#include "luabridge/lua_object_pool.h"
#include "widgets/ui_grid.h"
#include "widgets/ui_label.h"
#include "widgets/ui_panel.h"

namespace BrumelFramework {
namespace {

// Scripts see the facade as G; logError collects the pool's reports; try(f) gives f's results as
// text ("0,0,0", "nil", "" for none) or "fail:" and the error text without its location.
constexpr const char* kPrelude = R"lua(
G = BrumelFramework.GameObjectToLua
reports = {}
function logError(text) reports[#reports + 1] = text end
local function text(v)
  if type(v) == 'table' and v.x then return string.format('(%g,%g,%g)', v.x, v.y, v.z) end
  if type(v) == 'table' then
    local parts = {}
    for i = 1, v.n do parts[i] = tostring(v[i]) end
    return '{' .. table.concat(parts, ',') .. '}'
  end
  return tostring(v)
end
function try(f)
  local r = {n = 0}
  local function keep(ok, ...)
    r.ok = ok
    r.n = select('#', ...)
    for i = 1, r.n do r[i] = select(i, ...) end
  end
  keep(pcall(f))
  if not r.ok then return 'fail:' .. (tostring(r[1]):gsub('^[^:]*:%d+: ', '')) end
  local parts = {}
  for i = 1, r.n do parts[i] = text(r[i]) end
  return table.concat(parts, ',')
end
function near(a, b) return math.abs(a - b) < 1e-4 end
function nearV(v, x, y, z) return near(v.x, x) and near(v.y, y) and near(v.z, z) end
)lua";

// Fixture whose scripts and C++ checks meet in Lua globals: a chunk run with Run leaves handles in
// global names, Global and Handle read them back, and pool() turns them into engine objects to
// inspect. Names that a chunk declares local can't be read this way.
class GameObjectToLuaTest : public luabridge_testing::LuaManagerTest {
 protected:
  // The base SetUp has to come first, because the prelude is run on the Lua state it prepares. The
  // prelude in turn must precede every test body, which relies on its globals G, try, nearV and
  // reports.
  void SetUp() override {
    LuaManagerTest::SetUp();
    Run(kPrelude);
  }

  // The text form of the expression's values, as try() gives it.
  std::string Try(const std::string& expression) {
    // The expression is wrapped in a function so that pcall inside try() runs it and an error
    // becomes text instead of ending the chunk. Since it follows `return`, it may list several
    // values: "G.GetPanelInParent(inner), G.GetBoxSize(outer)" gives three results joined as
    // "1,0,0". A statement such as an assignment would not compile here.
    Run("__result = try(function() return " + expression + " end)");
    return Global("__result");
  }
  // Reads a global as text and leaves the Lua stack as it found it. Strings and numbers give their
  // text and nil gives "nil", but a table or boolean gives "", so a script must turn those into a
  // string itself before they are read here.
  std::string Global(const std::string& name) {
    lua_State* L = manager->lua()->L();
    lua_getglobal(L, name.c_str());
    std::string value = luaL_tolstring_or_empty(L);
    lua_pop(L, 1);
    return value;
  }
  // An unset global reads as "nil", on which std::stoi throws, so a misspelt handle name stops the
  // test instead of passing as handle 0.
  int32_t Handle(const std::string& name) { return std::stoi(Global(name)); }
  // The reports made through logError since the last call.
  std::vector<std::string> Reports() {
    lua_State* L = manager->lua()->L();
    lua_getglobal(L, "reports");
    std::vector<std::string> reports;
    // Lua arrays start at 1, and the first nil marks the end. Each round pops the value it pushed,
    // which keeps the reports table at index -1 for the next lua_rawgeti.
    for (int i = 1;; ++i) {
      lua_rawgeti(L, -1, i);
      if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        break;
      }
      // The text is copied into the vector before the pop, because the pointer from lua_tostring
      // is only good while its value is on the stack.
      reports.emplace_back(lua_tostring(L, -1));
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    // Reading also empties the list, so two calls in a row give the reports and then nothing.
    // logError looks up the global `reports` each time it runs, so it writes to the new table from
    // here on.
    Run("reports = {}");
    return reports;
  }
  // The facade's handles index this one shared pool, so a number read from a script can be looked
  // up here directly.
  LuaObjectPool& pool() { return LuaObjectPool::singleton(); }

 private:
  // Looks at the top of the stack without popping it; the caller does that. nil needs its own
  // branch because lua_tostring returns null for it, as it does for tables and booleans, which end
  // up as "".
  static std::string luaL_tolstring_or_empty(lua_State* L) {
    if (lua_isnil(L, -1)) return "nil";
    const char* text = lua_tostring(L, -1);
    return text ? text : "";
  }
};

TEST_F(GameObjectToLuaTest, ScriptsBuildFindAndWalkAHierarchyThroughHandles) {
  Run(R"lua(
    root = G.NewWithNameParent('Root', 0)
    a = G.NewWithNameParent('A', root)
    b = G.NewWithNameParent('B', root)
    leaf = G.NewWithNameParent('Leaf', a)
    fresh = G.New()
    assert(G.GetName(fresh) == 'New Game Object' and G.GetChildCount(root) == 2)
    found = G.Find(root, 'A/Leaf')
    again = G.Find(root, 'A/Leaf')
    assert(found ~= again and G.GetName(found) == 'Leaf' and G.GetName(again) == 'Leaf')
    assert(G.Find(root, 'A/None') == 0)
    second = G.GetChild(root, 1)
    assert(G.GetName(second) == 'B')
    assert(G.GetGameObject(found) == G.GetGameObject(leaf))
    G.SetName(second, 'Renamed')
    assert(G.GetName(b) == 'Renamed')
  )lua");
  // Keeps hold of the object itself, since the handle `leaf` is released further down and could no
  // longer be used to reach it.
  const engine::Ref<engine::GameObject> leaf(pool().GetGameObject(Handle("leaf")));
  engine::Transform* root = pool().GetTransform(Handle("root"));
  ASSERT_NE(root, nullptr);
  // Parent handle 0 means no parent, so Root sits at the top of its scene.
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(pool().GetTransform(Handle("leaf"))->parent(), pool().GetTransform(Handle("a")));
  // Root has two children at indexes 0 and 1, so 2 is the first index past the end. It raises an
  // error, unlike Find, which answers 0 for a path that leads nowhere.
  EXPECT_EQ(Try("G.GetChild(root, 2)"), "fail:GameObjectToLua::GetChild error!index out of range!index=2");

  // Handles made through a parent go with it; the objects stay.
  const int32_t before = pool().freeSize();
  EXPECT_EQ(Try("G.DestroyObjHandle(a)"), "1");
  EXPECT_EQ(pool().freeSize(), before + 2);  // a and the leaf handle linked under it
  EXPECT_EQ(Try("G.DestroyObjHandle(root)"), "1");
  // The count runs on from `before`: two slots from releasing a, then five more for root, b,
  // found, again and second. found and again name the Leaf object under A, yet they were made by
  // searching from root, so they hang on root's handle and outlived a's.
  EXPECT_EQ(pool().freeSize(), before + 7);  // and root with b, found, again and second
  // fresh was made without a parent, so no release above reaches it and it still resolves.
  EXPECT_EQ(Try("G.GetName(fresh)"), "New Game Object");
  EXPECT_TRUE(Reports().empty());
  EXPECT_NE(leaf, nullptr);
}

TEST_F(GameObjectToLuaTest, CopiesKeepTheSourceNameAndLandWhereAsked) {
  // The positions and scales all differ so that each result shows its origin. Src lies at (4,5,6),
  // yet the copy under a parent gets local position 0 and scale 1, and the copy beside Holder
  // takes Holder's (1,1,1) and scale 2. Root ends with three children, Src, Holder and byBrother;
  // byParent lies a level deeper and plain has no parent.
  Run(R"lua(
    root = G.NewWithNameParent('Root', 0)
    src = G.NewWithNameParent('Src', root)
    G.NewWithNameParent('Inner', src)
    holder = G.NewWithNameParent('Holder', root)
    G.SetLocalPosition(src, Vector3.New(4, 5, 6))
    G.SetLocalPosition(holder, Vector3.New(1, 1, 1))
    G.SetLocalScale(holder, Vector3.New(2, 2, 2))

    plain = G.Instantiate(src)
    assert(G.GetName(plain) == 'Src' and G.Find(plain, 'Inner') ~= 0)
    byParent = G.InstantiateByParent(src, holder)
    assert(G.GetName(byParent) == 'Src' and nearV(Vector3.New(G.GetLocalPosition(byParent)), 0, 0, 0))
    assert(nearV(G.GetLocalScale(byParent), 1, 1, 1))
    byBrother = G.InstantiateByBrother(src, holder)
    assert(G.GetName(byBrother) == 'Src' and nearV(G.GetLocalScale(byBrother), 2, 2, 2))
    assert(nearV(Vector3.New(G.GetLocalPosition(byBrother)), 1, 1, 1))
    assert(G.GetChildCount(root) == 3)
  )lua");
  EXPECT_EQ(pool().GetTransform(Handle("byParent"))->parent(), pool().GetTransform(Handle("holder")));
  EXPECT_EQ(pool().GetTransform(Handle("byBrother"))->parent(), pool().GetTransform(Handle("root")));
  EXPECT_EQ(pool().GetTransform(Handle("plain"))->parent(), nullptr);
  // Only the copy under a parent is released with the parent's handle.
  Run("G.DestroyObjHandle(holder)");
  // byParent was linked under holder's handle and goes with it, while byBrother only shares
  // Holder's parent and so keeps its slot.
  EXPECT_FALSE(pool().occupied(Handle("byParent")));
  EXPECT_TRUE(pool().occupied(Handle("byBrother")));
}

TEST_F(GameObjectToLuaTest, ScriptsMoveAndRotateObjects) {
  // With Root at (1,2,3), placing A at world (5,5,5) leaves the local offset (4,3,2). A turn of 90
  // degrees about y carries forward from (0,0,1) to (1,0,0), and the arguments 30, 2 of the
  // quaternion setter mean 30 degrees about y. Reset puts A at local zero, which is why it is
  // found at Root's (1,2,3) once it is detached at the end.
  Run(R"lua(
    root = G.NewWithNameParent('Root', 0)
    a = G.NewWithNameParent('A', root)
    b = G.NewWithNameParent('B', root)
    G.SetPosition(root, Vector3.New(1, 2, 3))
    G.SetPosition(a, Vector3.New(5, 5, 5))
    assert(nearV(Vector3.New(G.GetLocalPosition(a)), 4, 3, 2))
    assert(nearV(Vector3.New(G.GetPosition(a)), 5, 5, 5))
    assert(nearV(G.TransformPoint(root, Vector3.New(1, 0, 0)), 2, 2, 3))
    assert(nearV(G.InverseTransformPoint(root, Vector3.New(2, 2, 3)), 1, 0, 0))

    G.SetLocalEulerAngles(a, Vector3.New(0, 90, 0))
    assert(nearV(G.GetLocalEulerAngles(a), 0, 90, 0) and nearV(G.GetForward(a), 1, 0, 0))
    assert(nearV(G.TransformDirection(a, Vector3.New(0, 0, 1)), 1, 0, 0))
    assert(nearV(G.InverseTransformDirection(a, Vector3.New(1, 0, 0)), 0, 0, 1))
    G.SetLocalEulerAnglesByQuaternion(a, 30, 2)
    assert(nearV(G.GetLocalEulerAngles(a), 0, 30, 0))
    G.SetLocalRotation(a, Vector3.New(0, 45, 0))
    assert(nearV(G.GetLocalEulerAngles(a), 0, 45, 0))
    G.SetForward(a, Vector3.New(0, 0, -1))
    assert(nearV(G.GetForward(a), 0, 0, -1))
    G.SetUp(a, Vector3.New(1, 0, 0))
    assert(nearV(G.TransformDirection(a, Vector3.New(0, 1, 0)), 1, 0, 0))
    G.Reset(a)
    assert(nearV(Vector3.New(G.GetLocalPosition(a)), 0, 0, 0) and nearV(G.GetLocalEulerAngles(a), 0, 0, 0))

    -- Re-parenting keeps the world placement and moves the handle link.
    G.SetPosition(b, Vector3.New(9, 9, 9))
    G.SetParent(b, a)
    assert(nearV(Vector3.New(G.GetPosition(b)), 9, 9, 9) and G.GetChildCount(a) == 1)
    G.SetBrother(b, a)
    assert(G.GetChildCount(root) == 2 and nearV(Vector3.New(G.GetPosition(b)), 9, 9, 9))
    G.SetParent(b, 0)
    G.DetachChildren(root)
    assert(G.GetChildCount(root) == 0 and nearV(Vector3.New(G.GetPosition(a)), 1, 2, 3))
  )lua");
  EXPECT_EQ(pool().GetTransform(Handle("b"))->parent(), nullptr);
  // b's handle was moved off root: releasing root leaves it.
  Run("G.DestroyObjHandle(root)");
  EXPECT_TRUE(pool().occupied(Handle("b")));
  // DetachChildren took the object A off Root but left the handle link alone, so a's slot is still
  // released with root's. b differs because SetParent moved its link as well.
  EXPECT_FALSE(pool().occupied(Handle("a")));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(GameObjectToLuaTest, DestroyAsksTheEngineAndReleasesTheHandle) {
  // found and other are two slots for the same object. Destroy releases found at once, but the
  // engine removes the object later, so its name can still be read through other until the next
  // step.
  Run(R"lua(
    root = G.NewWithNameParent('Root', 0)
    G.NewWithNameParent('Child', root)
    found = G.Find(root, 'Child')
    other = G.Find(root, 'Child')
    assert(G.Destroy(found) == 1)
    assert(G.GetName(other) == 'Child')
  )lua");
  // Runs the engine on so that the destruction asked for above takes place; before this the child
  // would still be counted.
  Step();
  EXPECT_EQ(Try("G.GetChildCount(root)"), "0");
  // A slot whose object the engine destroyed is still released, without a report.
  EXPECT_EQ(Try("G.Destroy(other)"), "1");
  EXPECT_TRUE(Reports().empty());
  const int32_t found = Handle("found");
  // The slot was released by the first Destroy, so this one answers 0 and reports twice: once from
  // looking up the object and once from trying to release the slot.
  EXPECT_EQ(Try("G.Destroy(found)"), "0");
  EXPECT_EQ(Reports(), (std::vector<std::string>{
                           "LuaObjectPool::GetGameObject get NULL!obj handle=" + std::to_string(found),
                           "LuaObjectPool::DestroyGameObject get NULL!obj handle=" + std::to_string(found)}));
  EXPECT_EQ(Try("G.DestroyObjHandle(found)"), "0");
  // Releasing by DestroyObjHandle also leaves two reports for a slot that is already free. Reading
  // them here clears the list for the next check.
  EXPECT_EQ(Reports().size(), 2u);
  // Handle 0 is looked up silently, so only the failed release is reported: one line where a
  // released handle gives two.
  EXPECT_EQ(Try("G.Destroy(0)"), "0");
  EXPECT_EQ(Reports(), (std::vector<std::string>{"LuaObjectPool::DestroyGameObject get NULL!obj handle=0"}));

  Run("kid = G.NewWithNameParent('Kid', root) G.CleanChildren(root)");
  Step();
  EXPECT_EQ(Try("G.GetChildCount(root)"), "0");
  // CleanChildren destroys the child objects but not the handles to them. kid's slot stays taken
  // until a script releases it, even though its object is gone.
  EXPECT_TRUE(pool().occupied(Handle("kid")));
}

TEST_F(GameObjectToLuaTest, ABadParentFailsBeforeAnythingIsMade) {
  Run("src = G.NewWithNameParent('Src', 0)");
  // Slots and scene roots are counted after Src exists and before the failing calls, so that
  // anything those calls left behind would show as a difference.
  const int32_t slots = pool().poolSize();
  const std::size_t roots = engine::GameObject::Find("Src")->scene()->GetRootGameObjects().size();
  EXPECT_EQ(Try("G.NewWithNameParent('Orphan', 99)"),
            "fail:GameObjectToLua::NewWithNameParent error!parent handle names no "
            "object!parent handle=99");
  EXPECT_EQ(Try("G.InstantiateByParent(src, 99)"),
            "fail:GameObjectToLua::InstantiateByParent error!parent handle names no "
            "object!parent handle=99");
  EXPECT_EQ(pool().poolSize(), slots);
  // Together with the unchanged pool size, this rules out a slot that was taken and then given
  // back: such a slot would now be counted as free.
  EXPECT_EQ(pool().freeSize(), 0);
  // A copy of Src made before the parent was checked would be left without a parent and add one to
  // the scene's roots.
  EXPECT_EQ(engine::GameObject::Find("Src")->scene()->GetRootGameObjects().size(), roots);
  EXPECT_EQ(engine::GameObject::Find("Orphan"), nullptr);

  // SetParent moves the object to the scene root, then fails on the handle link.
  Run("holder = G.NewWithNameParent('Holder', 0) kid = G.NewWithNameParent('Kid', holder)");
  EXPECT_NE(Try("G.SetParent(kid, 99)").find("fail:"), std::string::npos);
  // The failure does not undo the first half of the move: Kid has already left Holder and stays at
  // the scene root.
  EXPECT_EQ(pool().GetTransform(Handle("kid"))->parent(), nullptr);
}

TEST_F(GameObjectToLuaTest, NamesActivityLayersAndFixedValues) {
  // Activity is passed as a number, where 0 switches off and any other value tried here, such as
  // 7, switches on and reads back as 1. SetGameObjectsActive takes engine objects, not handles, in
  // a table whose n gives the length, and a nil list is accepted and changes nothing. At the end
  // shown is on, hidden is off and root is moved, scaled and turned for the layer check below.
  Run(R"lua(
    root = G.NewWithNameParent('Root', 0)
    shown = G.NewWithNameParent('Shown', root)
    hidden = G.NewWithNameParent('Hidden', root)
    layered = G.NewWithNameParent('Layered', 0)
    G.SetActive(hidden, 0)
    assert(G.GetActive(hidden) == 0 and G.GetActive(shown) == 1)
    G.SetGameObjectsActive({G.GetGameObject(shown), G.GetGameObject(hidden), n = 2}, 0)
    assert(G.GetActive(shown) == 0 and G.GetActive(hidden) == 0)
    G.SetGameObjectsActive(nil, 1)
    G.SetActive(shown, 7)
    assert(G.GetActive(shown) == 1)
    G.SetLocalPosition(root, Vector3.New(3, 3, 3))
    G.SetLocalScale(root, Vector3.New(2, 2, 2))
    G.SetLocalEulerAngles(root, Vector3.New(0, 10, 0))
  )lua");
  // The layer is set on the object from C++; ChangeLayer then copies it from its second handle to
  // its first.
  pool().GetGameObject(Handle("layered"))->set_layer(5);
  Run("G.ChangeLayer(root, layered)");
  EXPECT_EQ(pool().GetGameObject(Handle("root"))->layer(), 5);
  EXPECT_EQ(pool().GetGameObject(Handle("shown"))->layer(), 5);
  // hidden is switched off at this point, so it is passed over and keeps layer 0, while its active
  // sibling shown follows root to layer 5.
  EXPECT_EQ(pool().GetGameObject(Handle("hidden"))->layer(), 0);
  // ChangeLayer also resets root's local placement: position 3 goes to 0, scale 2 to 1 and the 10
  // degree turn to 0. Positions come back as three numbers and print without brackets, whereas the
  // scale is one vector and prints with them.
  EXPECT_EQ(Try("G.GetLocalPosition(root)"), "0,0,0");
  EXPECT_EQ(Try("G.GetLocalScale(root)"), "(1,1,1)");
  EXPECT_EQ(Try("nearV(G.GetLocalEulerAngles(root), 0, 0, 0)"), "true");

  // The setters take the sevens without effect, and both getters go on answering the same fixed
  // vector. The second getter returns three loose numbers, compared with a tolerance.
  Run("G.setVector3LocalPosition(Vector3.New(7, 7, 7)) G.setInt3LocalPosition(7, 7, 7)");
  EXPECT_EQ(Try("G.GetVector3LocalPosition()"), "(1.2,1.5,2.6)");
  EXPECT_EQ(Try("nearV(Vector3.New(G.GetInt3LocalPosition()), 1.2, 1.5, 2.6)"), "true");
}

TEST_F(GameObjectToLuaTest, ResidentObjectsGoUnderTheResidentObjectManager) {
  Run("kept = G.NewWithNameParent('Kept', 0) G.DontDestroyOnLoad(kept)");
  // With no ResidentObjectManager in the scene the call leaves the object where it was, and does
  // so without a report.
  EXPECT_EQ(pool().GetTransform(Handle("kept"))->parent(), nullptr);
  // This local hides the fixture's member `manager` inside the test body only; Handle still reads
  // through the member.
  auto* manager = engine::GameObject::Create("Residents")->AddComponent<Vesk::ResidentObjectManager>();
  Run("G.DontDestroyOnLoad(kept)");
  EXPECT_EQ(pool().GetTransform(Handle("kept"))->parent(), manager->transform());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(GameObjectToLuaTest, ComponentsByKindNumberGetNewHandlesOnTheAskingSlot) {
  // The kind number that stands for engine::Camera in every lookup of this test.
  constexpr int kCamera = 51;
  Run(R"lua(
    root = G.NewWithNameParent('Root', 0)
    child = G.NewWithNameParent('Child', root)
    G.NewWithNameParent('Grandchild', child)
    added = G.AddComponnent(child, 51)
    first = G.TryGetComponent(child, 51)
    second = G.GetComponent(child, 51)
    inChildren = G.GetComponentInChildren(root, 51)
    byName = G.GetComponentByName(child, 'Camera')
    byFullName = G.TryGetComponentByName(child, 'engine.Camera')
    holders = G.FindChildsByComponent(root, 51, 0)
    holder = G.FindChildByComponent(root, 51)
  )lua");
  const int32_t child = Handle("child");
  // A component handle is the object's handle times 10000 plus a running index on that slot. If
  // child were handle 2, the three calls would give 20000, 20001 and 20002.
  EXPECT_EQ(Handle("added"), child * 10000);
  EXPECT_EQ(Handle("first"), child * 10000 + 1);
  EXPECT_EQ(Handle("second"), child * 10000 + 2);
  auto* camera = pool().GetGameObject(child)->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // Lookups don't reuse earlier handles: each name holds a different number, yet all five resolve
  // to the one camera.
  for (const char* name : {"added", "first", "second", "byName", "byFullName"}) {
    EXPECT_EQ(pool().GetComponent(Handle(name)), camera) << name;
  }
  // Component handles found in children are made on the searched slot.
  EXPECT_EQ(Try("inChildren.n, math.floor(inChildren[1] / 10000) == root"), "1,true");
  EXPECT_EQ(Try("holders.n, G.GetName(holders[1]), G.GetName(holder)"), "1,Child,Child");
  EXPECT_EQ(Try("G.GetAndAddComponent(child, 51) ~= 0"), "true");
  // GetAndAddComponent found the camera already there and added none. On root, which has none yet,
  // the same call below creates one.
  EXPECT_EQ(pool().GetGameObject(child)->GetComponents<engine::Camera>().size(), 1u);
  Run("made = G.GetAndAddComponent(root, 51)");
  EXPECT_NE(pool().GetGameObject(Handle("root"))->GetComponent<engine::Camera>(), nullptr);
  EXPECT_EQ(Try("G.AddComponnentByType(root, 'engine.Camera') ~= 0"), "true");
  // AddComponnentByType adds without looking for an existing component, so root now has a second
  // camera beside the one just made.
  EXPECT_EQ(pool().GetGameObject(Handle("root"))->GetComponents<engine::Camera>().size(), 2u);
  EXPECT_TRUE(Reports().empty());

  // Missing components: nil lists, 0 handles and, for the reporting lookups, a report.
  Run("empty = G.NewWithNameParent('Empty', 0)");
  EXPECT_EQ(Try("G.FindChildsByComponent(empty, 51, 1), G.GetComponentInChildren(empty, 51, 1)"), "nil,nil");
  EXPECT_EQ(Try("G.FindChildByComponent(empty, 51), G.TryGetComponent(empty, 51)"), "0,0");
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(Try("G.GetComponent(empty, " + std::to_string(kCamera) + ")"), "0");
  EXPECT_EQ(Try("G.GetComponentByName(empty, 'Camera')"), "0");
  // The lookup by number reports the full type name, engine.Camera, while the lookup by name
  // repeats the text it was given. TryGetComponent and the list lookups above stay silent.
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{
                "GameObjectToLua::GetComponent error!there are no com Type=engine.Camera in obj=Empty",
                "GameObjectToLua::GetComponentByName error!there are no com Type=Camera in obj=Empty"}));
}

TEST_F(GameObjectToLuaTest, KindLookupsFindDerivedClassesAndRepeatedEntriesAlike) {
  Run("root = G.NewWithNameParent('Root', 0) child = G.NewWithNameParent('Child', root)");
  engine::GameObject* root = pool().GetGameObject(Handle("root"));
  engine::GameObject* child = pool().GetGameObject(Handle("child"));
  // The components are added from C++ so that their addresses are known and can be compared with
  // what the handles resolve to.
  auto* grid = root->AddComponent<widgets::UIGrid>();
  auto* renderer = child->AddComponent<engine::MeshRenderer>();
  auto* label = child->AddComponent<widgets::UILabel>();
  Run(R"lua(
    grid3 = G.GetComponent(root, 3)
    grid9 = G.GetComponent(root, 9)
    anyRenderer = G.GetComponentInChildren(root, 31)
    anyWidget = G.TryGetComponent(child, 45)
  )lua");
  // Kinds 3 and 9 both lead to the same UIGrid, yet each lookup still makes a handle of its own.
  EXPECT_NE(Handle("grid3"), Handle("grid9"));
  EXPECT_EQ(pool().GetComponent(Handle("grid3")), grid);
  EXPECT_EQ(pool().GetComponent(Handle("grid9")), grid);
  EXPECT_EQ(Try("anyRenderer.n"), "1");
  // Kind 31 finds a MeshRenderer and kind 45 a UILabel, so a lookup by number accepts a class
  // derived from the one the number stands for. Lookups by name do not.
  EXPECT_EQ(pool().GetComponent(std::stoi(Try("anyRenderer[1]"))), renderer);
  EXPECT_EQ(pool().GetComponent(Handle("anyWidget")), label);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(GameObjectToLuaTest, LookupsByNameAnswerTheExactClassOnly) {
  Run("h = G.NewWithNameParent('Holder', 0)");
  engine::GameObject* holder = pool().GetGameObject(Handle("h"));
  // The label goes on before the plain widget, so a search that accepted derived classes would
  // meet the label first and return the wrong component.
  auto* label = holder->AddComponent<widgets::UILabel>();
  auto* widget = holder->AddComponent<widgets::UIWidget>();
  Run(R"lua(
    widget = G.TryGetComponentByName(h, 'UIWidget')
    reported = G.GetComponentByName(h, 'UIWidget')
    label = G.GetComponentByName(h, 'UILabel')
  )lua");
  EXPECT_EQ(pool().GetComponent(Handle("widget")), widget) << "not the label, a kind derived from it";
  EXPECT_EQ(pool().GetComponent(Handle("reported")), widget);
  EXPECT_EQ(pool().GetComponent(Handle("label")), label);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(GameObjectToLuaTest, BoxSizeAndPanelDepthComeFromTheObjectAndItsRelatives) {
  Run(R"lua(
    outer = G.NewWithNameParent('Outer', 0)
    middle = G.NewWithNameParent('Middle', outer)
    inner = G.NewWithNameParent('Inner', middle)
    hiddenBox = G.NewWithNameParent('HiddenBox', inner)
    box = G.NewWithNameParent('Box', inner)
  )lua");
  // Nothing has a panel or a box yet, which shows the fallbacks: depth 1 for the panel and 0,0 for
  // the size.
  EXPECT_EQ(Try("G.GetPanelInParent(inner), G.GetBoxSize(outer)"), "1,0,0");
  auto panel = [&](const char* name, int32_t depth) {
    pool().GetGameObject(Handle(name))->AddComponent<widgets::UIPanel>()->depth = depth;
  };
  panel("outer", 7);
  panel("middle", 3);
  // Outer's 7 wins over the nearer 3 on Middle, even when the search starts at Middle itself.
  EXPECT_EQ(Try("G.GetPanelInParent(inner), G.GetPanelInParent(middle)"), "7,7");
  Run("G.SetActive(outer, 0)");
  // Middle is still switched on but now lies under an inactive object, so its panel doesn't count
  // either and the answer is the fallback 1, not 3.
  EXPECT_EQ(Try("G.GetPanelInParent(inner)"), "1");
  // Switched on again so that the box checks below start from an active tree.
  Run("G.SetActive(outer, 1)");

  // The z size of 9 is there to be ignored: GetBoxSize answers x and y only.
  auto box = [&](const char* name, float x, float y) {
    pool().GetGameObject(Handle(name))->AddComponent<engine::BoxCollider>()->size = {x, y, 9.0f};
  };
  box("hiddenBox", 4.0f, 5.0f);
  box("box", 2.0f, 3.0f);
  Run("G.SetActive(hiddenBox, 0)");
  // HiddenBox comes before Box among Inner's children, but while inactive it is skipped and Box's
  // 2,3 is given. Once active it is met first and gives 4,5.
  EXPECT_EQ(Try("G.GetBoxSize(outer)"), "2,3");
  Run("G.SetActive(hiddenBox, 1)");
  EXPECT_EQ(Try("G.GetBoxSize(outer)"), "4,5");
}

TEST_F(GameObjectToLuaTest, EveryComponentKindCanBeAddedFoundAndListedByNumber) {
  // Each kind gets an object of its own, so one component can't satisfy the lookup of another.
  // Kind 8 is left out because it is not a component. Failures are gathered instead of asserted,
  // so one run names every kind that fails. The final concat is needed: Global reads a table as
  // "", which would pass whatever it held.
  Run(R"lua(
    problems = {}
    for kind = 0, 60 do
      if kind ~= 8 then
        local h = G.New()
        local added = try(function() return G.AddComponnent(h, kind) end)
        local found = G.TryGetComponent(h, kind)
        local listed = G.GetComponentInChildren(h, kind, 1)
        if added:find('fail:') or found == 0 or not listed then
          problems[#problems + 1] = kind .. ' ' .. added
        end
      end
    end
    problems = table.concat(problems, '; ')
  )lua");
  EXPECT_EQ(Global("problems"), "");
}

TEST_F(GameObjectToLuaTest, KindNumbersOutsideTheTableOrNotComponentsFailFirst) {
  // Some cases use the released handle on purpose. Looking it up would leave a report, so an empty
  // list shows that the kind number is refused before the handle is looked at.
  Run("h = G.New() released = G.New() G.DestroyObjHandle(released)");
  struct Case {
    const char* call;
    const char* error;
  };
  const Case cases[] = {
      {"G.AddComponnent(h, 61)", "GameObjectToLua: no component kind 61 (kinds are 0 to 60)"},
      {"G.TryGetComponent(released, -1)", "GameObjectToLua: no component kind -1 (kinds are 0 to 60)"},
      {"G.GetComponent(released, 8)", "GameObjectToLua: component kind 8 (Localization) is not"},
      {"G.GetAndAddComponent(h, 8)", "GameObjectToLua: component kind 8 (Localization) is not"},
      {"G.FindChildByComponent(released, 99)", "GameObjectToLua: no component kind 99"},
      {"G.GetComponentInChildren(h, 8, 1)", "GameObjectToLua: component kind 8 (Localization) is not"},
      {"G.AddComponnentByType(h, 'engine.Transform2')",
       "GameObjectToLua::AddComponnentByType error!no component Type=engine.Transform2"},
  };
  for (const Case& c : cases) {
    const std::string result = Try(c.call);
    // rfind with position 0 matches only at the start, so the text must begin with "fail:". The
    // message itself is matched as a part, because the table gives just its opening for some
    // cases.
    EXPECT_EQ(result.rfind("fail:", 0), 0u) << c.call << " gave " << result;
    EXPECT_NE(result.find(c.error), std::string::npos) << c.call << " gave " << result;
    EXPECT_TRUE(Reports().empty()) << c.call;
  }
}

// Which pool lookup an operation makes first; it decides whether the expected report names
// GetGameObject or GetTransform.
enum class Lookup { Object, Transform };

// What an operation does when its handle names no live object: a guarded one gives `guarded`,
// the others fail naming `fails`; a released handle gets `reports` reports of its lookup.
struct NoObjectCase {
  const char* call;  // h is the handle under test; ok a live handle with a child
  Lookup lookup;
  // The exact text Try gives: "0", "nil" or "0,0,0" for a call with results, and "" for one that
  // returns nothing.
  const char* guarded;  // nullptr: the call fails
  // Must be set whenever guarded is null. It is the name in the error, which can differ from the
  // call: GetComponentByName fails as TryGetComponentByName.
  const char* fails = nullptr;
  int reports = 1;
};

// Operations that take two handles appear with h in either place where both are checked, as in
// ChangeLayer(h, ok) and ChangeLayer(ok, h). The same ok object serves all rows for all three
// targets.
const NoObjectCase kNoObjectCases[] = {
    {"G.Instantiate(h)", Lookup::Object, "0"},
    {"G.InstantiateByParent(h, ok)", Lookup::Object, "0"},
    {"G.InstantiateByBrother(h, ok)", Lookup::Object, nullptr, "InstantiateByBrother"},
    {"G.InstantiateByBrother(ok, h)", Lookup::Transform, nullptr, "InstantiateByBrother"},
    {"G.Find(h, 'Kid')", Lookup::Transform, "0"},
    {"G.GetChild(h, 0)", Lookup::Transform, "0"},
    {"G.GetChildCount(h)", Lookup::Transform, nullptr, "GetChildCount"},
    {"G.FindChildByComponent(h, 51)", Lookup::Object, nullptr, "FindChildByComponent"},
    {"G.FindChildsByComponent(h, 51, 1)", Lookup::Object, nullptr, "FindChildsByComponent"},
    {"G.GetGameObject(h)", Lookup::Object, "nil"},
    {"G.CleanChildren(h)", Lookup::Transform, ""},
    {"G.RemoveAllChild(h)", Lookup::Transform, ""},
    {"G.DetachChildren(h)", Lookup::Transform, nullptr, "DetachChildren"},
    {"G.GetName(h)", Lookup::Object, nullptr, "GetName"},
    {"G.SetName(h, 'n')", Lookup::Object, nullptr, "SetName"},
    {"G.SetActive(h, 1)", Lookup::Object, ""},
    {"G.DontDestroyOnLoad(h)", Lookup::Object, ""},
    {"G.GetActive(h)", Lookup::Object, "0"},
    {"G.ChangeLayer(h, ok)", Lookup::Object, nullptr, "ChangeLayer"},
    {"G.ChangeLayer(ok, h)", Lookup::Object, nullptr, "ChangeLayer"},
    {"G.SetParent(h, ok)", Lookup::Transform, ""},
    {"G.SetBrother(h, ok)", Lookup::Transform, nullptr, "SetBrother"},
    {"G.SetBrother(ok, h)", Lookup::Transform, nullptr, "SetBrother"},
    {"G.Reset(h)", Lookup::Transform, nullptr, "Reset"},
    {"G.SetLocalPosition(h, Vector3.New(1, 2, 3))", Lookup::Transform, ""},
    {"G.GetLocalPosition(h)", Lookup::Transform, "0,0,0"},
    {"G.SetPosition(h, Vector3.New(1, 2, 3))", Lookup::Transform, nullptr, "SetPosition"},
    {"G.GetPosition(h)", Lookup::Transform, "0,0,0"},
    {"G.SetLocalScale(h, Vector3.New(1, 2, 3))", Lookup::Transform, nullptr, "SetLocalScale"},
    {"G.GetLocalScale(h)", Lookup::Transform, nullptr, "GetLocalScale"},
    {"G.SetLocalRotation(h, Vector3.New(1, 2, 3))", Lookup::Transform, nullptr, "SetLocalRotation"},
    {"G.SetLocalEulerAngles(h, Vector3.New(1, 2, 3))", Lookup::Transform, nullptr, "SetLocalEulerAngles"},
    {"G.GetLocalEulerAngles(h)", Lookup::Transform, nullptr, "GetLocalEulerAngles"},
    {"G.SetLocalEulerAnglesByQuaternion(h, 1, 2)", Lookup::Transform, nullptr,
     "SetLocalEulerAnglesByQuaternion"},
    {"G.GetForward(h)", Lookup::Transform, nullptr, "GetForward"},
    {"G.SetForward(h, Vector3.New(1, 0, 0))", Lookup::Transform, ""},
    {"G.SetUp(h, Vector3.New(1, 0, 0))", Lookup::Transform, nullptr, "SetUp"},
    {"G.TransformPoint(h, Vector3.New(1, 0, 0))", Lookup::Transform, nullptr, "TransformPoint"},
    {"G.InverseTransformPoint(h, Vector3.New(1, 0, 0))", Lookup::Transform, nullptr, "InverseTransformPoint"},
    {"G.TransformDirection(h, Vector3.New(1, 0, 0))", Lookup::Transform, nullptr, "TransformDirection"},
    {"G.InverseTransformDirection(h, Vector3.New(1, 0, 0))", Lookup::Transform, nullptr,
     "InverseTransformDirection"},
    {"G.AddComponnent(h, 51)", Lookup::Object, nullptr, "AddComponnent"},
    {"G.AddComponnentByType(h, 'engine.Camera')", Lookup::Object, nullptr, "AddComponnentByType"},
    {"G.TryGetComponent(h, 51)", Lookup::Object, "0"},
    // The missing-component report needs the object's name: a second lookup, then the failure.
    {"G.GetComponent(h, 51)", Lookup::Object, nullptr, "GetComponent", 2},
    {"G.TryGetComponentByName(h, 'Camera')", Lookup::Object, nullptr, "TryGetComponentByName"},
    {"G.GetComponentByName(h, 'Camera')", Lookup::Object, nullptr, "TryGetComponentByName"},
    {"G.GetAndAddComponent(h, 51)", Lookup::Object, nullptr, "GetAndAddComponent"},
    {"G.GetComponentInChildren(h, 51)", Lookup::Object, nullptr, "GetComponentInChildren"},
    {"G.GetComponentInChildren(h, 51, 1)", Lookup::Object, nullptr, "GetComponentInChildren"},
};

TEST_F(GameObjectToLuaTest, EveryOperationOnAHandleWithoutALiveObjectIsGuardedOrFails) {
  // The null handle, a released handle, and a held handle whose object the engine destroyed.
  Run(R"lua(
    ok = G.NewWithNameParent('Ok', 0)
    G.NewWithNameParent('Kid', ok)
    dead = G.New()
    released = G.New()
    G.DestroyObjHandle(released)
  )lua");
  // Destroys the object at once, with no step needed, while the slot of dead stays occupied. That
  // sets it apart from released, whose slot has been given back.
  engine::Object::DestroyImmediate(pool().GetGameObject(Handle("dead")));
  // name is Lua source assigned to h, either the literal 0 or a global's name; reported tells
  // whether the pool logs a lookup of such a handle.
  struct Target {
    const char* name;
    bool reported;
  };
  // Only the released handle is reported. The null handle and the occupied slot with a dead object
  // fail their lookup silently, though the operations treat all three alike.
  for (const Target& target : {Target{"0", false}, Target{"released", true}, Target{"dead", false}}) {
    Run(std::string("h = ") + target.name);
    // Messages carry the handle's number, not its name, so the text is read back from Lua to build
    // the expected strings.
    const std::string h = Global("h");
    for (const NoObjectCase& c : kNoObjectCases) {
      const std::string result = Try(c.call);
      const std::string where = std::string(c.call) + " with h=" + target.name;
      if (c.guarded) {
        EXPECT_EQ(result, c.guarded) << where;
      } else {
        // For GetName on the null handle this builds "fail:GameObjectToLua::GetName error!obj is
        // null!obj handle=0".
        EXPECT_EQ(result,
                  std::string("fail:GameObjectToLua::") + c.fails + " error!obj is null!obj handle=" + h)
            << where;
      }
      const std::string report = std::string("LuaObjectPool::") +
                                 (c.lookup == Lookup::Object ? "GetGameObject" : "GetTransform") +
                                 " get NULL!obj handle=" + h;
      // The count-and-value constructor gives that many copies of the same line: two for
      // GetComponent on the released handle, none for a target that isn't reported.
      const std::vector<std::string> expected(target.reported ? static_cast<std::size_t>(c.reports) : 0u,
                                              report);
      // Reports() has to be called for every case, even when nothing is expected, because it also
      // empties the list before the next call.
      EXPECT_EQ(Reports(), expected) << where;
    }
  }
}

}  // namespace
}  // namespace BrumelFramework
