/*
 * Answers script queries about registered classes and enumerations by looking up a class
 * description and then asking the registry, or the enumeration's own value list, for the wanted
 * entry. Queries by class name and by index differ only in how they find the description; after
 * that they share the same registry tests. A class that is not found yields false, while a
 * descriptor that is not an enumeration throws.
 */
#include "luabridge/check_method_tool.h"

#include <stdexcept>

#include "luabind/class_descriptor.h"
#include "luabind/class_registry.h"
#include "platform/native_bridge_classes.h"

namespace {

using luabind::ClassDef;
using luabind::ClassRegistry;

const ClassRegistry& Registry() { return ClassRegistry::Instance(); }

const ClassDef* InMainCode(const std::string& className) {
  return Registry().FindInMainCode(className, true);
}

// Turns a null descriptor and one of another kind into the same exception, so both key checks can
// iterate over the result without testing it.
const ClassDef& Enumeration(const ClassDef* enumType) {
  if (!enumType || enumType->kind != luabind::ClassKind::Enum) {
    throw std::invalid_argument("CheckMethodTool::CheckHasKeyInEnum: the type is not an enumeration");
  }
  return *enumType;
}

}  // namespace

bool CheckMethodTool::CheckHasMethodInClass(const std::string& className, const std::string& methodName,
                                            const luabind::LuaReference&) {
  const ClassDef* cls = InMainCode(className);
  // The null test must come first, since HasMethod takes the class by reference.
  return cls && Registry().HasMethod(*cls, methodName);
}

bool CheckMethodTool::CheckHasMethodInClassByIndex(int32_t index, const std::string& methodName,
                                                   const luabind::LuaReference&) {
  const ClassDef* cls = RegistedInLuaClass(index);
  return cls && Registry().HasMethod(*cls, methodName);
}

bool CheckMethodTool::CheckHasMemberInClass(const std::string& className, const std::string& memberName) {
  const ClassDef* cls = InMainCode(className);
  return cls && Registry().HasMember(*cls, memberName);
}

bool CheckMethodTool::CheckHasMemberNameInClassByIndex(int32_t index, const std::string& memberName) {
  const ClassDef* cls = RegistedInLuaClass(index);
  return cls && Registry().HasMember(*cls, memberName);
}

bool CheckMethodTool::CheckHasKeyInEnum(const ClassDef* enumType, const std::string& value) {
  for (const auto& [name, number] : Enumeration(enumType).enumValues) {
    // Compares whole names exactly, so "red" does not match an entry named "Red".
    if (name == value) return true;
  }
  return false;
}

bool CheckMethodTool::CheckHasKeyInEnum(const ClassDef* enumType, double value) {
  for (const auto& [name, number] : Enumeration(enumType).enumValues) {
    // The enumeration's number is widened to double instead of the script's number being cut to an
    // integer. A query for 2.5 therefore matches nothing, where truncation would have matched an
    // entry with value 2.
    if (static_cast<double>(number) == value) return true;
  }
  return false;
}

const ClassDef* CheckMethodTool::RegistedInLuaClass(int32_t index) {
  // Negative indexes are refused before the cast to size_t below, which would turn -1 into a huge
  // position. An index equal to the list's size is already outside it.
  if (index < 0 || index >= static_cast<int32_t>(Halcyra::kNativeBridgeClasses.size())) return nullptr;
  return Registry().Find(Halcyra::kNativeBridgeClasses[static_cast<size_t>(index)]);
}

void CheckMethodTool::Register(ClassRegistry& registry) {
  using C = CheckMethodTool;
  using luabind::LuaReference;
  // The method checks are each bound twice: the two-argument forms supply an empty reference for
  // the parameter that scripts may leave out. The enumeration checks go through lambdas because
  // the address of an overloaded function is ambiguous by itself; the lambda's parameter type
  // picks the overload.
  registry.StaticClass("CheckMethodTool")
      .Function("CheckHasMethodInClass",
                [](const std::string& cls, const std::string& method) {
                  return C::CheckHasMethodInClass(cls, method, LuaReference());
                })
      .Function("CheckHasMethodInClass", &C::CheckHasMethodInClass)
      .Function("CheckHasMethodInClassByIndex",
                [](int32_t index, const std::string& method) {
                  return C::CheckHasMethodInClassByIndex(index, method, LuaReference());
                })
      .Function("CheckHasMethodInClassByIndex", &C::CheckHasMethodInClassByIndex)
      .Function("CheckHasMemberInClass", &C::CheckHasMemberInClass)
      .Function("CheckHasMemberNameInClassByIndex", &C::CheckHasMemberNameInClassByIndex)
      .Function(
          "CheckHasKeyInEnum",
          [](const ClassDef* type, const std::string& value) { return C::CheckHasKeyInEnum(type, value); })
      .Function("CheckHasKeyInEnum",
                [](const ClassDef* type, double value) { return C::CheckHasKeyInEnum(type, value); });
}

namespace {

const bool kRegistered = [] {
  CheckMethodTool::Register(ClassRegistry::Instance());
  return true;
}();

}  // namespace
