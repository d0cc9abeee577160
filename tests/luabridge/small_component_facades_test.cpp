// The small component facades driven from Lua through handles: the box collider, behaviours, renderer
// materials, the sky box, role combination, the icon renderer, saved key-value data, the named-object
// search, the crash-report agent and the spring motion of a scrolled panel; which operations are
// guarded, and the failure texts of the others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "device/simulated_device.h"
#include "engine/assets/material.h"
#include "engine/assets/texture2d.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/skybox.h"
#include "engine/scene/content_json.h"
#include "engine/scene/object_tree_reader.h"
#include "luabind/class_registry.h"
#include "luabridge/data_holder.h"
#include "luabridge/lua_manager_fixture.h"
#include "render/icon_render.h"
#include "widgets/ui_spring_panel.h"
#include "world/role_combine.h"

namespace {

using engine::GameObject;

// The holder's dictionary and children as a scene stores them.
const char kHolderScene[] = R"({"format": "halcyra-scene", "version": 1, "objects": [
  {"name": "Holder", "components": [{"type": "BrumelFramework.DataHolder", "fields": {"strData": {
     "_keys": ["empty", "digits", "spaced", "letters", "decimal", "comma", "huge", "hand", "nowhere"],
     "_values": ["", "12", " -7 ", "abc", "2.5", "2,5", "99999999999", "Body/Hand", "Body/Foot"]}}}],
   "children": [{"name": "Body", "children": [{"name": "Hand"}]}]}]})";

// Scripts' short names and the released component handles of every kind, from the object "Gone".
const char kSetUp[] = R"lua(
BC, MB, R = BrumelFramework.BoxColliderToLua, BrumelFramework.MonoBehaviourToLua, BrumelFramework.RendererToLua
SB, RC = BrumelFramework.SkyboxToLua, BrumelFramework.RoleCombineToLua
D, IR = BrumelFramework.DataHolderToLua, Vesk.IconRenderToLua
Find = BrumelFramework.RoleCreateHolderToLua.GetSceneObject
function com(name, kind) return G.GetComponent(Find(name), kind) end
box, renderer, sky, switch = com('Box', 13), com('Mesh', 31), com('Sky', 50), com('Switch', 50)
role, other, holder, icon = com('Role', 22), com('Other', 22), com('Holder', 23), com('Icon', 30)
local gone = Find('Gone')
released = {box = G.GetComponent(gone, 13), renderer = G.GetComponent(gone, 31), sky = G.GetComponent(gone, 50),
            role = G.GetComponent(gone, 22), holder = G.GetComponent(gone, 23), icon = G.GetComponent(gone, 30)}
released.behaviour = released.sky
G.DestroyObjHandle(gone)
live = {box = box, renderer = renderer, sky = sky, behaviour = switch, role = role, holder = holder, icon = icon}
reports = {}
)lua";

// Each test drives the facades through the Lua globals set by kSetUp: live handles by name, and
// `released`, which holds handles of the same kinds whose owner handle was let go. What the
// facades don't expose is read back through FacadeProbe, a static class registered for these
// tests.
class SmallComponentFacadesTest : public luabridge_testing::LuaManagerTest {
 protected:
  // Runs before the fixture of the first test is made, so the probe class is registered before a
  // manager starts. The registry is shared by the process and googletest calls this again when
  // tests are repeated, hence the early return when the class is already there.
  static void SetUpTestSuite() {
    luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
    if (registry.Find("FacadeProbe")) return;
    registry.StaticClass("FacadeProbe")
        .Function("Material", &MaterialNamed)
        .Function("Texture", [] { return Keep(std::make_shared<engine::Texture2D>(2, 2)); })
        .Function("Slots",
                  [](int32_t comHandle) {
                    // Writes the slot list as material names joined by commas, with "-" for an
                    // empty slot: two materials, a gap and a third read "m0,m1,-,m". The handle
                    // must name a live renderer, as the cast result is used unchecked.
                    std::string slots;
                    for (const auto& material : As<engine::Renderer>(comHandle)->sharedMaterials()) {
                      slots += (slots.empty() ? "" : ",") + (material ? material->name() : std::string("-"));
                    }
                    return slots;
                  })
        .Function("Part",
                  [](int32_t comHandle, const std::string& key) {
                    // Tells an empty slot ("none") from a key the role has no slot for ("no
                    // slot"). The first slot with the key decides.
                    for (const RoleCombine::CombineData& slot : As<RoleCombine>(comHandle)->combineObjs) {
                      if (slot.key == key)
                        return slot.combineObj ? slot.combineObj->name() : std::string("none");
                    }
                    // Spelled as std::string because a lambda with a deduced return type needs the
                    // same type from each return; a bare literal would not compile here.
                    return std::string("no slot");
                  })
        .Function("IconTexture", [](int32_t comHandle) {
          // Handed over as a plain pointer, so that Lua can compare it with the texture it passed
          // to SetIcon.
          return As<Vesk::IconRender>(comHandle)->iconMaterial()->mainTexture().get();
        });
  }

