/*
 * Reads scene documents into detached objects, writes them back and compares the results. One JSON
 * text, kFullProbe, fills a probe's saved fields, and ExpectFullProbe checks it after a first read
 * and again after a write and a second read, so the two must change together. Single bad values
 * are logged and skipped while the rest loads; a document of the wrong shape throws ContentError
 * before anything is built. The writer leaves out objects marked as unsaved when it writes a
 * scene, but not when it writes a single tree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_json.h"
#include "engine/scene/object_tree_reader.h"
#include "engine/scene/object_tree_writer.h"
#include "engine/scene/probe_types.h"

namespace {

using engine::GameObject;
using scene_testing::Probe;
using scene_testing::TestAsset;

class ObjectTreeTest : public engine_testing::EngineTest {
 protected:
  // Takes the inner text of the object list, so several objects can be given with commas between
  // them. Broken JSON or a wrong shape comes out as a ContentError.
  std::vector<GameObject*> Read(const std::string& objects) {
    engine::ObjectTreeReader reader(
        "test.scene",
        [this](const std::string& bundle, const std::string& name,
               const engine::TypeInfo& type) -> engine::Object* {
          // The resolver knows a single asset and also checks that its class fits the type asked
          // for. For anything else it returns null, which the reader logs as an asset that is not
          // loaded.
          if (bundle == "ui/common" && name == "logo" && TestAsset::StaticType().IsA(type)) return logo.get();
          return nullptr;
        });
    return reader.ReadScene(engine::ParseContentJson(
        R"({"format": "halcyra-scene", "version": 1, "objects": [)" + objects + "]}", "test.scene"));
  }

  // The resolver hands out a raw pointer, so the fixture holds the owner for the length of the
  // test.
  std::shared_ptr<TestAsset> logo = std::make_shared<TestAsset>();
};

// Several values would expose a mix-up: 5000000000 does not fit in 32 bits, numbers is not sorted,
// and each entry of paddings leaves out one side, which keeps its default 0. The ids link parent
// and child both ways: probe 3 has probe 5 as its peer, and probe 5 has probe 3.
const char kFullProbe[] = R"({
  "id": 1, "name": "Root", "layer": 5, "tag": "Player",
  "transform": {"id": 2, "position": [1, 2, 3], "rotation": [0, 0, 0.70710677, 0.70710677], "scale": [2, 2, 2]},
  "components": [{"id": 3, "type": "Testing.Probe", "enabled": false, "fields": {
    "flag": true, "count": -7, "big": 5000000000, "ratio": 0.5, "precise": 0.125, "label": "hello",
    "mode": 2, "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "rotation": [0, 1, 0, 0],
    "tint": [1, 0.5, 0.25, 1], "area": [1, 2, 30, 40], "numbers": [3, 1, 2],
    "paddings": [{"left": 1}, {"right": 2}], "padding": {"left": 4, "right": 5},
    "states": {"_keys": ["idle", "pressed"], "_values": [0, 1]},
    "target": {"$object": 4}, "peer": {"$component": 5}, "anchor": {"$component": 2},
    "others": [{"$object": 1}, null, {"$object": 4}],
    "asset": {"$bundle": "ui/common", "$asset": "logo"}}}],
  "children": [{"id": 4, "name": "Child", "active": false,
                "components": [{"id": 5, "type": "Testing.Probe", "fields": {"peer": {"$component": 3}}}]}]
})";

// An ASSERT in here ends only this function; the calling test carries on after the failure is
// recorded.
void ExpectFullProbe(GameObject* root, TestAsset* logo) {
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Root");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(root->tag(), "Player");
  EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(root->transform()->localScale(), engine::Vector3(2, 2, 2));
  // The rotation is a quarter turn about z, stored as the sine and cosine of 45 degrees; the
  // tolerance leaves room for float rounding.
  EXPECT_NEAR(root->transform()->localRotation().z, 0.70710677f, 1e-6);
  Probe* probe = root->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->enabled());
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, -7);
  EXPECT_EQ(probe->big, 5000000000);
  EXPECT_FLOAT_EQ(probe->ratio, 0.5f);
  EXPECT_DOUBLE_EQ(probe->precise, 0.125);
  EXPECT_EQ(probe->label, "hello");
  // The saved number is the enumerator's value, not its position: 2 gives kRunning, the second of
  // two.
  EXPECT_EQ(probe->mode, scene_testing::Mode::kRunning);
  EXPECT_EQ(probe->v2, engine::Vector2(1, 2));
  EXPECT_EQ(probe->v3, engine::Vector3(1, 2, 3));
  EXPECT_EQ(probe->v4, engine::Vector4(1, 2, 3, 4));
  EXPECT_FLOAT_EQ(probe->rotation.y, 1);
  EXPECT_EQ(probe->tint, engine::Color(1, 0.5f, 0.25f, 1));
  EXPECT_FLOAT_EQ(probe->area.height, 40);
  EXPECT_EQ(probe->numbers, (std::vector<int32_t>{3, 1, 2}));
  ASSERT_EQ(probe->paddings.size(), 2u);
  EXPECT_EQ(probe->paddings[0].left, 1);
  EXPECT_EQ(probe->paddings[1].right, 2);
  EXPECT_EQ(probe->padding.right, 5);
  EXPECT_EQ(probe->states.map, (std::map<std::string, int32_t>{{"idle", 0}, {"pressed", 1}}));
  EXPECT_TRUE(probe->states._keys.empty()) << "the after-load hook ran";
  GameObject* child = root->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(probe->target.get(), child);
  EXPECT_EQ(probe->peer.get(), child->GetComponent<Probe>());
  EXPECT_EQ(child->GetComponent<Probe>()->peer.get(), probe);
  EXPECT_EQ(probe->anchor.get(), root->transform());
  ASSERT_EQ(probe->others.size(), 3u);
  EXPECT_EQ(probe->others[0].get(), root);
  EXPECT_EQ(probe->others[1].get(), nullptr);
  EXPECT_EQ(probe->others[2].get(), child);
  EXPECT_EQ(probe->asset.get(), logo);
}

TEST_F(ObjectTreeTest, ReadsEveryKindOfSavedFieldAsleepOutsideEveryScene) {
  Probe::calls().clear();
  std::vector<GameObject*> roots = Read(kFullProbe);
  ASSERT_EQ(roots.size(), 1u);
  ExpectFullProbe(roots[0], logo.get());
  EXPECT_EQ(roots[0]->scene(), nullptr);
  Step();
  EXPECT_TRUE(Probe::calls().empty()) << "objects outside every scene never wake";
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

TEST_F(ObjectTreeTest, WritingAndReadingAgainGivesTheSameObjects) {
  GameObject* original = Read(kFullProbe)[0];
  nlohmann::json written = engine::ObjectTreeWriter().WriteScene({original});
  engine::ObjectTreeReader reader("again", [this](const std::string&, const std::string&,
                                                  const engine::TypeInfo&) { return logo.get(); });
  // The asset entry is set by hand to the bundle and name form, so the second read gets the asset
  // through its own resolver, which returns the logo whatever it is asked for.
  written["objects"][0]["components"][0]["fields"]["asset"] = {{"$bundle", "ui/common"}, {"$asset", "logo"}};
  std::vector<GameObject*> copies = reader.ReadScene(written);
  ASSERT_EQ(copies.size(), 1u);
  ExpectFullProbe(copies[0], logo.get());
  EXPECT_NE(copies[0], original);
}

TEST_F(ObjectTreeTest, AScenesDocumentLeavesOutWhatMayNotBeSaved) {
  GameObject* root = GameObject::CreateDetached("Root");
  GameObject* hidden = GameObject::CreateDetached("Reflection camera");
  hidden->set_hideFlags(engine::HideFlags::HideAndDontSave);
  GameObject* child = GameObject::CreateDetached("Child");
  child->transform()->SetParent(root->transform());
  GameObject* unsaved = GameObject::CreateDetached("Unsaved");
  unsaved->set_hideFlags(engine::HideFlags::DontSave);
  unsaved->transform()->SetParent(root->transform());
  // Nothing is set on this object itself; it drops out of the scene document along with its
  // parent.
  GameObject::CreateDetached("Under unsaved")->transform()->SetParent(unsaved->transform());
  // The mark works on a single component too: the root is still written, with an empty component
  // list.
  root->AddComponent<Probe>()->set_hideFlags(engine::HideFlags::DontSave);
  GameObject* halfHidden = GameObject::CreateDetached("Only hidden in the editor");
  // DontSaveInEditor is only one part of DontSave, and a partial match does not keep an object out
  // of the document.
  halfHidden->set_hideFlags(engine::HideFlags::HideInHierarchy | engine::HideFlags::DontSaveInEditor);

  nlohmann::json scene = engine::ObjectTreeWriter().WriteScene({root, hidden, halfHidden});
  ASSERT_EQ(scene["objects"].size(), 2u);
  EXPECT_EQ(scene["objects"][0]["name"], "Root");
  EXPECT_EQ(scene["objects"][0]["components"].size(), 0u);
  ASSERT_EQ(scene["objects"][0]["children"].size(), 1u);
  EXPECT_EQ(scene["objects"][0]["children"][0]["name"], "Child");
  EXPECT_EQ(scene["objects"][1]["name"], "Only hidden in the editor") << "only all three bits mean unsaved";
  nlohmann::json copy = engine::ObjectTreeWriter().WriteTree(*root);
  EXPECT_EQ(copy["children"].size(), 2u) << "copies of a tree keep everything";
}

TEST_F(ObjectTreeTest, FaultsInValuesAreLoggedAndTheRestLoads) {
  // A bad value costs only itself. The unknown class is skipped, so GetComponent finds the second
  // component; count keeps its 0, label loads, and in paddings the unknown top is dropped while
  // left is still read.
  std::vector<GameObject*> roots = Read(R"(
    {"name": "A", "components": [
      {"type": "Testing.Nowhere"},
      {"type": "Testing.Probe", "fields": {"count": "three", "label": "kept", "missing": 1, "v3": [1, 2],
        "states": {"_keys": ["bad"], "_values": [1]}, 
        "asset": {"$bundle": "ui/common", "$asset": "absent"}, "paddings": [{"left": 1, "top": 2}]}}]})");
  ASSERT_EQ(roots.size(), 1u);
  Probe* probe = roots[0]->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->label, "kept");
  EXPECT_EQ(probe->count, 0);
  ASSERT_EQ(probe->paddings.size(), 1u);
  EXPECT_EQ(probe->paddings[0].left, 1);
  std::vector<std::string> errors = capture->messages(engine::LogType::Error);
  for (const char* expected :
       {"test.scene: objects[0].components[0]: no component class is registered as Testing.Nowhere",
        "objects[0].components[1].fields.count: expected an integer",
        "fields.missing: no saved field of that name in Testing.Probe", "fields.v3: expected [x, y, z]",
        "the after-load step of Testing.StateMap failed: bad key",
        "the asset \"absent\" of bundle \"ui/common\" is not loaded",
        "fields.paddings[0].top: no saved field"}) {
    // Matching by part lets the list above give just the end of a path, and the order of the
    // errors does not matter.
    bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
      return error.find(expected) != std::string::npos;
    });
    EXPECT_TRUE(found) << expected;
  }
}

TEST_F(ObjectTreeTest, ASceneWithoutObjectsIsEmpty) {
  // There is no asset field to read, so a null resolver is enough here. A missing object list
  // counts as an empty one.
  engine::ObjectTreeReader reader("empty.scene", nullptr);
  EXPECT_TRUE(reader.ReadScene(nlohmann::json{{"format", "halcyra-scene"}, {"version", 1}}).empty());
}

TEST_F(ObjectTreeTest, AMalformedTreeBuildsNothing) {
  size_t before = engine::Engine::Instance().detachedScene().rootCount();
  // The first object is well formed and the fault sits deep in the second, so an unchanged root
  // count shows that the whole tree is checked before the first object is created.
  EXPECT_THROW(Read(R"({"name": "A"}, {"children": [{"components": [{"type": 3}]}]})"), engine::ContentError);
  EXPECT_EQ(engine::Engine::Instance().detachedScene().rootCount(), static_cast<int>(before));
}

}  // namespace
