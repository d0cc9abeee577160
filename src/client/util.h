#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vesk {

// Small services for the scripts: conversions, random numbers, time, child lookup, digests, clearing
// children and memory, console logging.
class Util {
 public:
  // A value as a script hands it to the conversions: none, a number or a text.
  using Value = std::variant<std::monostate, double, std::string>;

  // None gives 0; a number rounds to the nearest integer, halves to even; a text must be a whole
  // number. NaN, infinities, values out of range and other texts throw std::invalid_argument or
  // std::out_of_range.
  static int32_t Int(const Value& value);
  static int64_t Long(const Value& value);
  // The value as a float rounded to 2 decimal places, halves to even; a text must be a number.
  static float Float(const Value& value);

  // min <= result < max.
  static int Random(int min, int max);
  // min <= result <= max.
  static float Random(float min, float max);
  // The text after the last "_", or the whole text.
  static std::string Uid(std::string_view uid);
  // Milliseconds since 1970-01-01 00:00 UTC.
  static int64_t GetTime();

  // The object at the "/"-separated path below the node, or nullptr.
  static engine::GameObject* Child(const engine::Transform* node, std::string_view subnode);
  static engine::GameObject* Child(const engine::GameObject* node, std::string_view subnode);
  // The object at the path below the node's parent, or nullptr. Throws std::logic_error without a parent.
  static engine::GameObject* Peer(const engine::Transform* node, std::string_view subnode);
  static engine::GameObject* Peer(const engine::GameObject* node, std::string_view subnode);

  // MD5 of the text's bytes as 32 lower-case hexadecimal digits.
  static std::string md5(std::string_view text);
  // MD5 of the file's whole content as 32 lower-case hexadecimal digits. Throws std::runtime_error
  // "md5file() fail, error:" followed by the reason when the file cannot be read.
  static std::string md5file(const std::filesystem::path& file);

  // Destroys every child object of the node.
  static void ClearChild(const engine::Transform* node);
  // Adds a click handler to the object's event listener (made when missing); earlier handlers stay.
  static void AddClick(engine::GameObject* object, std::function<void()> handler);
  // Unloads the assets that nothing references, then collects the Lua garbage when Lua runs.
  static void ClearMemory();

  static void Log(std::string text);
  static void LogWarning(std::string text);
  static void LogError(std::string text);
  static void BeginSample(std::string_view) {}
  static void EndSample() {}
  static bool CheckEnvironment() { return true; }
};

}  // namespace Vesk
