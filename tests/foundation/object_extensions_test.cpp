#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/component_extensions.h"
#include "foundation/transform_extensions.h"
#include "foundation/type_extensions.h"

namespace extension_testing {

class Marker : public engine::Behaviour {
  ENGINE_OBJECT(Marker, engine::Behaviour)

 public:
  int32_t level = 0;
};

class SpecialMarker : public Marker {
  ENGINE_OBJECT(SpecialMarker, Marker)

 public:
  float weight = 0;
  std::string label;
};

void DescribeMarker(engine::TypeBuilder<Marker>& type) { type.Field("level", &Marker::level); }
void DescribeSpecialMarker(engine::TypeBuilder<SpecialMarker>& type) {
  type.Field("weight", &SpecialMarker::weight).Field("label", &SpecialMarker::label);
}

}  // namespace extension_testing

ENGINE_DEFINE_TYPE(extension_testing::Marker, "Test.Marker", extension_testing::DescribeMarker)
ENGINE_DEFINE_TYPE(extension_testing::SpecialMarker, "Test.SpecialMarker",
                   extension_testing::DescribeSpecialMarker)

namespace {

using engine::GameObject;
using engine::Transform;
using extension_testing::Marker;
using Halcyra::ComponentExtensions;
using Halcyra::GameObjectExtensions;
using Halcyra::TransformExtensions;

class ObjectExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Instance().Reset(); }
  void TearDown() override { engine::Engine::Instance().Reset(); }

  static GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
  }
};

TEST_F(ObjectExtensionsTest, GetOrAddComponentFindsALiveOneOrAddsOne) {
  GameObject* object = GameObject::Create("holder");
  EXPECT_FALSE(GameObjectExtensions::HasComponent<Marker>(*object));
  Marker* added = GameObjectExtensions::GetOrAddComponent<Marker>(*object);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Marker>(*object->transform()), added);
  EXPECT_EQ(GameObjectExtensions::GetOrAddComponent(*object, Marker::StaticType()), added);
  EXPECT_TRUE(ComponentExtensions::HasComponent(*added, Marker::StaticType()));

  engine::Object::DestroyImmediate(added);
  EXPECT_FALSE(GameObjectExtensions::HasComponent(*object, Marker::StaticType()));
  engine::Component* again = GameObjectExtensions::GetOrAddComponent(*object, Marker::StaticType());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
}

TEST_F(ObjectExtensionsTest, SetLayerRecursivelyReachesEveryDescendant) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = Child(root, "child");
  GameObject* grandchild = Child(child, "grandchild");
  grandchild->SetActive(false);
  GameObjectExtensions::SetLayerRecursively(*root, 5);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(grandchild->layer(), 5);
}

TEST_F(ObjectExtensionsTest, FindHardFollowsTheFirstChildOfEachName) {
  GameObject* root = GameObject::Create("root");
  Child(root, "A");
  GameObject* second_a = Child(root, "A");
  Child(second_a, "B");
  GameObject* c = Child(root, "C");
  GameObject* d = Child(c, "D");
  GameObject* unnamed = Child(c, "");
  Transform& top = *root->transform();
  EXPECT_EQ(TransformExtensions::FindHard(top, "A/B"), nullptr) << "only the first A is searched";
  EXPECT_EQ(TransformExtensions::FindHard(top, "C/D"), d->transform());
  EXPECT_EQ(TransformExtensions::FindHard(top, "D"), nullptr) << "direct children only";
  EXPECT_EQ(TransformExtensions::FindHard(top, "C/"), unnamed->transform())
      << "an empty part names an unnamed child";
  EXPECT_EQ(TransformExtensions::FindHard(top, ""), nullptr);
}

TEST_F(ObjectExtensionsTest, FindByNameSearchesDepthFirstFromItself) {
  GameObject* root = GameObject::Create("x");
  GameObject* first = Child(root, "first");
  GameObject* deep = Child(first, "target");
  Child(root, "target");
  EXPECT_EQ(TransformExtensions::FindByName(*root->transform(), "x"), root->transform());
  EXPECT_EQ(TransformExtensions::FindByName(*root->transform(), "target"), deep->transform());
  EXPECT_EQ(TransformExtensions::FindByName(*root->transform(), "none"), nullptr);
}

TEST_F(ObjectExtensionsTest, SettersWriteWorldAndLocalValues) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_position({10, 0, 0});
  GameObject* child = Child(parent, "child");
  TransformExtensions::SetPosition(*child->transform(), 11, 2, 3);
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(1, 2, 3));
  TransformExtensions::SetLocalPosition(*child->transform(), 0, 1, 0);
  EXPECT_EQ(child->transform()->position(), engine::Vector3(10, 1, 0));
  TransformExtensions::SetLocalScale(*child->transform(), 2, 2, 2);
  EXPECT_EQ(child->transform()->localScale(), engine::Vector3(2, 2, 2));
}

TEST(TypeExtensions, ListsTheClassFieldsThenEachBases) {
  std::vector<std::string> names;
  for (const engine::FieldInfo* field : Halcyra::TypeExtensions::GetFieldInfosIncludingBaseClasses(
           extension_testing::SpecialMarker::StaticType())) {
    names.push_back(field->name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"weight", "label", "level"}));
}

}  // namespace
