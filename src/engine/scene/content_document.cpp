/*
 * Walks a scene or template document and throws ContentError at the first fault. The pass over the
 * object tree checks keys and gathers the declared ids into one map; references are checked only
 * afterwards, because one may name an object declared further on. A quick pass that builds no
 * paths decides whether the references resolve, and a slower one runs only to name the faulty
 * place, so the two must apply the same rules.
 */
#include "engine/scene/content_document.h"

#include <unordered_map>

#include "engine/scene/content_error.h"
#include "engine/scene/scene_nav_mesh.h"

namespace engine {
namespace {

// Objects and components draw ids from one number space; the kind stored with an id tells which
// sort of reference may name it.
enum class IdKind { kObject, kComponent };

// Serves one document: the id map fills during the check and is not cleared, so reusing a checker
// would report ids of the earlier document as duplicates.
class TreeChecker {
 public:
  explicit TreeChecker(const std::string& source) : source_(source) {}

  void CheckDocument(const nlohmann::json& document, ContentKind kind) {
    if (!document.is_object()) Fail("", "the document must be a JSON object");
    const char* format = kind == ContentKind::kScene ? kSceneFormat : kTemplateFormat;
    if (!document.contains("format") || document["format"] != format) {
      Fail("format", std::string("expected \"") + format + "\"");
    }
    if (!document.contains("version") || document["version"] != kContentVersion) {
      Fail("version", "expected " + std::to_string(kContentVersion));
    }
    if (kind == ContentKind::kScene) {
      const nlohmann::json& objects = Member(document, "objects", "", nlohmann::json::value_t::array);
      for (size_t i = 0; i < objects.size(); ++i)
        CheckObject(objects[i], "objects[" + std::to_string(i) + "]");
      // The result is not used; the call is made for the errors it raises.
      ReadSceneNavMesh(document, source_);
    } else {
      if (!document.contains("object")) Fail("object", "a template holds one object");
      CheckObject(document["object"], "object");
    }
    // Paths are built only to report a fault the quick pass found.
    if (!ReferencesResolve(document)) CheckReferences(document, "");
  }

 private:
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw ContentError(source_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  // Returns a reference into the document, or to a shared empty array when an array key is absent,
  // so callers can loop without a test. An absent key of another type is a fault: a component
  // without a type gives "objects[0].components[1].type: missing".
  const nlohmann::json& Member(const nlohmann::json& object, const char* key, const std::string& where,
                               nlohmann::json::value_t type) const {
    static const nlohmann::json kEmptyArray = nlohmann::json::array();
    auto found = object.find(key);
    if (found == object.end()) {
      if (type == nlohmann::json::value_t::array) return kEmptyArray;
      Fail(Join(where, key), "missing");
    }
    // The parser stores non-negative integers as a separate unsigned type, so 5 would fail a plain
    // type comparison; is_number_integer accepts both signed and unsigned.
    bool number = type == nlohmann::json::value_t::number_integer && found->is_number_integer();
    if (found->type() != type && !number) Fail(Join(where, key), std::string("expected ") + TypeName(type));
    return *found;
  }

  static const char* TypeName(nlohmann::json::value_t type) {
    switch (type) {
      case nlohmann::json::value_t::array:
        return "an array";
      case nlohmann::json::value_t::object:
        return "an object";
      case nlohmann::json::value_t::string:
        return "a string";
      case nlohmann::json::value_t::boolean:
        return "a bool";
      default:
        return "an integer";
    }
  }

  static std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
  }

  // Only absence is optional: a key that is present with null still fails, as null is not the
  // expected type.
  void CheckOptional(const nlohmann::json& object, const char* key, const std::string& where,
                     nlohmann::json::value_t type) const {
    if (object.contains(key)) Member(object, key, where, type);
  }

  // An id is optional, but without one nothing can refer to the holder. The emplace fails when the
  // number is taken, even by the other kind, so an object 3 and a component 3 cannot stand in one
  // document.
  void Declare(const nlohmann::json& holder, IdKind kind, const std::string& where) {
    if (!holder.contains("id")) return;
    const nlohmann::json& id = holder["id"];
    if (!id.is_number_integer()) Fail(Join(where, "id"), "expected an integer");
    if (!ids_.emplace(id.get<int64_t>(), kind).second)
      Fail(Join(where, "id"), "id " + id.dump() + " is used twice");
  }

