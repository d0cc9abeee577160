/*
 * Turns the saved fields that type information describes into JSON and back. Writer and reader
 * mirror each other: both go through the class chain from the base down and pass each value to a
 * function that switches on its kind and recurses into records and arrays. References go out
 * through a namer and come back through a source, so the codec itself does not decide how objects
 * are identified. Faults in reading are logged and reading goes on with the next value; copying an
 * object's fields is a write followed by a read in memory.
 */
#include "engine/scene/field_codec.h"

#include <array>
#include <exception>

#include "engine/core/console.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector4.h"

namespace engine {
namespace {

// The classes from the root base down to the type itself, so base fields come first.
std::vector<const TypeInfo*> ClassChain(const TypeInfo& type) {
  std::vector<const TypeInfo*> chain;
  // Inserting at the front reverses the walk: for C derived from B derived from A, the loop meets
  // C, B, A and the chain ends as A, B, C.
  for (const TypeInfo* t = &type; t; t = t->base()) chain.insert(chain.begin(), t);
  return chain;
}

// The length must match exactly, and integers count as numbers, so [1, 2, 3] suits a three-part
// value. On failure the output may be partly filled.
template <size_t N>
bool ReadFloats(const nlohmann::json& value, std::array<float, N>& out) {
  if (!value.is_array() || value.size() != N) return false;
  for (size_t i = 0; i < N; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// Reads into a local array first, so the field keeps its old value unless each number was good.
// Callers spell out T and N because they cannot be deduced from a lambda that has yet to convert
// to a function pointer.
template <class T, size_t N>
bool ReadMath(const nlohmann::json& value, void* storage, T (*make)(const std::array<float, N>&)) {
  std::array<float, N> floats{};
  if (!ReadFloats(value, floats)) return false;
  *static_cast<T*>(storage) = make(floats);
  return true;
}

// Wording for fault messages. The bracketed forms must list the parts in the order ReadPlain and
// WritePlain use.
const char* FormOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "a bool";
    case FieldKind::Int:
    case FieldKind::Long:
    case FieldKind::Enum:
      return "an integer";
    case FieldKind::Float:
    case FieldKind::Double:
      return "a number";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vector2:
      return "[x, y]";
    case FieldKind::Vector3:
      return "[x, y, z]";
    case FieldKind::Vector4:
      return "[x, y, z, w]";
    case FieldKind::Quaternion:
      return "[x, y, z, w]";
    case FieldKind::Color:
      return "[r, g, b, a]";
    case FieldKind::Rect:
      return "[x, y, width, height]";
    case FieldKind::Reference:
      return "a reference or null";
    case FieldKind::Record:
      return "an object of fields";
    case FieldKind::Array:
      return "an array";
  }
  return "a value";
}

// Reads the plain kinds; false when the value has the wrong form.
bool ReadPlain(const FieldType& type, void* storage, const nlohmann::json& value) {
  // The integer kinds want a JSON integer, so 2.0 is refused for them, while Float and Double also
  // take 2. The form is tested before get is called, since get throws on a value of another type.
  switch (type.kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return false;
      *static_cast<bool*>(storage) = value.get<bool>();
      return true;
    case FieldKind::Int:
      if (!value.is_number_integer()) return false;
      *static_cast<int32_t*>(storage) = value.get<int32_t>();
      return true;
    case FieldKind::Long:
      if (!value.is_number_integer()) return false;
      *static_cast<int64_t*>(storage) = value.get<int64_t>();
      return true;
    case FieldKind::Enum:
      if (!value.is_number_integer()) return false;
      // The width of the enum in storage is not known here, so the value goes through the type's
      // own setter as 64 bits.
      type.setEnum(storage, value.get<int64_t>());
      return true;
    case FieldKind::Float:
      if (!value.is_number()) return false;
      *static_cast<float*>(storage) = value.get<float>();
      return true;
    case FieldKind::Double:
      if (!value.is_number()) return false;
      *static_cast<double*>(storage) = value.get<double>();
      return true;
    case FieldKind::String:
      if (!value.is_string()) return false;
      *static_cast<std::string*>(storage) = value.get<std::string>();
      return true;
    case FieldKind::Vector2:
      return ReadMath<Vector2, 2>(value, storage,
                                  [](const std::array<float, 2>& f) { return Vector2(f[0], f[1]); });
    case FieldKind::Vector3:
      return ReadMath<Vector3, 3>(value, storage,
                                  [](const std::array<float, 3>& f) { return Vector3(f[0], f[1], f[2]); });
    case FieldKind::Vector4:
      return ReadMath<Vector4, 4>(
          value, storage, [](const std::array<float, 4>& f) { return Vector4(f[0], f[1], f[2], f[3]); });
    case FieldKind::Quaternion:
      return ReadMath<Quaternion, 4>(
          value, storage, [](const std::array<float, 4>& f) { return Quaternion(f[0], f[1], f[2], f[3]); });
    case FieldKind::Color:
      return ReadMath<Color, 4>(value, storage,
                                [](const std::array<float, 4>& f) { return Color(f[0], f[1], f[2], f[3]); });
    case FieldKind::Rect:
      return ReadMath<Rect, 4>(value, storage,
                               [](const std::array<float, 4>& f) { return Rect(f[0], f[1], f[2], f[3]); });
    // References, records and arrays end here; ReadValue handles them before it calls this
    // function.
    default:
      return false;
  }
}

// Must write the forms ReadPlain accepts. A float widens to double without loss, so reading it
// back gives the same finite value.
nlohmann::json WritePlain(const FieldType& type, void* storage) {
  switch (type.kind) {
    case FieldKind::Bool:
      return *static_cast<bool*>(storage);
    case FieldKind::Int:
      return *static_cast<int32_t*>(storage);
    case FieldKind::Long:
      return *static_cast<int64_t*>(storage);
    case FieldKind::Enum:
      return type.getEnum(storage);
    case FieldKind::Float:
      return *static_cast<float*>(storage);
    case FieldKind::Double:
      return *static_cast<double*>(storage);
    case FieldKind::String:
      return *static_cast<std::string*>(storage);
    case FieldKind::Vector2: {
      auto& v = *static_cast<Vector2*>(storage);
      // A braced list of numbers becomes a JSON array; the library makes an object only of a list
      // whose items are pairs starting with a string.
      return {v.x, v.y};
    }
    case FieldKind::Vector3: {
      auto& v = *static_cast<Vector3*>(storage);
      return {v.x, v.y, v.z};
    }
    case FieldKind::Vector4: {
      auto& v = *static_cast<Vector4*>(storage);
      return {v.x, v.y, v.z, v.w};
    }
    case FieldKind::Quaternion: {
      auto& q = *static_cast<Quaternion*>(storage);
      return {q.x, q.y, q.z, q.w};
    }
    case FieldKind::Color: {
      auto& c = *static_cast<Color*>(storage);
      return {c.r, c.g, c.b, c.a};
    }
    case FieldKind::Rect: {
      auto& r = *static_cast<Rect*>(storage);
      return {r.x, r.y, r.width, r.height};
    }
    default:
      return nullptr;
  }
}

std::string Join(const std::string& where, const std::string& key) {
  return where.empty() ? key : where + "." + key;
}

// Keeps a throwing hook from ending the whole read or write: the error is logged and the remaining
// fields are still handled. The second handler catches what does not derive from std::exception.
void RunHook(const std::function<void(void*)>& hook, void* record, const std::string& what) {
  if (!hook) return;
  try {
    hook(record);
  } catch (const std::exception& error) {
    Debug::LogError(what + " failed: " + error.what());
  } catch (...) {
    Debug::LogError(what + " failed");
  }
}

// Names every referenced object by a key of its own and gives the same object back for that key, so a
// copy refers to what the original refers to.
class KeepReferences : public ReferenceNamer, public ReferenceSource {
 public:
  // The key is the position in the list: the first object named gets 0, the next 1. An object
  // named twice gets two keys, both leading back to the same pointer.
  nlohmann::json Name(Object* object) override {
    objects_.push_back(object);
    return {{"$object", static_cast<int64_t>(objects_.size() - 1)}};
  }
  Object* LocalObject(int64_t id) override {
    return id >= 0 && static_cast<size_t>(id) < objects_.size() ? objects_[static_cast<size_t>(id)] : nullptr;
  }
  // Name writes "$object" for components too, so both lookups share one list.
  Object* LocalComponent(int64_t id) override { return LocalObject(id); }
  // Not needed for a copy, as Name writes no bundle references.
  Object* Asset(const std::string&, const std::string&, const TypeInfo&) override { return nullptr; }

