#pragma once

#include <cmath>
#include <cstdint>

#include "luabind/lua_error.h"
#include "luabind/values.h"

namespace BrumelFramework {

// Values the widget facades convert, checked as integer arguments are: a script error for NaN,
// infinities and values out of range, before anything changes.

// A size in pixels, truncated toward zero.
inline int32_t TruncatedPixels(float value) { return luabind::ToInt32(static_cast<double>(value)); }

// An offset in pixels, rounded to the nearest (floor of value + 0.5).
inline int32_t RoundedPixels(float value) {
  return luabind::ToInt32(std::floor(static_cast<double>(value) + 0.5));
}

// A fill amount; the widget clamps it to 0 to 1.
inline float FiniteFill(float value) {
  if (!std::isfinite(value)) throw luabind::ArgumentError("the fill amount is not a finite number");
  return value;
}

}  // namespace BrumelFramework
