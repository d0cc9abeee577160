/*
 * Walks a dotted path over the type registry, with a PropertyValue as the current position. Split
 * cuts the path, Field steps into an object or record and Element into an array; both pass what
 * they find to Storage, which turns it into an object or a typed address. A failed step gives an
 * empty value that later steps carry along.
 */
#include "render/property_tool.h"

#include <charconv>
#include <vector>

namespace Vitrel {

namespace {

using engine::FieldKind;

constexpr std::string_view kArray = "Array";
constexpr std::string_view kElementPrefix = "data[";

// A field's storage, followed to the object when it holds one.
PropertyValue Storage(const engine::FieldType& type, void* address) {
  // The redirect comes before the kind test, so a reference is read from the address that
  // savedMember returns.
  if (type.savedMember) address = type.savedMember(address);
  if (type.kind == FieldKind::Reference) return PropertyValue::Of(type.getReference(address));
  return {nullptr, &type, address};
}

PropertyValue Field(const PropertyValue& value, std::string_view name) {
  if (value.object) {
    // The search goes from the object's class up to its bases, so a derived field hides a base
    // field of the same name. Self is asked of the type that declares the field, since the field's
    // address is worked out from that type.
    for (const engine::TypeInfo* type = &value.object->GetType(); type; type = type->base()) {
      for (const engine::FieldInfo& field : type->fields()) {
        if (field.name == name) return Storage(*field.type, field.address(type->Self(value.object)));
      }
    }
    return {};
  }
  if (value.type && value.type->kind == FieldKind::Record) {
    for (const engine::FieldInfo& field : value.type->record()->fields) {
      if (field.name == name) return Storage(*field.type, field.address(value.address));
    }
  }
  return {};
}

// The index written in "data[n]", when it is a decimal number.
bool ElementIndex(std::string_view segment, std::size_t& index) {
  // The caller has already checked the prefix. "data[12]" becomes "12]", then "12", and gives 12;
  // "data[]", "data[-1]" and "data[1x]" are rejected, the last because parsing stops before the
  // end.
  std::string_view digits = segment.substr(kElementPrefix.size());
  if (digits.empty() || digits.back() != ']') return false;
  digits.remove_suffix(1);
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  return error == std::errc() && end == digits.data() + digits.size();
}

PropertyValue Element(const PropertyValue& value, std::string_view segment) {
  std::size_t index = 0;
  if (!value.type || value.type->kind != FieldKind::Array || !ElementIndex(segment, index)) return {};
  if (index >= value.type->arraySize(value.address)) return {};
  return Storage(*value.type->element, value.type->arrayAt(value.address, index));
}

// The segments are views into the path and must not outlive it. An empty path gives one empty
// segment, and a trailing dot adds one.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> segments;
  for (std::size_t start = 0;;) {
    std::size_t dot = path.find('.', start);
    segments.push_back(
        path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return segments;
    start = dot + 1;
  }
}

}  // namespace

PropertyValue PropertyTool::GetObjectWithPropertyPath(PropertyValue obj, std::string_view path) {
  std::vector<std::string_view> segments = Split(path);
  PropertyValue current = obj;
  for (std::size_t at = 0; at < segments.size(); ++at) {
    if (segments[at] == kArray) {
      // Returns at once and ignores whatever follows, so "list.Array.size" gives the array itself.
      if (at + 1 >= segments.size() || !segments[at + 1].starts_with(kElementPrefix)) return current;
      // The increment consumes the "data[n]" segment together with "Array". From none it is not
      // consumed, and the next round's Field branch simply keeps none.
      current = current.isNone() ? PropertyValue{} : Element(current, segments[++at]);
    } else {
      current = current.isNone() ? PropertyValue{} : Field(current, segments[at]);
    }
  }
  return current;
}

}  // namespace Vitrel
