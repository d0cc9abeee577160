#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"

namespace engine {

// What a document's references name while it is read: objects and components of the same file by
// id, assets by bundle and asset name. Each answers nullptr when there is no such object.
class ReferenceSource {
 public:
  virtual ~ReferenceSource() = default;
  virtual Object* LocalObject(int64_t id) = 0;
  virtual Object* LocalComponent(int64_t id) = 0;
  virtual Object* Asset(const std::string& bundle, const std::string& asset, const TypeInfo& type) = 0;
};

// How referenced objects are written: {"$object": id}, {"$component": id}, an asset reference, or null
// for an object the document cannot name.
class ReferenceNamer {
 public:
  virtual ~ReferenceNamer() = default;
  virtual nlohmann::json Name(Object* object) = 0;
};

// Reads saved-field values from content JSON into objects and records. A value of the wrong form and
// an unknown field are logged as console errors naming the source and the place, and skipped; a
// failing after-load hook is logged and reading goes on.
class FieldReader {
 public:
  FieldReader(ReferenceSource& references, std::string source);

  void ReadObject(const TypeInfo& type, Object& object, const nlohmann::json& fields,
                  const std::string& where);

 private:
  void ReadFields(const std::vector<const FieldInfo*>& fields, void* owner, const nlohmann::json& values,
                  const std::string& where);
  void ReadValue(const FieldType& type, void* storage, const nlohmann::json& value, const std::string& where);
  void ReadRecord(const RecordInfo& record, void* storage, const nlohmann::json& value,
                  const std::string& where);
  void ReadReference(const FieldType& type, void* storage, const nlohmann::json& value,
                     const std::string& where);
  void Fault(const std::string& where, const std::string& what) const;

  ReferenceSource& references_;
  std::string source_;
};

// Writes saved-field values of objects and records as content JSON, running before-store hooks
// (a failing hook is logged and writing goes on).
class FieldWriter {
 public:
  explicit FieldWriter(ReferenceNamer& namer) : namer_(namer) {}

  nlohmann::json WriteObject(const TypeInfo& type, Object& object);

 private:
  nlohmann::json WriteFields(const std::vector<const FieldInfo*>& fields, void* owner);
  nlohmann::json WriteValue(const FieldType& type, void* storage);

  ReferenceNamer& namer_;
};

// Copies the saved fields of `source` onto `target`, an object of the same class: values by value,
// references to the same objects. What is not a saved field stays as the target has it.
void CopySavedFields(const TypeInfo& type, Object& source, Object& target);

}  // namespace engine