 private:
  std::vector<Object*> objects_;
};

}  // namespace

// Both objects must be of the given type or derived from it; fields added by a more derived class
// are not copied. The record hooks run here too: before-store on the source's records, after-load
// on the target's.
void CopySavedFields(const TypeInfo& type, Object& source, Object& target) {
  // One instance has to serve both steps, because the ids written by the first are positions in
  // its list.
  KeepReferences references;
  nlohmann::json fields = FieldWriter(references).WriteObject(type, source);
  FieldReader(references, "copy of " + type.name()).ReadObject(type, target, fields, "");
}

FieldReader::FieldReader(ReferenceSource& references, std::string source)
    : references_(references), source_(std::move(source)) {}

// Goes by the declared fields, so base fields load before derived ones whatever the order in the
// JSON. A field without a key keeps the value it has.
void FieldReader::ReadObject(const TypeInfo& type, Object& object, const nlohmann::json& fields,
                             const std::string& where) {
  // Returns without a message, so a null in place of the fields leaves the object as it is.
  if (!fields.is_object()) return;
  std::vector<std::string> known;
  for (const TypeInfo* owner : ClassChain(type)) {
    // Field addresses count from the part of the object belonging to the declaring class, which
    // may not start where the whole object does, so it is fetched anew for each class.
    void* self = owner->Self(&object);
    for (const FieldInfo& field : owner->fields()) {
      known.push_back(field.name);
      auto value = fields.find(field.name);
      if (value != fields.end()) ReadValue(*field.type, field.address(self), *value, Join(where, field.name));
    }
  }
  // Keys matching no field are reported only after the known ones are loaded.
  for (const auto& [key, value] : fields.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      Fault(Join(where, key), "no saved field of that name in " + type.name());
    }
  }
}