  // The order matters: kSetUp finds objects by name, so the scene must be there before it runs,
  // and it needs the base's running manager.
  void SetUp() override {
    LuaManagerTest::SetUp();
    // The simulated device is a singleton, and the crash-report test compares its whole call log,
    // so calls left from an earlier test would break that test.
    device::SimulatedDevice::Instance().Reset();
    BuildScene();
    Run(luabridge_testing::kFacadePrelude);
    Run(kSetUp);
  }
  void TearDown() override {
    // The material test lowers render.maxMaterialIndex to 7 in the process-wide configuration.
    // Clearing it here, which happens even when a test stops at a failed assertion, keeps later
    // tests at the default of 1023.
    base::HostConfig::Current().Clear();
    LuaManagerTest::TearDown();
  }

  // Takes a list of expressions, which Lua evaluates from left to right, and gives their results
  // joined by commas. A call without a result counts as nil in the middle of the list but adds
  // nothing at its end. So "BC.SetEnable(box, 0), BC.GetEnable(box)" gives "nil,0", while a lone
  // call without a result gives the empty text.
  std::string Try(const std::string& expression) {
    return Eval("try(function() return " + expression + " end)");
  }

  // Gives null when the component is of another type as well as when the pool gives none, so a
  // caller can't tell the two apart.
  template <class T>
  static T* As(int32_t comHandle) {
    return dynamic_cast<T*>(BrumelFramework::LuaObjectPool::singleton().GetComponent(comHandle));
  }
  // Lua and the probes get plain pointers, which own nothing. The list behind kept() holds the
  // owning reference, so the asset stays alive however long a script keeps the pointer.
  template <class T>
  static T* Keep(std::shared_ptr<T> asset) {
    kept().push_back(asset);
    return asset.get();
  }
  static engine::Material* MaterialNamed(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->set_name(name);
    return Keep(material);
  }
  // Made on first use and shared by the tests of the process. Nothing removes entries, so assets
  // from earlier tests stay alive until the process ends.
  static std::vector<std::shared_ptr<engine::Object>>& kept() {
    static std::vector<std::shared_ptr<engine::Object>> assets;
    return assets;
  }

 private:
  // The holder comes from scene text so that its dictionary goes through the reader, as saved data
  // would; the other objects are made directly. Names matter here, as kSetUp and the tests look
  // objects up by them.
  void BuildScene() {
    engine::ObjectTreeReader reader("holder.scene", nullptr);
    for (GameObject* root : reader.ReadScene(engine::ParseContentJson(kHolderScene, "holder.scene"))) {
      // The roots the reader returns are added to the active scene here, where the search by name
      // has to find the holder.
      engine::Engine::Instance().activeScene().AddRootGameObject(root);
    }
    GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    auto* mesh = GameObject::Create("Mesh")->AddComponent<engine::MeshRenderer>();
    mesh->set_sharedMaterials({SharedOf(MaterialNamed("m0")), SharedOf(MaterialNamed("m1"))});
    GameObject::Create("Sky")->AddComponent<engine::Skybox>();
    // A second sky box serves as the plain behaviour for MonoBehaviourToLua, so switching or
    // destroying it leaves the one used for SkyboxToLua alone.
    GameObject::Create("Switch")->AddComponent<engine::Skybox>();
    GameObject* iconObject = GameObject::Create("Icon");
    iconObject->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(SharedOf(MaterialNamed("iconBase")));
    iconObject->AddComponent<Vesk::IconRender>();
    AddRole("Role");
    AddRole("Other");
    // Wing and Saddle are bare objects. The role test relies on the saddle having no skinned mesh
    // when it offers it as a weapon.
    GameObject::Create("Wing");
    GameObject::Create("Saddle");
    // Carries one component of each kind that `released` needs. kSetUp takes handles to them and
    // then lets the object's handle go, which makes the component handles stale. The kinds are
    // looked up by registered name and the result is used unchecked, so a name missing from the
    // registry would break the set-up.
    GameObject* gone = GameObject::Create("Gone");
    for (const char* kind : {"engine.BoxCollider", "engine.MeshRenderer", "engine.Skybox", "RoleCombine",
                             "BrumelFramework.DataHolder", "Vesk.IconRender"}) {
      gone->AddComponent(*engine::TypeRegistry::Instance().Find(kind));
    }
  }
  // The qualified call is needed: unqualified, the name would find this member first and call
  // itself.
  static std::shared_ptr<engine::Material> SharedOf(engine::Material* material) {
    return engine::SharedOf(material);
  }
  // A role with an attach root for the wing and the mount, and a skeleton for the weapon.
  static void AddRole(const std::string& name) {
    // The root's name is built from the role's, so "Role" gets "RoleWingRoot", which the wing test
    // checks as the wing's parent. Wing and ride share that root but are separate slots; the
    // weapon slot is the one marked Skinned, and its root is the body itself.
    GameObject* body = GameObject::Create(name);
    GameObject* wingRoot = GameObject::Create(name + "WingRoot");
    wingRoot->transform()->SetParent(body->transform());
    auto* combine = body->AddComponent<RoleCombine>();
    combine->combineObjs.push_back({.key = "wing", .root = wingRoot});
    combine->combineObjs.push_back({.key = "ride", .root = wingRoot});
    combine->combineObjs.push_back(
        {.key = "weapon", .root = body, .type = RoleCombine::CombeineType::Skinned});
  }
};

