/*
 * Keeps one TypeInfo per dotted name in a map that owns them, and follows the base links to answer
 * ancestry and collect fields.
 */
#include "engine/core/type_registry.h"

#include <stdexcept>

namespace engine {

TypeInfo::TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    if (type == &other) return true;
  }
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  // The recursion ends at the class without a base, so the root's fields come first.
  std::vector<const FieldInfo*> fields = base_ ? base_->AllFields() : std::vector<const FieldInfo*>{};
  for (const auto& field : fields_) fields.push_back(&field);
  return fields;
}

TypeRegistry& TypeRegistry::Instance() {
  // Built on the first call, so classes can register during start-up whichever source file is
  // initialised first.
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, info] : types_) all.push_back(info.get());
  return all;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  // For a name already taken, try_emplace keeps the first entry and the throw follows.
  auto [position, added] = types_.try_emplace(info->name(), std::move(info));
  if (!added) throw std::logic_error("two classes registered as " + position->first);
  return *position->second;
}

}  // namespace engine
