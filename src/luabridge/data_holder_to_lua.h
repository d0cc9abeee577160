#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "luabridge/component_to_lua.h"
#include "luabridge/data_holder.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts read the text data of a DataHolder by component handle. Every operation fails the call when
// the handle names no DataHolder. A key that is absent, or whose value is empty, reads as 0 through
// the number getters and GetChild.
class DataHolderToLua : public ComponentToLua<DataHolder> {
 public:
  // A value that is not one whole number in the 32-bit range fails the call.
  static int32_t GetInt(int32_t handle, const std::string& key);
  // The value as a decimal number with a point as its separator, whatever the locale; a value that is
  // not one number fails the call.
  static float GetFloat(int32_t handle, const std::string& key);
  static std::optional<std::string> GetStr(int32_t handle, const std::string& key);
  // The value is a "/"-separated child path below the holder's object: a new handle of that child,
  // linked under the holder's owner handle (handle / 10000), or 0 when no child lies there.
  static int32_t GetChild(int32_t handle, const std::string& key);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