// Goes by the keys in the JSON, unlike ReadObject, so fields load in key order and not in order of
// declaration. An unknown key is logged and the rest still load.
void FieldReader::ReadFields(const std::vector<const FieldInfo*>& fields, void* owner,
                             const nlohmann::json& values, const std::string& where) {
  for (const auto& item : values.items()) {
    const std::string& key = item.key();
    const nlohmann::json& value = item.value();
    auto field =
        std::find_if(fields.begin(), fields.end(), [&](const FieldInfo* f) { return f->name == key; });
    if (field == fields.end()) {
      Fault(Join(where, key), "no saved field of that name");
      continue;
    }
    ReadValue(*(*field)->type, (*field)->address(owner), value, Join(where, key));
  }
}

void FieldReader::ReadValue(const FieldType& type, void* storage, const nlohmann::json& value,
                            const std::string& where) {
  // Moves on to the member that is really saved before the kind is looked at; WriteValue takes the
  // same step, so both work on the same storage.
  if (type.savedMember) storage = type.savedMember(storage);
  switch (type.kind) {
    case FieldKind::Reference:
      ReadReference(type, storage, value, where);
      return;
    case FieldKind::Record:
      ReadRecord(*type.record(), storage, value, where);
      return;
    case FieldKind::Array:
      // Leaving the switch leads to the shared fault below it, as a plain value of the wrong form
      // does.
      if (!value.is_array()) break;
      // Resized before the elements are read, so one bad element does not shift the others: for
      // integers, [1, "x", 3] gives three slots, sets the first and last, and logs a fault at [1].
      type.arrayResize(storage, value.size());
      for (size_t i = 0; i < value.size(); ++i) {
        ReadValue(*type.element, type.arrayAt(storage, i), value[i], where + "[" + std::to_string(i) + "]");
      }
      return;
    default:
      if (ReadPlain(type, storage, value)) return;
  }
  Fault(where, std::string("expected ") + FormOf(type.kind));
}

void FieldReader::ReadRecord(const RecordInfo& record, void* storage, const nlohmann::json& value,
                             const std::string& where) {
  if (!value.is_object()) {
    Fault(where, "expected an object of fields");
    return;
  }
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo& field : record.fields) fields.push_back(&field);
  ReadFields(fields, storage, value, where);
  // Runs after the fields are in place, even if some of them were faulty, but not when the value
  // was no object at all.
  RunHook(record.afterLoad, storage, source_ + ": " + where + ": the after-load step of " + record.name);
}

