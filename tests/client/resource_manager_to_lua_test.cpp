// test-labels: threads
// Scripts load assets through Vesk.ResourceManagerToLua over content built by halcyra-bundle: objects,
// handles on templates and on their copies, exact bundle names, batches in path order, level loads,
// synchronous loads, and batches that end with the resource manager.
#include "client/resource_manager_to_lua.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "client/resource_manager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "foundation/foundation_fixture.h"
#include "luabind/lua_error.h"
#include "luabind/values.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/lua_eval.h"

namespace {

using Halcyra::AssetManager;
using Vesk::ResourceManager;

// The root is named Knight, the name the tests expect on both the template and its copies.
const char kKnight[] = R"({"format": "halcyra-template", "version": 1,
    "object": {"name": "Knight", "children": [{"name": "Sword"}]}})";

// Builds the shared content. Each folder under bundles/Data becomes a bundle and the file in it an
// asset, so bundles/Data/Cfg.txt/cfg.txt is reached as path 'Data/Cfg.txt', or by its exact names
// as bundle 'data/cfg.txt' with asset 'cfg'. Bundle names come out in lower case, which the
// exact-name test depends on.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("bundles/Heroes/Knight.prefab/knight.prefab", kKnight);
    Source("bundles/Data/Cfg.txt/cfg.txt", "cfg");
    Source("bundles/Data/Early.txt/early.txt", "early");
    Source("bundles/Data/Late.txt/late.txt", "late");
    Source("bundles/Levels/Main/Main.scene",
           R"({"format": "halcyra-scene", "version": 1, "objects": [{"id": 1, "name": "MainRoot"}]})");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// GoogleTest owns and deletes the environment, so nothing here may delete it. Registration happens
// during static initialisation, early enough for the content to exist when the first test runs.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class ResourceManagerToLuaTest : public foundation_testing::FoundationTest {
 protected:
  // What an earlier test left in the asset manager is disposed of before the manifest is loaded
  // again. A failed ASSERT here also keeps the test body from running, so the bodies can rely on
  // both components.
  void SetUp() override {
    FoundationTest::SetUp();
    ASSERT_TRUE(Finish(AssetManager::Dispose()));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.1));
    resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    lua = engine::GameObject::Create("LuaManager")->AddComponent<Vesk::LuaManager>();
    Run("RM = Vesk.ResourceManagerToLua");
  }
  // The engine is reset before the assets are released, so that the objects using them go first.
  // The handle pool is a process-wide singleton and is cleared last; its entries would otherwise
  // carry over into the next test.
  void TearDown() override {
    engine::Engine::Instance().Reset();
    testing_support::ReleaseAllAssets(0.1);
    FoundationTest::TearDown();
    BrumelFramework::LuaObjectPool::Clear();
  }

  template <class Wait>
  static bool Finish(const std::shared_ptr<Wait>& wait) {
    return testing_support::FinishAssetWait(wait, 0.1);
  }
  // Asynchronous loads progress only while the engine steps. A frame is 0.02 s, so Frames(30)
  // advances 0.6 s.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02);
  }
  void Run(const std::string& chunk) { lua->lua()->DoString(chunk); }
  // Results are compared as text: nil reads as "nil", and a handle reads as a plain integer such
  // as "0".
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*lua->lua(), expression);
  }
  // The text of the text asset in the Lua global, "<none>" for anything else.
  std::string TextOf(const std::string& global) {
    lua_State* L = lua->lua()->L();
    lua_getglobal(L, global.c_str());
    auto* text = dynamic_cast<engine::TextAsset*>(luabind::Value<engine::Object*>::Get(L, -1));
    lua_pop(L, 1);
    return text ? text->text() : "<none>";
  }
  // Scripts get game objects as integer handles, which the pool turns back into pointers. If the
  // callback never ran, the expression reads "nil" and std::stoi throws, which fails the test.
  engine::GameObject* ObjectOf(const std::string& expression) {
    return BrumelFramework::LuaObjectPool::singleton().GetGameObject(std::stoi(Eval(expression)));
  }

  // Both components belong to the engine's game objects; these pointers dangle once the object is
  // destroyed or the engine is reset.
  ResourceManager* resources = nullptr;
  Vesk::LuaManager* lua = nullptr;
};

