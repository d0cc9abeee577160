#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/composite_format.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Helpers shared by the scripts and the host: formatting, the layer of a whole object tree, a colour
// tag of rich text, a distance test, pieces of file paths, the path of a child below a parent, and
// whole-word search. Scripts reach them as BrumelFramework.Tools; a Tools object (New) holds nothing.
// Main thread.
class Tools {
 public:
  // The composite format ("{0}/{1}", "{0:X2}") filled with the arguments. A format that does not
  // parse, or names an argument beyond those given, throws base::FormatError.
  static std::string formatString(std::string_view format, const base::FormatArg& arg0);
  static std::string formatString(std::string_view format, const base::FormatArg& arg0,
                                  const base::FormatArg& arg1);
  static std::string formatString(std::string_view format, const base::FormatArg& arg0,
                                  const base::FormatArg& arg1, const base::FormatArg& arg2);
  static std::string formatString(std::string_view format, std::span<const base::FormatArg> args);

  // Sets the layer of obj, then of its descendants, depth first; nothing for none.
  static void setLayerRecursively(engine::GameObject* obj, int32_t layer);
  // "[RRGGBB]": each of r, g and b times 255, truncated toward zero, in upper-case hexadecimal of at
  // least two digits; alpha is ignored. Channels are not clamped: above 1 gives more digits, below 0
  // the eight digits of the negative number, and a product that is NaN or beyond the 32-bit range
  // the smallest 32-bit integer ("80000000").
  static std::string ColorToBBCode(engine::Color color);
  // Whether dis * dis exceeds the squared distance from `from` to `to`.
  static bool isDisLonger(float dis, engine::Vector3 from, engine::Vector3 to);
  // The text between the last "/" and the last "." (from the start without a "/"). Throws
  // std::invalid_argument for a path without a "." after its last "/".
  static std::string GetPathFileName(const std::string& filePath);
  // The path up to and with its last "/", or else its last backslash; none, with a console error,
  // when it has neither.
  static std::optional<std::string> GetPathForder(const std::string& filePath);
  // The "/"-separated names from just below parent down to ch; from the root of ch's tree when
  // parent is not above ch; none for no ch.
  static std::optional<std::string> FindChildPath(const engine::Transform* ch,
                                                  const engine::Transform* parent);
  // Whether, and how often, the word stands in the text between word boundaries. The word goes into
  // the pattern as it is, so its operator characters work as operators; a pattern that does not
  // compile, or a match that fails, throws base::RegexError.
  static bool IsWholeWordMatch(const std::string& original, const std::string& word);
  static int32_t GetWholeWordMatchCount(const std::string& original, const std::string& word);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