// Null clears the reference and is no fault. Otherwise "$object" is tried first, then
// "$component", then the "$bundle" and "$asset" pair. When the form is wrong or the lookup finds
// nothing, the fault is logged and the field is not touched.
void FieldReader::ReadReference(const FieldType& type, void* storage, const nlohmann::json& value,
                                const std::string& where) {
  const TypeInfo& accepted = *type.referencedType();
  Object* object = nullptr;
  if (value.is_null()) {
    type.setReference(storage, nullptr);
    return;
  }
  if (value.is_object() && value.contains("$object") && value["$object"].is_number_integer()) {
    object = references_.LocalObject(value["$object"].get<int64_t>());
  } else if (value.is_object() && value.contains("$component") && value["$component"].is_number_integer()) {
    object = references_.LocalComponent(value["$component"].get<int64_t>());
  } else if (value.is_object() && value.contains("$bundle") && value.contains("$asset") &&
             value["$bundle"].is_string() && value["$asset"].is_string()) {
    object =
        references_.Asset(value["$bundle"].get<std::string>(), value["$asset"].get<std::string>(), accepted);
    // Reported here and not by the general test below, so the message can name the bundle and the
    // asset.
    if (object == nullptr) {
      Fault(where, "the asset \"" + value["$asset"].get<std::string>() + "\" of bundle \"" +
                       value["$bundle"].get<std::string>() + "\" is not loaded");
      return;
    }
  } else {
    Fault(where, std::string("expected ") + FormOf(FieldKind::Reference));
    return;
  }
  if (object == nullptr) {
    Fault(where, "names no object of this file");
    return;
  }
  // The lookup by id knows nothing of the field's type; the setter's result tells whether the
  // object fits it.
  if (!type.setReference(storage, object)) Fault(where, "the object is not a " + accepted.name());
}

// Logs and returns, so callers must themselves leave the faulty value alone. A message reads like
// "source: items[2].size: expected a number".
void FieldReader::Fault(const std::string& where, const std::string& what) const {
  Debug::LogError(source_ + ": " + where + ": " + what);
}

nlohmann::json FieldWriter::WriteObject(const TypeInfo& type, Object& object) {
  // Starts as an empty object, so a type without saved fields gives {} and not null. Names have to
  // be unique along the class chain, since a derived field would overwrite a base field's entry of
  // the same name.
  nlohmann::json fields = nlohmann::json::object();
  for (const TypeInfo* owner : ClassChain(type)) {
    void* self = owner->Self(&object);
    for (const FieldInfo& field : owner->fields())
      fields[field.name] = WriteValue(*field.type, field.address(self));
  }
  return fields;
}

nlohmann::json FieldWriter::WriteFields(const std::vector<const FieldInfo*>& fields, void* owner) {
  nlohmann::json values = nlohmann::json::object();
  for (const FieldInfo* field : fields) values[field->name] = WriteValue(*field->type, field->address(owner));
  return values;
}

// Takes storage that can be changed, because a record's before-store hook works on the live
// record.
nlohmann::json FieldWriter::WriteValue(const FieldType& type, void* storage) {
  if (type.savedMember) storage = type.savedMember(storage);
  switch (type.kind) {
    case FieldKind::Reference: {
      Object* object = type.getReference(storage);
      // An empty reference becomes null, which ReadReference takes as clearing the field.
      return object ? namer_.Name(object) : nlohmann::json(nullptr);
    }
    case FieldKind::Record: {
      const RecordInfo& record = *type.record();
      // Has to come before the fields are read, so that what the hook prepares is what gets
      // written.
      RunHook(record.beforeStore, storage, "the before-store step of " + record.name);
      std::vector<const FieldInfo*> fields;
      for (const FieldInfo& field : record.fields) fields.push_back(&field);
      return WriteFields(fields, storage);
    }
    case FieldKind::Array: {
      // Made an array at once, so that one without elements is written as [], which ReadValue
      // accepts, and not as null, which it refuses.
      nlohmann::json items = nlohmann::json::array();
      size_t size = type.arraySize(storage);
      for (size_t i = 0; i < size; ++i) items.push_back(WriteValue(*type.element, type.arrayAt(storage, i)));
      return items;
    }
    default:
      return WritePlain(type, storage);
  }
}

}  // namespace engine
