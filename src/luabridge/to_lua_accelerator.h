#pragma once

#include <cstdint>
#include <string>

namespace BrumelFramework {

// The boundary conventions of the facades: the null handle, booleans as integers, and misuse
// reports through the scripts' "logError".
class ToLuaAccelerator {
 public:
  static constexpr int32_t NULL_HANDLE = 0;

  static bool intToBool(int32_t value) { return value != 0; }
  static int32_t boolToInt(bool value) { return value ? 1 : 0; }
  // Calls the Lua global "logError" with the text. Without an open Lua state, or when the report
  // comes from inside "logError" itself, the text goes to the console instead.
  static void LogError(const std::string& text);
};

}  // namespace BrumelFramework
