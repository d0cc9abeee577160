// The component-kind table: every number names a registered component class, except 8, which
// names a class that is not a component; numbers outside the table fail.
#include "luabridge/component_kinds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace BrumelFramework {
namespace {

std::string FailureOf(int32_t index) {
  try {
    ComponentKinds::Get(index);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(ComponentKindsTest, EveryEntryButEightIsARegisteredComponentClass) {
  for (int32_t index = 0; index < ComponentKinds::kCount; ++index) {
    if (index == ComponentKinds::kNotAComponent) continue;
    const std::string_view name = ComponentKinds::Names()[static_cast<std::size_t>(index)];
    const engine::TypeInfo* type = ComponentKinds::Find(index);
    ASSERT_NE(type, nullptr) << index << " " << name << ": " << FailureOf(index);
    EXPECT_EQ(type->name(), name);
    EXPECT_TRUE(type->IsA(engine::Component::StaticType())) << name;
    EXPECT_EQ(&ComponentKinds::Get(index), type);
  }
  EXPECT_EQ(&ComponentKinds::Get(3), &ComponentKinds::Get(9));
}

TEST(ComponentKindsTest, EightAndNumbersOutsideTheTableFail) {
  const engine::TypeInfo* localization = engine::TypeRegistry::Instance().Find("Localization");
  ASSERT_NE(localization, nullptr);
  EXPECT_FALSE(localization->IsA(engine::Component::StaticType()));
  EXPECT_EQ(ComponentKinds::Find(8), nullptr);
  EXPECT_EQ(FailureOf(8), "GameObjectToLua: component kind 8 (Localization) is not a component");
  for (int32_t index : {-1, 61, 1000}) {
    EXPECT_EQ(ComponentKinds::Find(index), nullptr);
    EXPECT_EQ(FailureOf(index),
              "GameObjectToLua: no component kind " + std::to_string(index) + " (kinds are 0 to 60)");
  }
}

}  // namespace
}  // namespace BrumelFramework