// Callbacks store what they receive in Lua globals, which are read back after some frames. The
// last argument of the game object loads chooses the result: 0 for the template itself, 1 for a
// new copy.
TEST_F(ResourceManagerToLuaTest, SingleLoadsDeliverObjectsOrHandlesOnTheTemplateOrACopyNamedAsIt) {
  Run(R"(
    RM.LoadObject('Data/Cfg.txt', function(o) text = o end)
    RM.LoadObjectFree('Data/Cfg.txt', function(o) freeText = o end)
    RM.LoadGameObject('Data/Cfg.txt', function(h) notObject = h end, 1)
    RM.LoadGameObject('Heroes/Knight.prefab', function(h) copy = h end, 1)
    RM.LoadGameObjectFree('Heroes/Knight.prefab', function(h) template = h end, 0)
    RM.LoadObject('No/Such.txt', function(o) missing = o; missingCalled = true end)
  )");
  // Checked before any frame runs. The separate flag tells a callback that received nil from one
  // that was never called, since missing reads nil in both cases.
  EXPECT_EQ(Eval("missingCalled"), "true") << "a failed load is delivered inside the call";
  EXPECT_EQ(Eval("missing"), "nil");
  Frames(30);
  EXPECT_EQ(TextOf("text"), "cfg");
  EXPECT_EQ(TextOf("freeText"), "cfg");
  EXPECT_EQ(Eval("notObject"), "0") << "a text asset is not a game object";

  engine::GameObject* copy = ObjectOf("copy");
  engine::GameObject* templateObject = ObjectOf("template");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(templateObject, nullptr);
  EXPECT_NE(copy, templateObject);
  EXPECT_EQ(copy->name(), "Knight") << "no clone suffix";
  EXPECT_EQ(copy->scene(), &engine::Engine::Instance().activeScene());
  EXPECT_EQ(templateObject->scene(), nullptr) << "the template asset itself, outside every scene";
  EXPECT_EQ(templateObject->name(), "Knight");
}

TEST_F(ResourceManagerToLuaTest, BundleAndAssetNamesAreUsedExactlyAsGiven) {
  Run(R"(
    RM.LoadObjectByAssetBundleName('DATA/CFG.TXT', 'cfg', function(o) upper = o; upperCalled = true end)
    RM.LoadObjectByAssetBundleNameFree('data/cfg.txt', 'cfg', function(o) lower = o end)
    RM.LoadGameObjectByAssetBundleName('heroes/knight.prefab', 'knight', function(h) knight = h end, 0)
    RM.LoadGameObjectByAssetBundleNameFree('Heroes/Knight.prefab', 'knight', function(h) knightUpper = h end, 0)
  )");
  Frames(30);
  EXPECT_EQ(Eval("upperCalled"), "true");
  EXPECT_EQ(TextOf("upper"), "<none>") << "no lower-casing, unlike the path forms";
  EXPECT_EQ(TextOf("lower"), "cfg");
  EXPECT_NE(Eval("knight"), "0");
  EXPECT_EQ(Eval("knightUpper"), "0");
}

