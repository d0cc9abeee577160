#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include <pugixml.hpp>

#include "engine/core/behaviour.h"

namespace Vesk {

// The kinds of scene object the scene editor places; `Start` and `Npc` share 1.
enum class SceneEditorObj {
  Scene = 0,
  Start = 1,
  Npc = 1,
  Monster = 2,
  Door = 3,
  TownPoint = 4,
  Gather = 5,
  Entrance = 6,
  Decorations = 7,
  Count = 8
};

// One value of the property bag: a 32-bit integer, a text, a flag, a float or a value of a named
// enumeration. Its type name is "int", "string", "bool", "float" or the enumeration's name.
class EditorValue {
 public:
  struct EnumValue {
    std::string typeName;
    std::int32_t value = 0;
    bool operator==(const EnumValue&) const = default;
  };

  EditorValue() = default;
  static EditorValue Int(std::int32_t value) { return EditorValue(Stored(value)); }
  static EditorValue String(std::string value) { return EditorValue(Stored(std::move(value))); }
  static EditorValue Bool(bool value) { return EditorValue(Stored(value)); }
  static EditorValue Float(float value) { return EditorValue(Stored(value)); }
  static EditorValue Enum(std::string typeName, std::int32_t value) {
    return EditorValue(Stored(EnumValue{std::move(typeName), value}));
  }

  // The empty value of another value's type: 0, "", false, 0.0 or the enumeration's 0.
  EditorValue Empty() const;
  std::string TypeName() const;
  bool SameType(const EditorValue& other) const { return TypeName() == other.TypeName(); }
  bool operator==(const EditorValue& other) const { return stored_ == other.stored_; }

  std::int32_t AsInt() const;
  std::string AsString() const;
  bool AsBool() const;
  float AsFloat() const;

  // The XML inner text: "1"/"0" for a flag, the number of an enumeration value, the shortest text
  // that reads back as the same float, the ordinary text otherwise.
  std::string ToText() const;

 private:
  using Stored = std::variant<std::monostate, std::int32_t, std::string, bool, float, EnumValue>;
  explicit EditorValue(Stored stored) : stored_(std::move(stored)) {}

  Stored stored_;
};

// A typed property bag of a scene object, read from and written to XML by the scene editor. Each
// frame, while the bag is dirty and a change callback is set, the callback runs and the mark clears.
class EditorSceneObjDataHolder : public engine::Behaviour {
  ENGINE_OBJECT(EditorSceneObjDataHolder, engine::Behaviour)

 public:
  using Callback = std::function<void()>;
  enum class GuiType { NotShow = 0, EditAble = 1, EditDisable = 2 };

  struct Data {
    std::string key;
    std::string showName;
    EditorValue data;  // its type is the entry's
    GuiType guiShowType = GuiType::EditAble;
  };

  void Init(SceneEditorObj type, Callback notify, Callback onGui, Callback onEnableGui);
  // A key already present is logged and ignored.
  void AddProperty(const std::string& key, const std::string& showName, EditorValue defaultValue,
                   GuiType guiType = GuiType::EditAble);
  // An equal value changes nothing; a value of another type is logged and refused.
  void SetData(const std::string& key, const EditorValue& value);
  // Typed reads: the type's empty value for a missing key (silently) or an entry of another type
  // (logged).
  std::int32_t GetInt(const std::string& key) const;
  std::string GetString(const std::string& key) const;
  EditorValue getData(const std::string& key, const EditorValue& typeOf) const;
  std::string GetDisplayName(const std::string& key) const;
  // The child element `elementName` (the key when null) of the node: its text parsed by the entry's
  // type; no such element changes nothing. Floats are not read back ("type not exsit"); a text that
  // does not parse is logged and the value stays.
  void ReadProperty(const std::string& key, const pugi::xml_node& node, const char* elementName);
  // Writes the value's text into that child element, made when missing.
  void WriteProperty(const std::string& key, pugi::xml_node& node, const char* elementName) const;
  void SetDirty() { m_Dirty = true; }
  bool IsDirty() const { return m_Dirty; }
  void OnGUIEnable();
  void OnInspectorGUI();

  SceneEditorObj type() const { return m_Type; }
  const std::map<std::string, Data>& data() const { return m_Data; }

 protected:
  void Update() override;

 private:
  const Data* Find(const std::string& key) const;
  Data* Find(const std::string& key);
  void SetDataByString(Data& entry, const std::string& text);

  Callback m_DataChangeNotify;
  Callback m_OnGuiDel;
  Callback m_OnEnableGuiDel;
  SceneEditorObj m_Type = SceneEditorObj::Scene;
  std::map<std::string, Data> m_Data;
  bool m_Dirty = false;
};

}  // namespace Vesk
