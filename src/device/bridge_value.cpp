#include "device/bridge_value.h"

#include "device/bridge_error.h"
#include "device/bridge_object.h"

namespace device {

const char* KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Null:
      return "null";
    case ValueKind::Bool:
      return "boolean";
    case ValueKind::Int:
      return "int";
    case ValueKind::String:
      return "String";
    case ValueKind::StringArray:
      return "String[]";
    case ValueKind::Object:
      return "Object";
  }
  return "?";
}

bool Fits(ValueKind argument, ValueKind parameter) {
  if (argument == parameter) return true;
  return argument == ValueKind::Null && parameter != ValueKind::Bool && parameter != ValueKind::Int;
}

BridgeValue::BridgeValue(bool value) : kind_(ValueKind::Bool), value_(value) {}
BridgeValue::BridgeValue(int32_t value) : kind_(ValueKind::Int), value_(value) {}
BridgeValue::BridgeValue(const char* value)
    : BridgeValue(value ? std::optional<std::string>(value) : std::optional<std::string>()) {}
BridgeValue::BridgeValue(std::string value) : BridgeValue(std::optional<std::string>(std::move(value))) {}
BridgeValue::BridgeValue(std::optional<std::string> value)
    : kind_(ValueKind::String), value_(std::move(value)) {}
BridgeValue::BridgeValue(StringArray value) : BridgeValue(std::optional<StringArray>(std::move(value))) {}
BridgeValue::BridgeValue(std::optional<StringArray> value)
    : kind_(ValueKind::StringArray), value_(std::move(value)) {}
BridgeValue::BridgeValue(ObjectPtr value) : kind_(ValueKind::Object), value_(std::move(value)) {}

bool BridgeValue::isNull() const {
  switch (kind_) {
    case ValueKind::Null:
      return true;
    case ValueKind::String:
      return !std::get<std::optional<std::string>>(value_);
    case ValueKind::StringArray:
      return !std::get<std::optional<StringArray>>(value_);
    case ValueKind::Object:
      return !std::get<ObjectPtr>(value_);
    default:
      return false;
  }
}

void BridgeValue::ThrowKind(ValueKind wanted) const {
  throw BridgeError(
      "java.lang.ClassCastException",
      std::string(KindName(kind_)) + " " + Describe() + " cannot be read as " + KindName(wanted), "");
}

bool BridgeValue::AsBool() const {
  if (kind_ != ValueKind::Bool) ThrowKind(ValueKind::Bool);
  return std::get<bool>(value_);
}

int32_t BridgeValue::AsInt() const {
  if (kind_ != ValueKind::Int) ThrowKind(ValueKind::Int);
  return std::get<int32_t>(value_);
}

std::optional<std::string> BridgeValue::AsString() const {
  if (kind_ == ValueKind::Null) return std::nullopt;
  if (kind_ != ValueKind::String) ThrowKind(ValueKind::String);
  return std::get<std::optional<std::string>>(value_);
}

std::optional<StringArray> BridgeValue::AsStrings() const {
  if (kind_ == ValueKind::Null) return std::nullopt;
  if (kind_ != ValueKind::StringArray) ThrowKind(ValueKind::StringArray);
  return std::get<std::optional<StringArray>>(value_);
}

ObjectPtr BridgeValue::AsObject() const {
  if (kind_ == ValueKind::Null) return nullptr;
  if (kind_ != ValueKind::Object) ThrowKind(ValueKind::Object);
  return std::get<ObjectPtr>(value_);
}

std::string BridgeValue::Describe() const {
  if (isNull()) return "null";
  switch (kind_) {
    case ValueKind::Bool:
      return std::get<bool>(value_) ? "true" : "false";
    case ValueKind::Int:
      return std::to_string(std::get<int32_t>(value_));
    case ValueKind::String:
      return "\"" + *std::get<std::optional<std::string>>(value_) + "\"";
    case ValueKind::StringArray: {
      std::string text = "[";
      for (const std::string& item : *std::get<std::optional<StringArray>>(value_)) {
        text += (text.size() > 1 ? ", \"" : "\"") + item + "\"";
      }
      return text + "]";
    }
    case ValueKind::Object:
      return std::get<ObjectPtr>(value_)->Describe();
    default:
      return "null";
  }
}

}  // namespace device