TEST_F(ResourceManagerToLuaTest, BatchesDeliverInPathOrderWhateverTheCompletionOrder) {
  // The first path's bundle is open already, the second opens, the third fails at once: they finish
  // third, first, second.
  ASSERT_NE(AssetManager::LoadBundleSync("data/early.txt"), nullptr);
  // The count travels in a.n because a failed load leaves nil in its slot; with a hole in the
  // array, Lua's # operator is not a dependable length.
  Run(R"(
    RM.LoadMutiObject({}, function(a) emptyLength = a.n end)
    RM.LoadMutiObject({'Data/Early.txt', 'Data/Late.txt', 'No/Such.txt'}, function(a)
      early, late, missing, length = a[1], a[2], a[3], a.n
    end)
    RM.LoadMutiGameObjectFree({'Heroes/Knight.prefab', 'Data/Cfg.txt', 'Heroes/Knight.prefab'}, function(a)
      handles = a
    end, 1)
  )");
  EXPECT_EQ(Eval("emptyLength"), "0") << "an empty batch is called at once";
  // The third path has already failed, yet the callback has not run: a batch reports once, after
  // its last load is done.
  EXPECT_EQ(Eval("length"), "nil");
  Frames(40);
  EXPECT_EQ(Eval("length"), "3");
  EXPECT_EQ(TextOf("early"), "early");
  EXPECT_EQ(TextOf("late"), "late");
  EXPECT_EQ(Eval("missing"), "nil");
  EXPECT_EQ(Eval("handles.n"), "3");
  // An asset that is not a game object keeps its place as handle 0, so later results do not move
  // up.
  EXPECT_EQ(Eval("handles[2]"), "0");
  engine::GameObject* first = ObjectOf("handles[1]");
  engine::GameObject* third = ObjectOf("handles[3]");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(third, nullptr);
  EXPECT_NE(first, third) << "one copy per path";
  EXPECT_EQ(first->name(), "Knight");

  Run("RM.LoadMutiGameObject({'Heroes/Knight.prefab'}, function(a) templates = a end, 0)");
  Run("RM.LoadMutiObjectFree({'Data/Cfg.txt'}, function(a) freeBatch = a end)");
  Frames(40);
  EXPECT_EQ(ObjectOf("templates[1]")->scene(), nullptr);
  // TextOf looks a global up by its literal name, so the array element has to be copied into a
  // global first.
  Run("freeText = freeBatch[1]");
  EXPECT_EQ(TextOf("freeText"), "cfg");
}

TEST_F(ResourceManagerToLuaTest, BatchesEndWithTheResourceManagerAndLoadsWithoutOneFailTheCall) {
  Run("RM.LoadMutiObject({'Data/Cfg.txt', 'Data/Late.txt'}, function(a) batch = a end)");
  // The manager goes away before a single frame has run, while the batch is still pending. The 40
  // frames that follow are enough for a batch to finish in the test above, so a nil here means the
  // callback was dropped.
  engine::Object::DestroyImmediate(resources->gameObject());
  Frames(40);
  EXPECT_EQ(Eval("batch"), "nil");
  Run("ok, failure = pcall(RM.LoadObject, 'Data/Cfg.txt', function() end)");
  EXPECT_EQ(Eval("ok"), "false");
  EXPECT_NE(Eval("failure").find("the resource manager is not running"), std::string::npos)
      << Eval("failure");
  // An empty batch normally calls back inside the call. Without a manager it raises an error
  // first, and the callback stays uncalled.
  Run("ok = pcall(RM.LoadMutiGameObject, {}, function() emptyCalled = true end, 0)");
  EXPECT_EQ(Eval("ok"), "false");
  EXPECT_EQ(Eval("emptyCalled"), "nil");
}

// The callback also runs for a level that does not exist, so its being called does not tell a
// script that the level was loaded.
TEST_F(ResourceManagerToLuaTest, LevelLoadsCallBackLoadedOrNotAndANilCallbackIsSilent) {
  Run(R"(
    RM.LoadLevel('Nowhere', function() missingDone = true end)
    RM.LoadLevel('Main', nil)
    RM.LoadLevel('Main', function() mainDone = true end)
  )");
  Frames(40);
  EXPECT_EQ(Eval("missingDone"), "true");
  EXPECT_EQ(Eval("mainDone"), "true");
  EXPECT_NE(engine::GameObject::Find("MainRoot"), nullptr);
  EXPECT_TRUE(console->messages(engine::LogType::Exception).empty());
}

