/*
 * Checks how game objects form a tree and how objects, components and types are found in it. Tests
 * build small hierarchies with GameObject::Create, relink them through their transforms and
 * compare lookups with the pointers they kept. Marker and SpecialMarker, which derives from it,
 * are registered under text names, so lookups by static type, by name and by base class can be
 * held against each other. Refused operations are checked twice: the old state remains and the
 * captured console has a message.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

class Marker : public engine::Behaviour {
  ENGINE_OBJECT(Marker, engine::Behaviour)
  int value = 0;
};

class SpecialMarker : public Marker {
  ENGINE_OBJECT(SpecialMarker, Marker)
};

}  // namespace

// Registration links the text name to the class and exposes value as a field. SpecialMarker
// registers no field of its own, so what the registry reports for it comes from this base.
ENGINE_DEFINE_TYPE(Marker, "Testing.Marker",
                   [](engine::TypeBuilder<Marker>& type) { type.Field("value", &Marker::value); })
ENGINE_DEFINE_TYPE(SpecialMarker, "Testing.SpecialMarker")

namespace {

class HierarchyTest : public engine_testing::EngineTest {};

TEST_F(HierarchyTest, ObjectsGetDistinctIdsAndStartInTheActiveScene) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  EXPECT_EQ(a->scene(), &engine::Engine::Instance().activeScene());
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform()->gameObject(), a);
  EXPECT_EQ(a->transform()->name(), "a");
  EXPECT_EQ(a->tag(), "Untagged");
}

TEST_F(HierarchyTest, RefReadsAsNoneOnceDestroyed) {
  GameObject* object = GameObject::Create("gone");
  Marker* marker = object->AddComponent<Marker>();
  Ref<GameObject> objectRef(object);
  Ref<Marker> markerRef(marker);
  // Converting to a Ref of a base class keeps following the same component, so this one must read
  // as none after the destruction as well.
  Ref<engine::Component> baseRef = markerRef;
  GameObject::DestroyImmediate(object);
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(markerRef == nullptr);
  EXPECT_EQ(baseRef.get(), nullptr);
  // Access through a dead Ref throws instead of touching the destroyed component.
  EXPECT_THROW(markerRef->value = 1, engine::MissingReferenceError);
}

TEST_F(HierarchyTest, ParentingKeepsOrderWorldPoseAndActivation) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  root->transform()->set_position({10, 0, 0});
  root->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
  a->transform()->set_position({1, 2, 3});
  // By default the world pose is kept, so a stays at (1, 2, 3) although its parent is moved and
  // turned. Passing false keeps the local pose instead: b has local position zero and lands on the
  // parent at (10, 0, 0).
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(root->transform(), false);
  EXPECT_EQ(root->transform()->childCount(), 2);
  EXPECT_EQ(root->transform()->GetChild(0), a->transform());
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(b->transform()->position(), Vector3(10, 0, 0));
  EXPECT_EQ(a->transform()->InverseTransformPoint(a->transform()->TransformPoint({1, 1, 1})), Vector3(1, 1, 1));
  // Parented objects leave the scene's root list, so one root remains out of three created
  // objects.
  EXPECT_EQ(engine::Engine::Instance().activeScene().rootCount(), 1);

  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());

  root->SetActive(false);
  // Deactivating the parent leaves the child's own flag alone and changes only its effective
  // state.
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(a->activeInHierarchy());

  // Cycles are refused.
  root->transform()->SetParent(a->transform());
  EXPECT_EQ(root->transform()->parent(), nullptr);
  EXPECT_TRUE(capture->Contains("own descendant"));
}

TEST_F(HierarchyTest, FindWalksSlashSeparatedPaths) {
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = GameObject::Create("Panel");
  GameObject* button = GameObject::Create("Button");
  panel->transform()->SetParent(root->transform());
  button->transform()->SetParent(panel->transform());
  EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());
  EXPECT_EQ(root->transform()->Find("Panel"), panel->transform());
  EXPECT_EQ(root->transform()->Find(""), root->transform());
  // Path parts are matched against direct children, one level at a time. Button is a grandchild of
  // the root, so its bare name does not find it, and a trailing slash after Panel finds nothing
  // either.
  EXPECT_EQ(root->transform()->Find("Button"), nullptr);
  EXPECT_EQ(root->transform()->Find("Panel/"), nullptr);
  EXPECT_EQ(button->transform()->root(), root->transform());
}

TEST_F(HierarchyTest, ComponentLookupsFollowOneOrder) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child");
  GameObject* hidden = GameObject::Create("hidden");
  child->transform()->SetParent(root->transform());
  hidden->transform()->SetParent(root->transform());
  Marker* first = child->AddComponent<Marker>();
  SpecialMarker* second = child->AddComponent<SpecialMarker>();
  SpecialMarker* inactive = hidden->AddComponent<SpecialMarker>();
  hidden->SetActive(false);

  // Both components match Marker, since a derived type counts as its base, and the one added first
  // wins.
  EXPECT_EQ(child->GetComponent<Marker>(), first);
  EXPECT_EQ(child->GetComponent("Testing.SpecialMarker"), second);
  EXPECT_EQ(child->GetComponent(Marker::StaticType()), first);
  EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), second);
  // Searches through children skip inactive objects unless true is passed, so the marker on hidden
  // shows up only in the next call.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{first, second}));
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{first, second, inactive}));
  EXPECT_EQ(root->GetComponentsInChildren(Marker::StaticType(), true).size(), 3u);
  // The search starts at the object itself, but hidden is inactive, so its own marker is passed
  // over.
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
  // The parent search also starts at the object itself. It therefore returns the child's transform
  // and not the root's.
  EXPECT_EQ(second->GetComponentInParent<Transform>(), child->transform());

  // Adding by name cannot know the static type, hence the cast. An unregistered name gives null
  // and a console message naming it.
  auto* byName = dynamic_cast<Marker*>(root->AddComponent("Testing.Marker"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(root->components().back().get(), byName);
  EXPECT_EQ(root->AddComponent("Testing.Nothing"), nullptr);
  EXPECT_TRUE(capture->Contains("Testing.Nothing"));
}

TEST_F(HierarchyTest, RegistryDescribesNamesBasesAndFields) {
  const engine::TypeInfo* special = engine::TypeRegistry::Instance().Find("Testing.SpecialMarker");
  ASSERT_NE(special, nullptr);
  EXPECT_TRUE(special->IsA(Marker::StaticType()));
  EXPECT_TRUE(special->IsA(engine::Behaviour::StaticType()));
  // The relation runs one way: a base is not an instance of its derived type.
  EXPECT_FALSE(Marker::StaticType().IsA(*special));
  auto fields = special->AllFields();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->name, "value");
  EXPECT_EQ(fields[0]->type->kind, engine::FieldKind::Int);

  GameObject* object = GameObject::Create("fields");
  // The field was declared by Marker, so its address is computed from the pointer that Marker's
  // Self gives for this object, even though the object is a SpecialMarker. Writing 7 through it
  // must show in the ordinary member.
  auto* marker = object->AddComponent<SpecialMarker>();
  *static_cast<int*>(fields[0]->address(Marker::StaticType().Self(marker))) = 7;
  EXPECT_EQ(marker->value, 7);
}

TEST_F(HierarchyTest, LayerOutsideRangeIsRefused) {
  GameObject* object = GameObject::Create("layered");
  object->set_layer(31);
  object->set_layer(32);
  // 31 is accepted and 32 is refused, leaving the earlier value. Exactly one error also shows that
  // 31 raised none.
  EXPECT_EQ(object->layer(), 31);
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1u);
}

}  // namespace
