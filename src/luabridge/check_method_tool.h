#pragma once

#include <cstdint>
#include <string>

#include "luabind/lua_function.h"

namespace luabind {
class ClassRegistry;
struct ClassDef;
}  // namespace luabind

// Lets scripts ask what the installed host offers: whether a class has a public method or member of a
// name, and whether an enumeration defines a value. Classes are found by full dotted name, ignoring
// case, among the classes of the game's main script code; the native bridge's classes only by index
// (platform/native_bridge_classes.h). Any failure of a lookup gives false. Answers are Lua booleans.
class CheckMethodTool {
 public:
  // paramType (an array of class descriptors) is not used.
  static bool CheckHasMethodInClass(const std::string& className, const std::string& methodName,
                                    const luabind::LuaReference& paramType);
  static bool CheckHasMethodInClassByIndex(int32_t index, const std::string& methodName,
                                           const luabind::LuaReference& paramType);
  static bool CheckHasMemberInClass(const std::string& className, const std::string& memberName);
  static bool CheckHasMemberNameInClassByIndex(int32_t index, const std::string& memberName);
  // A name is matched against the enumeration's names (case-sensitive), a number against its values.
  // A descriptor that is not an enumeration fails the call.
  static bool CheckHasKeyInEnum(const luabind::ClassDef* enumType, const std::string& value);
  static bool CheckHasKeyInEnum(const luabind::ClassDef* enumType, double value);

  // The class at the index of the checks' list, or nullptr outside it.
  static const luabind::ClassDef* RegistedInLuaClass(int32_t index);

  static void Register(luabind::ClassRegistry& registry);
};