TEST_F(ResourceManagerToLuaTest, SynchronousLoads) {
  // These calls return their results directly, so no frame is run before the checks. The last
  // statement shows that unloading unused assets leaves those held by Lua globals readable.
  Run(R"(
    copy = RM.LoadGameObjectSync('Heroes/Knight.prefab', 7)
    notObject = RM.LoadGameObjectSync('Data/Cfg.txt', 1)
    missing = RM.LoadGameObjectSync('No/Such.prefab', 0)
    text = RM.LoadObjectSync('Data/Cfg.txt')
    exact = RM.LoadObjectSyncByAssetBundleName('data/cfg.txt', 'cfg')
    upper = RM.LoadObjectSyncByAssetBundleName('Data/Cfg.txt', 'cfg')
    RM.UnloadUnusedAssets()
  )");
  engine::GameObject* copy = ObjectOf("copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->scene(), nullptr) << "any non-zero instance makes a copy";
  EXPECT_EQ(Eval("notObject"), "0");
  EXPECT_EQ(Eval("missing"), "0");
  EXPECT_EQ(TextOf("text"), "cfg");
  EXPECT_EQ(TextOf("exact"), "cfg");
  EXPECT_EQ(Eval("upper"), "nil");
}

TEST_F(ResourceManagerToLuaTest, AssetsAScriptHoldsSurviveClearMemoryUntilLuaLetsGo) {
  Run(R"(
    text = RM.LoadObjectSync('Data/Cfg.txt')
    template = RM.LoadGameObjectSync('Heroes/Knight.prefab', 0)
  )");
  lua_State* L = lua->lua()->L();
  lua_getglobal(L, "text");
  // A Ref does not keep its asset loaded; it compares equal to nullptr once the object is
  // destroyed. That lets the test watch the asset without affecting its lifetime.
  engine::Ref<engine::Object> text(luabind::Value<engine::Object*>::Get(L, -1));
  lua_pop(L, 1);
  engine::Ref<engine::GameObject> knight(ObjectOf("template"));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(knight, nullptr);

  Run("Vesk.Util.ClearMemory()");
  Frames(3);
  EXPECT_EQ(TextOf("text"), "cfg") << "the text asset a Lua global holds";
  EXPECT_NE(knight, nullptr) << "the template a handle names";

  // The two assets are held in different ways: the text by a Lua value, which must be collected,
  // and the template by its handle, which must be released explicitly.
  Run("text = nil BrumelFramework.GameObjectToLua.DestroyObjHandle(template) Vesk.Util.ClearMemory()");
  Frames(3);
  EXPECT_EQ(text, nullptr) << "unloaded once Lua has collected its value";
  EXPECT_EQ(knight, nullptr) << "unloaded once its handle is released";

  Run("early = RM.LoadObjectSync('Data/Early.txt') late = RM.LoadObjectSync('Data/Late.txt')");
  lua_getglobal(L, "early");
  engine::Ref<engine::Object> early(luabind::Value<engine::Object*>::Get(L, -1));
  lua_getglobal(L, "late");
  engine::Ref<engine::Object> late(luabind::Value<engine::Object*>::Get(L, -1));
  lua_pop(L, 2);
  engine::Resources::UnloadAsset(early.get());
  EXPECT_EQ(early, nullptr);
  EXPECT_EQ(TextOf("early"), "<none>") << "an asset unloaded explicitly reads as destroyed";
  // L is invalid from here on, so the last check uses the Ref and no longer evaluates Lua.
  lua->Close();
  engine::Resources::UnloadUnusedAssets();
  Frames(3);
  EXPECT_EQ(late, nullptr) << "the closed state holds nothing";
}

}  // namespace
