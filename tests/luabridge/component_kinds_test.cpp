// The component-kind table: every number names a registered component class, except 8, which
// names a class that is not a component; numbers outside the table fail.
#include "luabridge/component_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace BrumelFramework {
namespace {

// Entries whose classes are not built yet: they may stay unresolved (and then fail like an
// unknown kind) until they land.
const std::set<int32_t> kNotYetRegistered = {10, 11, 12, 22, 23, 24, 25, 26, 29, 30, 32,
                                             34, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47,
                                             48, 49, 52, 53, 54, 55, 56, 57, 58, 59, 60};

std::string FailureOf(int32_t index) {
  try {
    ComponentKinds::Get(index);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(ComponentKindsTest, EveryEntryButEightIsARegisteredComponentClass) {
  std::set<int32_t> unresolved;
  for (int32_t index = 0; index < ComponentKinds::kCount; ++index) {
    if (index == ComponentKinds::kNotAComponent) continue;
    const engine::TypeInfo* type = ComponentKinds::Find(index);
    if (!type) {
      unresolved.insert(index);
      EXPECT_NE(FailureOf(index).find("is not registered"), std::string::npos) << index;
      continue;
    }
    EXPECT_EQ(type->name(), ComponentKinds::Names()[static_cast<std::size_t>(index)]);
    EXPECT_TRUE(type->IsA(engine::Component::StaticType())) << type->name();
    EXPECT_EQ(&ComponentKinds::Get(index), type);
  }
  for (int32_t index : unresolved) {
    EXPECT_TRUE(kNotYetRegistered.contains(index))
        << index << " " << ComponentKinds::Names()[static_cast<std::size_t>(index)];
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
