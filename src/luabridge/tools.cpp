/*
 * Implements the helpers that scripts and host code share. The formatString overloads all end in
 * the span version, which the colour tag and the whole-word pattern also use, so one formatter
 * serves them all. The helpers keep no state between calls, and a static initializer at the end
 * publishes them to Lua.
 */
#include "luabridge/tools.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/regex.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/component_extensions.h"
#include "luabind/class_registry.h"
#include "luabind/format_arg_value.h"

namespace BrumelFramework {
namespace {

// A channel times 255, truncated; NaN and products beyond the 32-bit range become the smallest
// integer, as the engine's rounding helpers make them.
int32_t Channel(float value) {
  const float product = value * 255.0f;
  // Written as a negated range test because comparisons with NaN are false, so NaN lands here too.
  // The upper bound is exclusive: 2147483648 does not fit in an int32_t, and casting a value out
  // of range is undefined.
  if (!(product >= -2147483648.0f && product < 2147483648.0f)) return INT32_MIN;
  return static_cast<int32_t>(product);
}

// The word "cat" becomes the pattern \bcat\b. The pattern is built anew on each call.
base::Regex WholeWord(const std::string& word) { return base::Regex(Tools::formatString("\\b{0}\\b", word)); }

}  // namespace

std::string Tools::formatString(std::string_view format, const base::FormatArg& arg0) {
  // Views the single argument as a span of length one, without copying it.
  return formatString(format, std::span<const base::FormatArg>(&arg0, 1));
}

std::string Tools::formatString(std::string_view format, const base::FormatArg& arg0,
                                const base::FormatArg& arg1) {
  // The span needs its arguments side by side, so they are copied into a local array that lives
  // until the call returns.
  const base::FormatArg args[] = {arg0, arg1};
  return formatString(format, std::span<const base::FormatArg>(args));
}

std::string Tools::formatString(std::string_view format, const base::FormatArg& arg0,
                                const base::FormatArg& arg1, const base::FormatArg& arg2) {
  const base::FormatArg args[] = {arg0, arg1, arg2};
  return formatString(format, std::span<const base::FormatArg>(args));
}

std::string Tools::formatString(std::string_view format, std::span<const base::FormatArg> args) {
  return base::Format(format, args);
}

void Tools::setLayerRecursively(engine::GameObject* obj, int32_t layer) {
  if (obj && !obj->destroyed()) Halcyra::GameObjectExtensions::SetLayerRecursively(*obj, layer);
}

std::string Tools::ColorToBBCode(engine::Color color) {
  // The colour (1, 0.5, 0) gives 255, 127 (from 127.5) and 0, hence "[FF7F00]".
  return formatString("[{0:X2}{1:X2}{2:X2}]", Channel(color.r), Channel(color.g), Channel(color.b));
}

bool Tools::isDisLonger(float dis, engine::Vector3 from, engine::Vector3 to) {
  // Comparing squares saves a square root, but drops the sign of dis: -5 acts as 5. The test is
  // strict, so 5 against the offset (3, 4, 0) compares 25 with 25 and gives false.
  return dis * dis > (to - from).sqrMagnitude();
}

std::string Tools::GetPathFileName(const std::string& filePath) {
  const std::size_t slash = filePath.rfind('/');
  const std::size_t dot = filePath.rfind('.');
  // A dot before the last slash belongs to a folder name, as in "v1.2/readme", and does not count
  // as an extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    throw std::invalid_argument("Tools::GetPathFileName error!no extension after the last \"/\"!file path=" +
                                filePath);
  }
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  // For "ui/icons/bag.png" the slash is at 8 and the dot at 12, so three characters from 9 give
  // "bag". Only the last extension goes: "a.tar.gz" gives "a.tar".
  return filePath.substr(start, dot - start);
}

std::optional<std::string> Tools::GetPathForder(const std::string& filePath) {
  std::size_t separator = filePath.rfind('/');
  // The backslash is tried only when the path has no "/" at all, so a path that mixes both is cut
  // at its last "/".
  if (separator == std::string::npos) separator = filePath.rfind('\\');
  if (separator == std::string::npos) {
    engine::Debug::LogError("Tool::GetPathForder error!invalid file path=" + filePath);
    return std::nullopt;
  }
  return filePath.substr(0, separator + 1);
}

std::optional<std::string> Tools::FindChildPath(const engine::Transform* ch,
                                                const engine::Transform* parent) {
  if (!ch || ch->destroyed()) return std::nullopt;
  std::string path = ch->name();
  // Stops before adding parent's own name: icon under panel under root, with root as parent, gives
  // "panel/icon". The walk starts above ch, so passing ch as its own parent also runs up to the
  // tree's root.
  for (const engine::Transform* node = ch->parent(); node && node != parent; node = node->parent()) {
    path = node->name() + "/" + path;
  }
  return path;
}

bool Tools::IsWholeWordMatch(const std::string& original, const std::string& word) {
  return WholeWord(word).IsMatch(original);
}

int32_t Tools::GetWholeWordMatchCount(const std::string& original, const std::string& word) {
  return WholeWord(word).CountMatches(original);
}

void Tools::Register(luabind::ClassRegistry& registry) {
  using T = Tools;
  registry.Class<Tools>("BrumelFramework.Tools")
      .Constructor<>()
      .Method("ToString", [](Tools&) { return std::string("BrumelFramework.Tools"); })
      // One function in Lua: every value after the format is an argument, in order.
      .Function("formatString",
                [](const std::string& format, luabind::Rest<base::FormatArg> args) {
                  return T::formatString(format, args.values);
                })
      .Function("setLayerRecursively", &T::setLayerRecursively)
      .Function("ColorToBBCode", &T::ColorToBBCode)
      .Function("isDisLonger", &T::isDisLonger)
      .Function("GetPathFileName", &T::GetPathFileName)
      .Function("GetPathForder", &T::GetPathForder)
      .Function("FindChildPath", &T::FindChildPath)
      .Function("IsWholeWordMatch", &T::IsWholeWordMatch)
      .Function("GetWholeWordMatchCount", &T::GetWholeWordMatchCount);
}

namespace {

const bool registered = [] {
  Tools::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
