/*
 * Offers small static helpers to the rest of the client: number conversion, transform lookups,
 * hashing, time, click handlers, memory clean-up and logging. Conversions take a value that is
 * empty, text or a double, and throw on bad or out-of-range input instead of clamping it. The
 * object lookups accept null and mostly answer null, so calls can be chained.
 */
#include "client/util.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "base/md5.h"
#include "engine/assets/resources.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "luabridge/lua_manager.h"
#include "widgets/ui_event_listener.h"

namespace Vesk {

namespace {

// Narrows the view without copying, so the result is valid only as long as the caller's text. The
// casts matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The whole text must be a number: " +42 " gives 42, while "12px" throws, as does "12.5" for an
// integer type, where parsing stops at the point.
template <class Number>
Number ParseText(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus sign, so it is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) throw std::out_of_range("Value was either too large or too small");
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) + "\"");
  }
  return value;
}

// An empty value counts as 0, and text must already be a whole number; only doubles are rounded.
template <class Integer>
Integer ToInteger(const Util::Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return 0;
  if (const auto* text = std::get_if<std::string>(&value)) return ParseText<Integer>(*text);
  double number = std::get<double>(value);
  if (!std::isfinite(number)) throw std::out_of_range("Cannot convert a NaN or an infinity to an integer");
  // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  double rounded = std::nearbyint(number);
  // 2^(bits - 1) is just out of range upwards, and exact as a double; its negative is the smallest value.
  const double kUpper = static_cast<double>(std::numeric_limits<Integer>::max()) + 1.0;
  // Tested after rounding and before the cast, which is undefined out of range. For int32_t,
  // 2147483647.4 passes as 2147483647, but 2147483647.5 rounds to 2147483648 and throws.
  if (rounded >= kUpper || rounded < -kUpper) throw std::out_of_range("Value was either too large or too small");
  return static_cast<Integer>(rounded);
}

engine::GameObject* ObjectOf(const engine::Transform* transform) {
  return transform == nullptr ? nullptr : transform->gameObject();
}

}  // namespace

int32_t Util::Int(const Value& value) { return ToInteger<int32_t>(value); }

int64_t Util::Long(const Value& value) { return ToInteger<int64_t>(value); }

// Rounds to two decimals, with halves going to even by default: 2.346 gives 2.35, and 0.125 gives
// 0.12 because 12.5 rounds to 12. An empty value gives 0.
float Util::Float(const Value& value) {
  double number = 0;
  if (const auto* text = std::get_if<std::string>(&value)) {
    number = ParseText<double>(*text);
  } else if (const auto* given = std::get_if<double>(&value)) {
    number = *given;
  }
  // Comes before the narrowing cast, which is undefined for doubles beyond the float range. It
  // also stops "nan" and "inf", which from_chars parses.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    throw std::out_of_range("Value cannot be a float");
  }
  return static_cast<float>(std::nearbyint(static_cast<double>(static_cast<float>(number)) * 100.0) / 100.0);
}

int Util::Random(int min, int max) { return engine::Random::Range(min, max); }

float Util::Random(float min, float max) { return engine::Random::Range(min, max); }

// Keeps what follows the last underscore: "item_12_7" gives "7", "item_" gives an empty string,
// and text without an underscore comes back whole.
std::string Util::Uid(std::string_view uid) {
  size_t underscore = uid.rfind('_');
  return std::string(underscore == std::string_view::npos ? uid : uid.substr(underscore + 1));
}

// Milliseconds since the Unix epoch by the system clock, which can be set back, so differences may
// be negative.
int64_t Util::GetTime() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

engine::GameObject* Util::Child(const engine::Transform* node, std::string_view subnode) {
  return node == nullptr ? nullptr : ObjectOf(node->Find(subnode));
}

engine::GameObject* Util::Child(const engine::GameObject* node, std::string_view subnode) {
  return node == nullptr ? nullptr : Child(node->transform(), subnode);
}

// Finds a sibling by searching from the parent. A null node gives null, but a node without a
// parent throws.
engine::GameObject* Util::Peer(const engine::Transform* node, std::string_view subnode) {
  if (node == nullptr) return nullptr;
  if (node->parent() == nullptr) throw std::logic_error("The object \"" + node->gameObject()->name() + "\" has no parent");
  return Child(node->parent(), subnode);
}

engine::GameObject* Util::Peer(const engine::GameObject* node, std::string_view subnode) {
  return node == nullptr ? nullptr : Peer(node->transform(), subnode);
}

std::string Util::md5(std::string_view text) { return base::Md5Hex(text); }

// Any standard exception is rethrown as a runtime_error whose message names this function.
std::string Util::md5file(const std::filesystem::path& file) {
  try {
    return base::Md5HexOfFile(file);
  } catch (const std::exception& failure) {
    throw std::runtime_error(std::string("md5file() fail, error:") + failure.what());
  }
}

void Util::ClearChild(const engine::Transform* node) {
  if (node == nullptr) return;
  // The children are collected before any is destroyed, so the indexing does not depend on how
  // Destroy changes the child list.
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < node->childCount(); ++i) children.push_back(node->GetChild(i)->gameObject());
  for (engine::GameObject* child : children) engine::Object::Destroy(child);
}

void Util::AddClick(engine::GameObject* object, std::function<void()> handler) {
  UIEventListener* listener = UIEventListener::Get(object);
  if (listener == nullptr) throw std::invalid_argument("AddClick: the object is none");
  // The event passes the clicked object, which is dropped because the handler takes no arguments.
  listener->onClick.Add([handler = std::move(handler)](engine::GameObject*) { handler(); });
}

void Util::ClearMemory() {
  engine::Resources::UnloadUnusedAssets();
  // Without a Lua manager only the engine's unused assets are unloaded.
  if (LuaManager* manager = LuaManager::Singleton()) manager->LuaGC();
}

void Util::Log(std::string text) { engine::Debug::Log(std::move(text)); }

void Util::LogWarning(std::string text) { engine::Debug::LogWarning(std::move(text)); }

void Util::LogError(std::string text) { engine::Debug::LogError(std::move(text)); }

}  // namespace Vesk
