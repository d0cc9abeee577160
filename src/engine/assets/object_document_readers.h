#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Object;

// How asset payloads that are object documents come alive: template documents become template game
// objects and scriptable-object documents fill in saved fields. The content loader of the scene layer
// provides both; an asset of a kind whose reader is missing fails to load with a console error.
struct ObjectDocumentReaders {
  // Builds the template of a template document ({"format": "halcyra-template", ...}), outside every
  // scene; none with the reason in `error`.
  using TemplateBuilder = std::function<std::shared_ptr<GameObject>(const nlohmann::json& document, std::string* error)>;
  // Reads saved-field values ({"field": value, ...}) into the object; false with the reason in `error`.
  using FieldReader = std::function<bool(Object& target, const nlohmann::json& fields, std::string* error)>;

  static ObjectDocumentReaders& Instance();

  TemplateBuilder buildTemplate;
  FieldReader readFields;
};

}  // namespace engine