  void CheckObject(const nlohmann::json& object, const std::string& where) {
    using Type = nlohmann::json::value_t;
    if (!object.is_object()) Fail(where, "an object must be a JSON object");
    Declare(object, IdKind::kObject, where);
    CheckOptional(object, "name", where, Type::string);
    CheckOptional(object, "active", where, Type::boolean);
    CheckOptional(object, "tag", where, Type::string);
    if (object.contains("layer")) {
      const nlohmann::json& layer = Member(object, "layer", where, Type::number_integer);
      if (layer < 0 || layer > 31) Fail(Join(where, "layer"), "a layer is 0 to 31");
    }
    if (object.contains("transform")) {
      const nlohmann::json& transform = Member(object, "transform", where, Type::object);
      // The transform's id is declared as a component's, so a "$component" reference can name it.
      Declare(transform, IdKind::kComponent, Join(where, "transform"));
    }
    const nlohmann::json& components = Member(object, "components", where, Type::array);
    for (size_t i = 0; i < components.size(); ++i) {
      std::string place = where + ".components[" + std::to_string(i) + "]";
      if (!components[i].is_object()) Fail(place, "a component must be a JSON object");
      Member(components[i], "type", place, Type::string);
      CheckOptional(components[i], "enabled", place, Type::boolean);
      CheckOptional(components[i], "fields", place, Type::object);
      Declare(components[i], IdKind::kComponent, place);
    }
    const nlohmann::json& children = Member(object, "children", where, Type::array);
    for (size_t i = 0; i < children.size(); ++i)
      CheckObject(children[i], where + ".children[" + std::to_string(i) + "]");
  }

  // Looks at the whole document, component fields included, so a "$object" or "$component" key is
  // taken as a reference wherever it stands. Stops at the first one that fails.
  bool ReferencesResolve(const nlohmann::json& value) const {
    if (value.is_object()) {
      if (!ReferenceResolves(value, "$object", IdKind::kObject) ||
          !ReferenceResolves(value, "$component", IdKind::kComponent)) {
        return false;
      }
      for (const nlohmann::json& item : value) {
        if (!ReferencesResolve(item)) return false;
      }
    } else if (value.is_array()) {
      for (const nlohmann::json& item : value) {
        if (!ReferencesResolve(item)) return false;
      }
    }
    return true;
  }

  // A value without the key passes. With id 7 declared by a component, {"$component": 7} resolves
  // and {"$object": 7} does not.
  bool ReferenceResolves(const nlohmann::json& value, const char* key, IdKind kind) const {
    auto found = value.find(key);
    if (found == value.end()) return true;
    if (!found->is_number_integer()) return false;
    auto id = ids_.find(found->get<int64_t>());
    return id != ids_.end() && id->second == kind;
  }

  // Visits values as the quick pass does, but carries the path along. It builds a string per
  // value, which is why it is kept for documents already known to be faulty.
  void CheckReferences(const nlohmann::json& value, const std::string& where) const {
    if (value.is_object()) {
      CheckReference(value, "$object", IdKind::kObject, where);
      CheckReference(value, "$component", IdKind::kComponent, where);
      for (const auto& [key, item] : value.items()) CheckReferences(item, Join(where, key));
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i)
        CheckReferences(value[i], where + "[" + std::to_string(i) + "]");
    }
  }

  void CheckReference(const nlohmann::json& value, const char* key, IdKind kind,
                      const std::string& where) const {
    auto found = value.find(key);
    if (found == value.end()) return;
    if (!found->is_number_integer()) Fail(where, std::string(key) + " must be an integer id");
    auto id = ids_.find(found->get<int64_t>());
    // Must refuse just what ReferenceResolves refuses; if it were more lenient, a fault found by
    // the quick pass would go unreported.
    if (id == ids_.end() || id->second != kind) {
      Fail(where, std::string(key) + " " + found->dump() + " names no " +
                      (kind == IdKind::kObject ? "object" : "component") + " of this file");
    }
  }

  // Held by reference, so the caller's string has to outlive the checker.
  const std::string& source_;
  std::unordered_map<int64_t, IdKind> ids_;
};

}  // namespace

void CheckObjectTree(const nlohmann::json& document, ContentKind kind, const std::string& source) {
  TreeChecker(source).CheckDocument(document, kind);
}

}  // namespace engine
