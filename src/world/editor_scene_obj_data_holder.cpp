/*
 * Keeps a set of typed values by key, fills them from XML text and writes them back, and reports
 * changes once per frame. An entry's type is fixed by its default value in AddProperty, and later
 * writes must match it. SetData and SetDataByString mark the bag dirty only on a real change, and
 * Update turns that mark into one callback however many values changed. Lookups go through Find,
 * which logs a missing key, except in getData, which stays silent.
 */
#include "world/editor_scene_obj_data_holder.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/core/console.h"

namespace Vesk {

namespace {

// Joins several lambdas into one visitor, from which std::visit picks by the stored type. Give
// each type its own lambda: without the one for bool, a flag would still compile and go to the
// integer one.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The whole text as a 32-bit decimal integer, or nothing.
std::optional<std::int32_t> ParseInt(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "-7" is read, while "42 ", "+42" and the out-of-range
  // "2147483648" give nothing.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

ENGINE_DEFINE_TYPE(EditorSceneObjDataHolder, "Vesk.EditorSceneObjDataHolder")

EditorValue EditorValue::Empty() const {
  // An enumeration keeps its name with the value 0, so the result still passes SameType against
  // the original.
  return std::visit(
      Overloaded{[](std::monostate) { return EditorValue(); }, [](std::int32_t) { return Int(0); },
                 [](const std::string&) { return String(""); }, [](bool) { return Bool(false); },
                 [](float) { return Float(0.0f); }, [](const EnumValue& e) { return Enum(e.typeName, 0); }},
      stored_);
}

// The name serves as the type's identity in SameType and SetDataByString. An enumeration must
// therefore not be named like one of the fixed types, or it would be taken for it.
std::string EditorValue::TypeName() const {
  return std::visit(
      Overloaded{
          [](std::monostate) { return std::string("null"); }, [](std::int32_t) { return std::string("int"); },
          [](const std::string&) { return std::string("string"); }, [](bool) { return std::string("bool"); },
          [](float) { return std::string("float"); }, [](const EnumValue& e) { return e.typeName; }},
      stored_);
}

// Reads integers and enumerations; other types give 0, so Bool(true).AsInt() is 0, not 1.
std::int32_t EditorValue::AsInt() const {
  if (const auto* value = std::get_if<std::int32_t>(&stored_)) return *value;
  if (const auto* value = std::get_if<EnumValue>(&stored_)) return value->value;
  return 0;
}

std::string EditorValue::AsString() const {
  const auto* value = std::get_if<std::string>(&stored_);
  return value ? *value : std::string();
}

bool EditorValue::AsBool() const {
  const auto* value = std::get_if<bool>(&stored_);
  return value && *value;
}

float EditorValue::AsFloat() const {
  const auto* value = std::get_if<float>(&stored_);
  return value ? *value : 0.0f;
}

std::string EditorValue::ToText() const {
  return std::visit(
      Overloaded{[](std::monostate) { return std::string(); },
                 [](std::int32_t v) { return std::to_string(v); }, [](const std::string& v) { return v; },
                 [](bool v) { return std::string(v ? "1" : "0"); },
                 [](float v) {
                   // The shortest form of a float fits well within 32 characters; 0.1f becomes
                   // "0.1". to_chars writes no terminator, so the string is built from the range.
                   char buffer[32];
                   auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
                   return std::string(buffer, error == std::errc() ? end : buffer);
                 },
                 [](const EnumValue& e) { return std::to_string(e.value); }},
      stored_);
}

// Touches neither the properties nor the dirty mark, so properties added before Init are still
// reported. Any callback may be empty, as each is tested before use.
void EditorSceneObjDataHolder::Init(SceneEditorObj type, Callback notify, Callback onGui,
                                    Callback onEnableGui) {
  m_Type = type;
  m_DataChangeNotify = std::move(notify);
  m_OnGuiDel = std::move(onGui);
  m_OnEnableGuiDel = std::move(onEnableGui);
}

void EditorSceneObjDataHolder::AddProperty(const std::string& key, const std::string& showName,
                                           EditorValue defaultValue, GuiType guiType) {
  if (m_Data.count(key) != 0) {
    engine::Debug::LogError("Add same property in EditorSceneObjDataHolder!!!key=" + key, this);
    return;
  }
  m_Data.emplace(key, Data{key, showName, std::move(defaultValue), guiType});
  // A new property counts as a change, so building the bag also leads to a notification.
  m_Dirty = true;
}

// The pointer stays valid while other keys are added, since std::map does not move its entries.
const EditorSceneObjDataHolder::Data* EditorSceneObjDataHolder::Find(const std::string& key) const {
  auto found = m_Data.find(key);
  if (found != m_Data.end()) return &found->second;
  engine::Debug::LogError("EditorSceneObjDataHolder::getData error,data not exist with key!key=" + key, this);
  return nullptr;
}

EditorSceneObjDataHolder::Data* EditorSceneObjDataHolder::Find(const std::string& key) {
  // Casting const away is sound because this overload runs on a non-const object; it shares the
  // lookup and its log message.
  return const_cast<Data*>(static_cast<const EditorSceneObjDataHolder*>(this)->Find(key));
}

void EditorSceneObjDataHolder::SetData(const std::string& key, const EditorValue& value) {
  Data* entry = Find(key);
  // Equality comes first, so setting the same value again neither logs nor marks the bag dirty.
  if (!entry || entry->data == value) return;
  if (!entry->data.SameType(value)) {
    engine::Debug::LogError("EditorSceneObjDataHolder::SetData error!type not fixed!data type=" +
                                entry->data.TypeName() + ",value type=" + value.TypeName(),
                            this);
    return;
  }
  entry->data = value;
  m_Dirty = true;
}

// typeOf supplies a type, not a fallback: asking for a missing key with Int(5) gives 0.
EditorValue EditorSceneObjDataHolder::getData(const std::string& key, const EditorValue& typeOf) const {
  auto found = m_Data.find(key);
  if (found == m_Data.end()) return typeOf.Empty();
  if (!found->second.data.SameType(typeOf)) {
    engine::Debug::LogError("EditorSceneObjDataHolder::GetData<> error!type not fill!key=" + key +
                                ",data type=" + found->second.data.TypeName(),
                            this);
    return typeOf.Empty();
  }
  return found->second.data;
}

std::int32_t EditorSceneObjDataHolder::GetInt(const std::string& key) const {
  // The type check comes before AsInt, so an enumeration entry is logged and read as 0 here,
  // although AsInt alone could read it.
  return getData(key, EditorValue::Int(0)).AsInt();
}

std::string EditorSceneObjDataHolder::GetString(const std::string& key) const {
  return getData(key, EditorValue::String("")).AsString();
}

std::string EditorSceneObjDataHolder::GetDisplayName(const std::string& key) const {
  const Data* entry = Find(key);
  return entry ? entry->showName : std::string();
}

void EditorSceneObjDataHolder::ReadProperty(const std::string& key, const pugi::xml_node& node,
                                            const char* elementName) {
  Data* entry = Find(key);
  if (!entry) return;
  const pugi::xml_node element = node.child(elementName ? elementName : key.c_str());
  if (!element) return;
  // An element that is present but has no text gives "": a string entry becomes empty, while an
  // integer entry logs a parse error and keeps its value.
  SetDataByString(*entry, element.text().get());
}

void EditorSceneObjDataHolder::SetDataByString(Data& entry, const std::string& text) {
  const std::string type = entry.data.TypeName();
  EditorValue parsed;
  if (type == "string") {
    parsed = EditorValue::String(text);
  } else if (type == "float" || type == "null") {
    engine::Debug::LogError("EditorSceneObjDataHolder::setDataByString error!type not exsit!!type=" + type,
                            this);
    return;
  } else {
    // Integers, flags and enumerations are all stored as a number, so a flag written as "true" is
    // refused.
    const std::optional<std::int32_t> number = ParseInt(text);
    if (!number) {
      engine::Debug::LogError("EditorSceneObjDataHolder::setDataByString error!value not parse!key=" +
                                  entry.key + ",text=" + text,
                              this);
      return;
    }
    if (type == "int") {
      parsed = EditorValue::Int(*number);
    } else if (type == "bool") {
      // Any number but 0 is true, so "2" is read as true and written back as "1".
      parsed = EditorValue::Bool(*number != 0);
    } else {
      // What remains is an enumeration, whose type name is carried over; the number is not checked
      // against its members.
      parsed = EditorValue::Enum(type, *number);
    }
  }
  // Loading values equal to the present ones triggers no notification.
  if (parsed == entry.data) return;
  entry.data = std::move(parsed);
  m_Dirty = true;
}

void EditorSceneObjDataHolder::WriteProperty(const std::string& key, pugi::xml_node& node,
                                             const char* elementName) const {
  const Data* entry = Find(key);
  if (!entry) return;
  const char* name = elementName ? elementName : key.c_str();
  pugi::xml_node element = node.child(name);
  // An existing element is reused, so writing twice replaces the text instead of adding a second
  // element.
  if (!element) element = node.append_child(name);
  element.text().set(entry->data.ToText().c_str());
}

void EditorSceneObjDataHolder::OnGUIEnable() {
  if (m_OnEnableGuiDel) m_OnEnableGuiDel();
}

void EditorSceneObjDataHolder::OnInspectorGUI() {
  if (m_OnGuiDel) m_OnGuiDel();
}

void EditorSceneObjDataHolder::Update() {
  // Without a callback the mark is kept, so one set later still hears of earlier changes.
  if (!m_Dirty || !m_DataChangeNotify) return;
  m_DataChangeNotify();
  // Cleared after the call, so changes the callback itself makes to the bag do not bring another
  // call in the next frame.
  m_Dirty = false;
}

}  // namespace Vesk
