#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace device {

class BridgeObject;
using ObjectPtr = std::shared_ptr<BridgeObject>;
using StringArray = std::vector<std::string>;

// What a value crossing the device bridge is. A null of no kind fits every reference parameter
// (strings, string arrays, objects); a null string is still a string.
enum class ValueKind { Null, Bool, Int, String, StringArray, Object };

const char* KindName(ValueKind kind);
// Whether a value of the kind can be passed for a parameter of the other kind.
bool Fits(ValueKind argument, ValueKind parameter);

// One value passed to or answered by the device: null, a boolean, a 32-bit integer, a string or a
// string array (either may be null), or a device object (null too).
class BridgeValue {
 public:
  BridgeValue() = default;
  BridgeValue(bool value);                        // NOLINT(google-explicit-constructor)
  BridgeValue(int32_t value);                     // NOLINT(google-explicit-constructor)
  BridgeValue(const char* value);                 // NOLINT(google-explicit-constructor)
  BridgeValue(std::string value);                 // NOLINT(google-explicit-constructor)
  BridgeValue(std::optional<std::string> value);  // NOLINT(google-explicit-constructor)
  BridgeValue(StringArray value);                 // NOLINT(google-explicit-constructor)
  BridgeValue(std::optional<StringArray> value);  // NOLINT(google-explicit-constructor)
  BridgeValue(ObjectPtr value);                   // NOLINT(google-explicit-constructor)
  template <class T>
  requires std::is_base_of_v<BridgeObject, T> BridgeValue(std::shared_ptr<T> value)
      : BridgeValue(ObjectPtr(std::move(value))) {}  // NOLINT

  // Other pointers would read as booleans.
  template <class T>
  BridgeValue(T*) = delete;

  ValueKind kind() const { return kind_; }
  bool isNull() const;

  // The value as the kind the caller expects; another kind throws BridgeError, as a call whose
  // result has another type fails on the device.
  bool AsBool() const;
  int32_t AsInt() const;
  std::optional<std::string> AsString() const;
  std::optional<StringArray> AsStrings() const;
  ObjectPtr AsObject() const;

  // The value as the device's call log shows it: 5, true, "text", ["a", "b"], Class@3 or null.
  std::string Describe() const;

 private:
  [[noreturn]] void ThrowKind(ValueKind wanted) const;

  ValueKind kind_ = ValueKind::Null;
  std::variant<std::monostate, bool, int32_t, std::optional<std::string>, std::optional<StringArray>,
               ObjectPtr>
      value_;
};

using BridgeValues = std::vector<BridgeValue>;

}  // namespace device
