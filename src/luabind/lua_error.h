#pragma once

#include <stdexcept>
#include <string>

namespace luabind {

// A Lua error seen by host code: a failed script, chunk or Lua function call. The text carries the
// Lua error message and its traceback.
class LuaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Lua value that a published function cannot take (an integer that is NaN or out of range, a
// table field that is not a number); it becomes a Lua error in the calling script.
class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace luabind
