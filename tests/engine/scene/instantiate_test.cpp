/*
 * Loads a small template from JSON, copies it with Instantiate and checks the copy's references,
 * its place in the scene and when its components wake. The template store keeps the originals
 * asleep outside any scene, while copies join the active scene or the given parent. Waking is read
 * from the log that all probes share, which outlives a single test and is therefore cleared before
 * it is compared. Step runs one frame.
 */
#include "engine/scene/instantiate.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/engine_fixture.h"
#include "engine/scene/content_json.h"
#include "engine/scene/probe_types.h"
#include "engine/scene/template_store.h"

namespace {

using engine::GameObject;
using scene_testing::Probe;

class InstantiateTest : public engine_testing::EngineTest {
 protected:
  // The returned pointer is the template itself, not a copy, so changes made through it show up in
  // later copies.
  GameObject* LoadTemplate(const std::string& object) {
    return engine::TemplateStore::Instance().Load(
        engine::ParseContentJson(R"({"format": "halcyra-template", "version": 1, "object": )" + object + "}",
                                 "t"),
        "button.prefab", nullptr);
  }
};

// The references run both ways: target, peer and anchor point to the label, its probe and its
// transform, and the label's peer points back to the button's probe. Whichever object is made
// first, some reference names one that does not exist yet. ACTIVE is not JSON until Button()
// replaces it.
const char kButton[] = R"({"id": 1, "name": "Button", "active": ACTIVE,
  "components": [{"id": 2, "type": "Testing.Probe", "fields": {
    "label": "ok", "target": {"$object": 3}, "peer": {"$component": 4}, "anchor": {"$component": 5},
    "others": [{"$object": 1}, {"$object": 3}], "states": {"_keys": ["a"], "_values": [7]}}}],
  "children": [{"id": 3, "name": "Label", "transform": {"id": 5, "position": [0, -4, 0]},
                "components": [{"id": 4, "type": "Testing.Probe", "fields": {"peer": {"$component": 2}}}]}]})";

std::string Button(bool active) {
  // The search below is case-sensitive, so it passes over the lowercase key and finds the
  // six-letter placeholder.
  std::string text = kButton;
  text.replace(text.find("ACTIVE"), 6, active ? "true" : "false");
  return text;
}

TEST_F(InstantiateTest, CopiesRemapReferencesInsideTheCopyAndKeepOthers) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* original = LoadTemplate(Button(true));
  Probe* source = original->GetComponent<Probe>();
  // Both changes are made after loading. The map is no saved field, so its new entry reaches the
  // copy by way of the record's store and load hooks.
  source->others.emplace_back(outside);
  source->states.map["b"] = 8;

  GameObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Button");
  EXPECT_EQ(copy->scene(), &engine::Engine::Instance().activeScene());
  Probe* probe = copy->GetComponent<Probe>();
  GameObject* label = copy->transform()->Find("Label")->gameObject();
  ASSERT_NE(label, original->transform()->Find("Label")->gameObject());
  EXPECT_EQ(probe->label, "ok");
  EXPECT_EQ(probe->target.get(), label);
  EXPECT_EQ(probe->peer.get(), label->GetComponent<Probe>());
  EXPECT_EQ(label->GetComponent<Probe>()->peer.get(), probe);
  EXPECT_EQ(probe->anchor.get(), label->transform());
  EXPECT_EQ(label->transform()->localPosition(), engine::Vector3(0, -4, 0));
  ASSERT_EQ(probe->others.size(), 3u);
  EXPECT_EQ(probe->others[0].get(), copy);
  EXPECT_EQ(probe->others[1].get(), label);
  EXPECT_EQ(probe->others[2].get(), outside) << "a reference out of the subtree keeps its target";
  EXPECT_EQ(probe->states.map, (std::map<std::string, int32_t>{{"a", 7}, {"b", 8}})) << "record hooks ran";
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

TEST_F(InstantiateTest, TemplatesNeverWakeAndCopiesOfInactiveOnesWaitForActivation) {
  Probe::calls().clear();
  GameObject* active_template = LoadTemplate(Button(true));
  GameObject* inactive_template = LoadTemplate(Button(false));
  Step();
  EXPECT_TRUE(Probe::calls().empty());
  EXPECT_EQ(active_template->scene(), nullptr);
  EXPECT_TRUE(engine::TemplateStore::Instance().IsTemplate(active_template));
  EXPECT_TRUE(engine::TemplateStore::Instance().IsTemplate(active_template->transform()->GetChild(0)));

  GameObject* parent = GameObject::Create("Parent");
  GameObject* copy = engine::Instantiate(inactive_template, parent->transform());
  ASSERT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_FALSE(engine::TemplateStore::Instance().IsTemplate(copy));
  Step();
  EXPECT_TRUE(Probe::calls().empty()) << "the copy of an inactive template stays asleep";
  copy->SetActive(true);
  EXPECT_EQ(Probe::calls(), (std::vector<std::string>{"Awake Button", "Awake Label"}));
  // This frame adds the two Start calls to the two Awake calls, which makes four.
  Step();
  EXPECT_EQ(Probe::calls().size(), 4u);

  // No frame runs after this copy, so the two further calls are both Awake.
  engine::Instantiate(active_template);
  EXPECT_EQ(Probe::calls().size(), 6u) << "a copy of an active template wakes at once";
}

TEST_F(InstantiateTest, DestroyRefusesTemplatesButNotTheirCopies) {
  GameObject* original = LoadTemplate(Button(true));
  GameObject* copy = engine::Instantiate(original);
  engine::Object::Destroy(original);
  // A component on the template's child is refused just like the root, which gives the two errors
  // counted below; the copy adds none.
  engine::Object::Destroy(original->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());
  engine::Object::Destroy(copy);
  Step();
  EXPECT_FALSE(original->destroyed());
  EXPECT_NE(original->GetComponentInChildren<Probe>(true), nullptr);
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 2u);
  EXPECT_EQ(engine::GameObject::Find("Button"), nullptr) << "the copy is gone and templates are not searched";
}

TEST_F(InstantiateTest, CopiesSceneObjectsToo) {
  EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
  GameObject* live = GameObject::Create("Live");
  Probe* probe = live->AddComponent<Probe>();
  // A reference to the object itself counts as inside the subtree and moves to the copy.
  probe->target = live;
  GameObject* copy = engine::Instantiate(live);
  EXPECT_EQ(copy->GetComponent<Probe>()->target.get(), copy);
}

}  // namespace