// Runs each operation twice, on a live handle, where it must not fail, and on a released one. A
// row without a fifth value expects the standard failure text with the released handle's number. A
// guarded row expects '' when the call returns nothing or 'nil' when it returns a null object.
// ChangeBody has two rows because a released handle must be refused as the source and as the
// target.
TEST_F(SmallComponentFacadesTest, GuardedOperationsGiveTheirEmptyResultOthersFailWithTheirText) {
  Run(R"lua(
  local m, t = FacadeProbe.Material('m'), FacadeProbe.Texture()
  -- facade, operation, handle kind, call, what a released handle gives when guarded (nil: it fails)
  local cases = {
    {'BoxColliderToLua', 'SetEnable', 'box', function(h) return BC.SetEnable(h, 1) end},
    {'BoxColliderToLua', 'GetEnable', 'box', function(h) return BC.GetEnable(h) end},
    {'BoxColliderToLua', 'SetWidhAndHeight', 'box', function(h) return BC.SetWidhAndHeight(h, Vector2.New(1, 2)) end},
    {'BoxColliderToLua', 'SetCenterPosition', 'box', function(h) return BC.SetCenterPosition(h, Vector3.New(0, 0, 0)) end},
    {'BoxColliderToLua', 'GetSize', 'box', function(h) return BC.GetSize(h) end},
    {'BoxColliderToLua', 'SetSize', 'box', function(h) return BC.SetSize(h, Vector3.New(1, 1, 1)) end},
    {'BoxColliderToLua', 'GetCenter', 'box', function(h) return BC.GetCenter(h) end},
    {'BoxColliderToLua', 'SetCenter', 'box', function(h) return BC.SetCenter(h, Vector3.New(0, 0, 0)) end},
    {'MonoBehaviourToLua', 'SetEnable', 'behaviour', function(h) return MB.SetEnable(h, 1) end, ''},
    {'MonoBehaviourToLua', 'GetEnable', 'behaviour', function(h) return MB.GetEnable(h) end},
    {'RendererToLua', 'SetMaterial', 'renderer', function(h) return R.SetMaterial(h, m) end, ''},
    {'RendererToLua', 'SetSharedMaterial', 'renderer', function(h) return R.SetSharedMaterial(h, m) end, ''},
    {'RendererToLua', 'GetMaterial', 'renderer', function(h) return R.GetMaterial(h) end, 'nil'},
    {'RendererToLua', 'GetSharedMaterial', 'renderer', function(h) return R.GetSharedMaterial(h) end, 'nil'},
    {'RendererToLua', 'SetMaterialAtIndex', 'renderer', function(h) return R.SetMaterialAtIndex(h, m, 0) end},
    {'RendererToLua', 'SetSharedMaterialAtIndex', 'renderer', function(h) return R.SetSharedMaterialAtIndex(h, m, 0) end},
    {'RendererToLua', 'GetMaterialAtIndex', 'renderer', function(h) return R.GetMaterialAtIndex(h, 0) end},
    {'RendererToLua', 'GetSharedMaterialAtIndex', 'renderer', function(h) return R.GetSharedMaterialAtIndex(h, 0) end},
    {'SkyboxToLua', 'SetMaterial', 'sky', function(h) return SB.SetMaterial(h, m) end},
    {'SkyboxToLua', 'GetMaterial', 'sky', function(h) return SB.GetMaterial(h) end},
    {'RoleCombineToLua', 'ChangeBody', 'role', function(h) return RC.ChangeBody(h, role) end},
    {'RoleCombineToLua', 'ChangeBody', 'role', function(h) return RC.ChangeBody(other, h) end},
    {'RoleCombineToLua', 'ChangeWing', 'role', function(h) return RC.ChangeWing(h, 0) end},
    {'RoleCombineToLua', 'ChangeWeapon', 'role', function(h) return RC.ChangeWeapon(h, 0) end},
    {'RoleCombineToLua', 'ChangeRider', 'role', function(h) return RC.ChangeRider(h, 0) end},
    {'RoleCombineToLua', 'Attach', 'role', function(h) return RC.Attach(h, 'wing', 0) end},
    {'RoleCombineToLua', 'CombineSkinnedMesh', 'role', function(h) return RC.CombineSkinnedMesh(h, 'weapon', 0) end},
    {'RoleCombineToLua', 'Clear', 'role', function(h) return RC.Clear(h) end, ''},
    {'DataHolderToLua', 'GetInt', 'holder', function(h) return D.GetInt(h, 'digits') end},
    {'DataHolderToLua', 'GetFloat', 'holder', function(h) return D.GetFloat(h, 'decimal') end},
    {'DataHolderToLua', 'GetStr', 'holder', function(h) return D.GetStr(h, 'digits') end},
    {'DataHolderToLua', 'GetChild', 'holder', function(h) return D.GetChild(h, 'hand') end},
    {'IconRenderToLua', 'SetIcon', 'icon', function(h) return IR.SetIcon(h, t) end},
  }
  mismatches = {}
  for _, case in ipairs(cases) do
    local facade, operation, kind, call, guarded = unpack(case)
    local onLive, onReleased = try(function() return call(live[kind]) end), try(function() return call(released[kind]) end)
    local expected = guarded or ('fail:' .. facade .. '::' .. operation .. ' error!com is null!com handle=' .. released[kind])
    if onLive:find('^fail:') then mismatches[#mismatches + 1] = facade .. '.' .. operation .. ' live: ' .. onLive end
    if onReleased ~= expected then
      mismatches[#mismatches + 1] = facade .. '.' .. operation .. ' released: ' .. onReleased .. ' (expected ' .. expected .. ')'
    end
  end
  )lua");
  // Mismatches are collected and compared as one text, so a failing run shows every differing row
  // at once instead of stopping at the first.
  EXPECT_EQ(Eval("table.concat(mismatches, '\\n')"), "");
  EXPECT_EQ(Eval("#reports"), "0") << "component handles are looked up without reports";
}

// The depth of 5 set first is gone after the width and height are set: the size reads (4,2,0). The
// centre keeps its third coordinate.
TEST_F(SmallComponentFacadesTest, BoxColliderTakesAFlatSizeAndSwitchesByInteger) {
  EXPECT_EQ(Try("BC.SetSize(box, Vector3.New(1, 1, 5)), BC.SetWidhAndHeight(box, Vector2.New(4, 2)), "
                "BC.GetSize(box)"),
            "nil,nil,(4,2,0)");
  EXPECT_EQ(Try("BC.SetCenterPosition(box, Vector3.New(1, 2, 3)), BC.GetCenter(box)"), "nil,(1,2,3)");
  // Any non-zero integer switches the collider on, a negative one too, and reading gives 1 or 0
  // rather than the number passed.
  EXPECT_EQ(Try("BC.SetEnable(box, -1), BC.GetEnable(box), BC.SetEnable(box, 0), BC.GetEnable(box)"),
            "nil,1,nil,0");
}

TEST_F(SmallComponentFacadesTest, MaterialListsGrowWithEmptySlotsUpToTheIndexWithinTheCap) {
  Run("m, n = FacadeProbe.Material('m'), FacadeProbe.Material('n')");
  EXPECT_EQ(Try("R.GetSharedMaterialAtIndex(renderer, 5), R.GetSharedMaterialAtIndex(renderer, 1) == m"),
            "nil,false");
  // The list starts with two slots. Writing at index 5 makes it six long: slots 2 to 4 are filled
  // with nothing and slot 5 takes the material.
  EXPECT_EQ(Try("R.SetSharedMaterialAtIndex(renderer, m, 5), FacadeProbe.Slots(renderer)"),
            "nil,m0,m1,-,-,-,m");
  // An empty slot reads as nil, just like an index past the end, so nil doesn't tell a script how
  // long the list is.
  EXPECT_EQ(Try("R.GetSharedMaterialAtIndex(renderer, 5) == m, R.GetSharedMaterialAtIndex(renderer, 3)"),
            "true,nil");
  // The own list: the first request puts copies of the shared materials in the slots.
  EXPECT_EQ(Try("R.GetMaterialAtIndex(renderer, 6), FacadeProbe.Slots(renderer)"),
            "nil,m0 (Instance),m1 (Instance),-,-,-,m (Instance)");
  // A material written to the own list is stored as it is, without a copy: the name carries no
  // "(Instance)", and reading the slot gives back the same object.
  EXPECT_EQ(Try("R.SetMaterialAtIndex(renderer, n, 1), FacadeProbe.Slots(renderer)"),
            "nil,m0 (Instance),n,-,-,-,m (Instance)");
  EXPECT_EQ(Try("R.GetMaterialAtIndex(renderer, 1) == n, R.GetMaterial(renderer) == "
                "R.GetMaterialAtIndex(renderer, 0)"),
            "true,true");

  // Taken before the refused calls, to show that a bad index is caught before the list grows.
  const std::string before = Eval("FacadeProbe.Slots(renderer)");
  const std::string refused = "fail:RendererToLua::SetMaterialAtIndex error!index out of range!index=";
  EXPECT_EQ(Try("R.SetMaterialAtIndex(renderer, m, -1)"), refused + "-1 (0 to 1023)");
  // The largest 32-bit integer. Without the check ahead of the growth, this call would ask for
  // over two thousand million slots.
  EXPECT_EQ(Try("R.SetMaterialAtIndex(renderer, m, 2147483647)"), refused + "2147483647 (0 to 1023)");
  // 1024 is the first index above the default cap, so this pins the boundary, and the same cap
  // holds for the shared list.
  EXPECT_EQ(Try("R.SetSharedMaterialAtIndex(renderer, m, 1024)"),
            "fail:RendererToLua::SetSharedMaterialAtIndex error!index out of range!index=1024 (0 to 1023)");
  // Reading refuses negative indexes but has no upper limit in its message, as a read past the end
  // just gives nil and grows nothing.
  EXPECT_EQ(Try("R.GetSharedMaterialAtIndex(renderer, -1)"),
            "fail:RendererToLua::GetSharedMaterialAtIndex error!index out of range!index=-1 (0 or more)");
  EXPECT_EQ(Eval("FacadeProbe.Slots(renderer)"), before) << "refused indexes change nothing";

  // The cap takes effect for the next call, without restarting the manager. Seven is the highest
  // index, not the count, so eight slots are allowed.
  base::HostConfig::Current().Set("render.maxMaterialIndex", "7");
  EXPECT_EQ(Try("R.SetSharedMaterialAtIndex(renderer, m, 8)"),
            "fail:RendererToLua::SetSharedMaterialAtIndex error!index out of range!index=8 (0 to 7)");
  // Writing nil still grows the list: it had six slots and now has eight, the last two empty.
  EXPECT_EQ(Try("R.SetSharedMaterialAtIndex(renderer, nil, 7), FacadeProbe.Slots(renderer)"),
            "nil,m0 (Instance),n,-,-,-,m (Instance),-,-");
}

TEST_F(SmallComponentFacadesTest, ReleasedObjectsGiveNoMaterialWhereGuardedAndFailOnTheSkyBox) {
  Run("own, night = FacadeProbe.Material('own'), FacadeProbe.Material('night')");
  // Reading the own material after setting it makes no copy: the object that was set comes back
  // from both the own and the shared getter.
  EXPECT_EQ(Try("R.SetMaterial(renderer, own), R.GetMaterial(renderer) == own, R.GetSharedMaterial(renderer) "
                "== own"),
            "nil,true,true");
  EXPECT_EQ(Try("SB.SetMaterial(sky, night), SB.GetMaterial(sky) == night"), "nil,true");
  // A live sky box takes nil as its material and then gives nil, so for this facade nil means "no
  // material" and a released handle shows as a failure instead.
  EXPECT_EQ(Try("SB.SetMaterial(sky, nil), SB.GetMaterial(sky)"), "nil,nil");
  // An object's handle is its component handle divided by 10000, rounded down. Letting it go makes
  // the handles of its components stale too.
  Run("G.DestroyObjHandle(math.floor(renderer / 10000)) G.DestroyObjHandle(math.floor(sky / 10000))");
  // The same nil that an empty slot gives, so a script can't use this call to find out whether the
  // renderer's handle is still good.
  EXPECT_EQ(Try("R.GetMaterial(renderer)"), "nil");
  EXPECT_EQ(Try("SB.GetMaterial(sky)"),
            "fail:SkyboxToLua::GetMaterial error!com is null!com handle=" + Eval("sky"));
}

TEST_F(SmallComponentFacadesTest, DataHolderReadsItsSavedDictionary) {
  // An empty value and a missing key both count as 0, and spaces around the number are ignored.
  EXPECT_EQ(Try("D.GetInt(holder, 'empty'), D.GetInt(holder, 'absent'), D.GetInt(holder, 'digits'), "
                "D.GetInt(holder, 'spaced')"),
            "0,0,12,-7");
  EXPECT_EQ(Try("D.GetInt(holder, 'letters')"),
            "fail:DataHolderToLua::GetInt error!value is not a whole number!"
            "key=letters value=abc");
  // The value doesn't fit in 32 bits. It is refused with the same text as letters would be, rather
  // than cut down to some other number.
  EXPECT_EQ(Try("D.GetInt(holder, 'huge')"),
            "fail:DataHolderToLua::GetInt error!value is not a whole number!"
            "key=huge value=99999999999");
  // A fraction is refused, not rounded or cut to 2.
  EXPECT_EQ(Try("D.GetInt(holder, 'decimal')"),
            "fail:DataHolderToLua::GetInt error!value is not a whole number!"
            "key=decimal value=2.5");
  EXPECT_EQ(Try("D.GetFloat(holder, 'decimal'), D.GetFloat(holder, 'empty'), D.GetFloat(holder, 'digits')"),
            "2.5,0,12");
  // The point is the one decimal separator accepted; a comma makes the value no number.
  EXPECT_EQ(Try("D.GetFloat(holder, 'comma')"),
            "fail:DataHolderToLua::GetFloat error!value is not a number!key=comma value=2,5");
  // Text comes back untouched, spaces included. Here an empty value and a missing key do differ:
  // the first gives '', the second nil.
  EXPECT_EQ(Try("D.GetStr(holder, 'spaced'), D.GetStr(holder, 'empty') == '', D.GetStr(holder, 'absent')"),
            " -7 ,true,nil");

  // The child handle is linked under the holder's owner handle and released with it.
  Run("owner = math.floor(holder / 10000) hand = D.GetChild(holder, 'hand')");
  // The stored value is a path below the holder, here "Body/Hand". A path that leads nowhere, an
  // empty one and a missing key each give 0 instead of a failure.
  EXPECT_EQ(Try("G.GetName(hand), D.GetChild(holder, 'nowhere'), D.GetChild(holder, 'empty'), "
                "D.GetChild(holder, 'absent')"),
            "Hand,0,0,0");
  EXPECT_EQ(Try("G.GetName(owner)"), "Holder");
  Run("G.DestroyObjHandle(owner)");
  EXPECT_EQ(Try("G.GetName(hand)"),
            "fail:GameObjectToLua::GetName error!obj is null!obj handle=" + Eval("hand"));
}

TEST_F(SmallComponentFacadesTest, DestroyComForgetsTheHandleThenDestroysTheBehaviour) {
  // Seven reads back as 1, as with the collider: the switch keeps on or off, not the number.
  EXPECT_EQ(
      Try("MB.SetEnable(switch, 0), MB.GetEnable(switch), MB.SetEnable(switch, 7), MB.GetEnable(switch)"),
      "nil,0,nil,1");
  // The component has to be fetched before DestroyCom, since afterwards its handle leads nowhere.
  auto* sky = As<engine::Skybox>(std::stoi(Eval("switch")));
  ASSERT_NE(sky, nullptr);
  // The reference turns false once the object is destroyed, which the plain pointer could not
  // show.
  engine::Ref<engine::Skybox> watched(sky);
  Run("MB.DestroyCom(switch)");
  EXPECT_EQ(Try("MB.GetEnable(switch)"),
            "fail:MonoBehaviourToLua::GetEnable error!com is null!com handle=" + Eval("switch"));
  // The single "nil" stands for SetEnable; DestroyCom ends the list without a result and adds
  // nothing.
  EXPECT_EQ(Try("MB.SetEnable(switch, 1), MB.DestroyCom(switch)"), "nil")
      << "guarded, and forgetting twice is fine";
  EXPECT_TRUE(watched) << "destroyed at the end of the frame";
  Step();
  EXPECT_FALSE(watched);
  EXPECT_EQ(Try("MB.DestroyCom(box)"), "") << "a collider is no behaviour: only its handle is forgotten";
  // The box's handle is gone as well, so even its proper facade refuses it, although DestroyCom
  // left the collider itself alone.
  EXPECT_EQ(Try("BC.GetEnable(box)"),
            "fail:BoxColliderToLua::GetEnable error!com is null!com handle=" + Eval("box"));
}

TEST_F(SmallComponentFacadesTest, RoleCombineSwapsWingWeaponAndMount) {
  EXPECT_EQ(Try("RC.s_KeyWing, RC.s_KeyRide, RC.s_KeyWeapon"), "wing,ride,weapon");
  // pcall returns false and the error, and select picks the error text out, so this checks that
  // writing the key is refused for being read-only.
  EXPECT_NE(Eval("select(2, pcall(function() RC.s_KeyWing = 'x' end))").find("read-only"), std::string::npos);

  Run("wing, saddle = Find('Wing'), Find('Saddle')");
  EXPECT_EQ(Try("RC.ChangeWing(role, wing), FacadeProbe.Part(role, 'wing')"), "nil,Wing");
  // Attaching also moves the part in the scene: it becomes a child of the root that the slot
  // names.
  EXPECT_EQ(GameObject::Find("Wing")->transform()->parent()->name(), "RoleWingRoot");
  // A released wing handle changes nothing after the pool's report; 0 takes the wing off.
  Run("stale = Find('Wing') G.DestroyObjHandle(stale)");
  // The report is read in the same list because Lua evaluates it after ChangeWing has run. The
  // first wing handle still works: Find made a second one for the same object, and just that one
  // was let go.
  EXPECT_EQ(Try("RC.ChangeWing(role, stale), FacadeProbe.Part(role, 'wing'), reports[1]"),
            "nil,Wing,LuaObjectPool::GetGameObject get NULL!obj handle=" + Eval("stale"));
  // Zero means "no part" and empties the slot, whereas the stale handle above left it as it was.
  // Scripts must pass 0 to take a wing off.
  EXPECT_EQ(Try("RC.ChangeWing(role, 0), FacadeProbe.Part(role, 'wing')"), "nil,none");

  EXPECT_EQ(Try("RC.ChangeRider(role, saddle), FacadeProbe.Part(role, 'ride')"), "nil,Saddle");
  // The parts go from the first role to the second. The output is one "nil" for Attach, since
  // ChangeBody comes last and returns nothing.
  EXPECT_EQ(Try("RC.Attach(role, 'wing', wing), RC.ChangeBody(role, other)"), "nil");
  EXPECT_EQ(
      Try("FacadeProbe.Part(role, 'wing'), FacadeProbe.Part(other, 'wing'), FacadeProbe.Part(other, 'ride')"),
      "Wing,Wing,Saddle")
      << "an attached part stays recorded on the source as well";
  // The opposite of ChangeWing, which keeps the old part when given a stale handle.
  EXPECT_EQ(Try("RC.Attach(other, 'ride', stale), FacadeProbe.Part(other, 'ride')"), "nil,none")
      << "Attach passes nothing on for a stale handle, which empties the slot";

  // The role's own messages: a key without a slot, a weapon without a skinned mesh.
  EXPECT_EQ(Try("RC.Attach(other, 'hat', wing), RC.ChangeWeapon(other, saddle), RC.Clear(other)"), "nil,nil");
  // Both problems are logged and the calls return normally, so a script sees no error from a wrong
  // key or an unsuitable weapon.
  EXPECT_TRUE(capture->Contains("RoleCombine::Attach error!attach data not exist!!key=hat"));
  EXPECT_TRUE(capture->Contains(
      "RoleCombine::CombineSkinnedMesh error!combine obj has not skinnedmeshrenderer!!key=weapon"));
  EXPECT_EQ(Eval("FacadeProbe.Part(other, 'wing')"), "none") << "Clear took every part off";
}

TEST_F(SmallComponentFacadesTest, IconSceneSearchAndCrashReportAgent) {
  Run("tex = FacadeProbe.Texture() IR.SetIcon(icon, tex)");
  EXPECT_EQ(Eval("FacadeProbe.IconTexture(icon) == tex"), "true");

  // The search takes a path from a root object as well as a plain name.
  EXPECT_EQ(Try("G.GetName(Find('Holder/Body/Hand')), G.GetName(Find('Wing'))"), "Hand,Wing");
  Run("missing = Find('No Such Object')");
  EXPECT_NE(Eval("missing"), "0") << "a handle is made even when nothing has the name";
  // The handle made for a missing object reads as inactive, while asking for its name fails.
  // GetActive is thus the call that can test the result of a search.
  EXPECT_EQ(Try("G.GetActive(missing)"), "0");
  EXPECT_EQ(Try("G.GetName(missing)"),
            "fail:GameObjectToLua::GetName error!obj is null!obj handle=" + Eval("missing"));

  Run(R"lua(
    local C = BrumelFramework.CrashReportAgentToLua
    C.SetUserId('player-42')
    C.ConfigDefault('channel7', '1.2.3', 'vip', 3)
    C.ConfigAutoQuitApplication(2)
    C.ConfigAutoQuitApplication(0)
  )lua");
  using device::NativeCall;
  // The log is compared whole, so order and number of calls count. Arguments are recorded as text:
  // the integer 3 becomes "3", and the quit switch arrives as "true" for 2 and "false" for 0.
  EXPECT_EQ(device::SimulatedDevice::Instance().callLog(),
            (std::vector<NativeCall>{
                {"CrashReportAgent", "SetUserId", {"player-42"}, "main"},
                {"CrashReportAgent", "ConfigDefault", {"channel7", "1.2.3", "vip", "3"}, "main"},
                {"CrashReportAgent", "ConfigAutoQuitApplication", {"true"}, "main"},
                {"CrashReportAgent", "ConfigAutoQuitApplication", {"false"}, "main"}}));
}

TEST_F(SmallComponentFacadesTest, BeginMoveSpringsTheObjectOfAnObjectHandle) {
  GameObject* list = GameObject::Create("List");
  Publish("list", list);
  Run("SP = BrumelFramework.SpringPanelToLua");
  // The strength of 8.9 loses its fraction and becomes 8; rounding would have given 9.
  EXPECT_EQ(Try("SP.BeginMove(list, Vector3.New(0, 40, 0), 8.9)"), "");
  auto* spring = list->GetComponent<widgets::SpringPanel>();
  ASSERT_NE(spring, nullptr) << "added to the object";
  EXPECT_EQ(spring->strength, 8.0f) << "a whole strength";
  // One frame must bring the object part of the way: a spring that jumped to its target, or had
  // not started, would fail the two checks on y.
  Step(0.1);
  const float y = list->transform()->localPosition().y;
  EXPECT_GT(y, 0.0f);
  EXPECT_LT(y, 40.0f);
  // The spring switches itself off on arrival, which ends the loop; the limit of 100 frames keeps
  // one that never settles from hanging the test. The exact comparison below needs the object to
  // end on the target itself, not just near it.
  for (int frame = 0; frame < 100 && spring->enabled(); ++frame) Step(0.1);
  EXPECT_EQ(list->transform()->localPosition(), engine::Vector3(0, 40, 0));
  EXPECT_FALSE(spring->enabled());

  EXPECT_EQ(Try("SP.BeginMove(list, Vector3.New(0, 0, 0), 10)"), "");
  // A second move takes the component already there and switches it on again, so repeated moves
  // don't pile up springs on the object.
  EXPECT_EQ(list->GetComponents<widgets::SpringPanel>().size(), 1u) << "the same spring again";
  EXPECT_TRUE(spring->enabled());

  // A handle naming no object fails after the pool's report (none for 0); a negative strength fails
  // the spring's own check; neither adds a spring.
  GameObject* still = GameObject::Create("Still");
  Publish("still", still);
  // The reports are emptied after the handle is let go, so the counts below cover the BeginMove
  // calls alone.
  Run("gone = G.New() G.DestroyObjHandle(gone) reports = {}");
  EXPECT_EQ(Try("SP.BeginMove(gone, Vector3.New(0, 1, 0), 5)"),
            "fail:SpringPanelToLua::BeginMove error!obj is null!obj handle=" + Eval("gone"));
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetGameObject get NULL!obj handle=" + Eval("gone"));
  EXPECT_EQ(Try("SP.BeginMove(0, Vector3.New(0, 1, 0), 5)"),
            "fail:SpringPanelToLua::BeginMove error!obj is null!obj handle=0");
  // Still the one report from the stale handle: handle 0 fails with the facade's text but leaves
  // no report from the pool.
  EXPECT_EQ(Eval("#reports"), "1");
  // The message comes from the spring and not from the facade, so just its beginning is checked.
  EXPECT_NE(Try("SP.BeginMove(still, Vector3.New(0, 1, 0), -1)").find("fail:SpringPanel::Begin"),
            std::string::npos);
  EXPECT_EQ(still->GetComponent<widgets::SpringPanel>(), nullptr);
}

}  // namespace
