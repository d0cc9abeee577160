/*
 * Holds the definitions of the script classes and answers questions about them by name, engine
 * type and member. Add creates a ClassDef, a builder fills it, and the queries read it later,
 * climbing to inherited members through BaseOf. The registry owns the definitions and has no
 * method to remove one, so the raw pointers it hands out last as long as the registry itself.
 * WriteApiText prints the published classes from the same data.
 */
#include "luabind/class_registry.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "luabind/lua_function.h"

namespace luabind {

namespace {

// The sizes are compared first because std::equal reads b up to the length of a. The casts are
// needed because tolower is undefined for negative char values.
bool EqualIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const char* KindName(ClassKind kind) {
  switch (kind) {
    case ClassKind::Static:
      return "static class";
    case ClassKind::Instance:
      return "class";
    case ClassKind::Enum:
      return "enum";
  }
  return "class";
}

const char* AccessName(Access access) {
  switch (access) {
    case Access::ReadOnly:
      return "read-only";
    case Access::ReadWrite:
      return "read-write";
    case Access::WriteOnly:
      return "write-only";
  }
  return "";
}

// Writes one line per overload, so a function with two overloads is listed twice, each time with
// its own parameters.
void WriteFunctions(std::ostream& out, const char* label,
                    const std::map<std::string, std::unique_ptr<FunctionBinding>>& functions) {
  for (const auto& [name, binding] : functions) {
    for (const Overload& overload : binding->overloads) {
      out << "- " << label << " `" << name << "(";
      const std::vector<std::string> parameters = overload.parameters();
      for (std::size_t i = 0; i < parameters.size(); ++i) {
        out << (i ? ", " : "") << parameters[i];
      }
      out << ")`\n";
    }
  }
}

void WriteProperties(std::ostream& out, const char* label, const std::map<std::string, PropertyDef>& properties) {
  for (const auto& [name, property] : properties) {
    out << "- " << label << " `" << name << "` (" << AccessName(property.access) << ")\n";
  }
}

}  // namespace

std::string ClassDef::OuterName() const {
  std::size_t dot = fullName.rfind('.');
  return dot == std::string::npos ? std::string() : fullName.substr(0, dot);
}

// In "Vesk.LuaManager" the last dot is at 4, so this gives "LuaManager"; a name without a dot
// comes back whole.
std::string ClassDef::ShortName() const {
  std::size_t dot = fullName.rfind('.');
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

namespace detail {

// Gives a property accessor the same form as a function: a binding that has exactly one overload.
std::unique_ptr<FunctionBinding> MakePropertyBinding(const std::string& fullName, Overload overload) {
  auto binding = std::make_unique<FunctionBinding>();
  binding->fullName = fullName;
  binding->overloads.push_back(std::move(overload));
  return binding;
}

// Stands in for the direction a one-way property lacks, so callers need no null check. The lambda
// captures the finished message by value, because fullName is a reference that may be gone when a
// script triggers the refusal.
std::unique_ptr<FunctionBinding> MakeRefusingBinding(const std::string& fullName, const char* refusal) {
  auto binding = std::make_unique<FunctionBinding>();
  binding->fullName = fullName;
  std::string message = "property " + fullName + " is " + refusal;
  // Any arguments reach the refusal.
  binding->overloads.push_back(
      MakeOverload([message](Rest<LuaReference>) -> int { throw std::runtime_error(message); }));
  return binding;
}

}  // namespace detail

ClassRegistry& ClassRegistry::Instance() {
  // Made at the first call; the language initialises a local static once even when threads race
  // for it.
  static ClassRegistry registry;
  return registry;
}

ClassDef& ClassRegistry::Add(const std::string& fullName, ClassKind kind) {
  // Refuses names with an empty part, because OuterName and ShortName split at the last dot:
  // "Vesk." would have an empty short name.
  if (fullName.empty() || fullName.front() == '.' || fullName.back() == '.' ||
      fullName.find("..") != std::string::npos) {
    throw std::invalid_argument("invalid Lua class name \"" + fullName + "\"");
  }
  // operator[] makes an empty slot for a new name, so a filled one means a duplicate. Each
  // ClassDef has its own heap allocation, so the returned reference stays valid while more classes
  // are added.
  std::unique_ptr<ClassDef>& slot = classes_[fullName];
  if (slot) throw std::invalid_argument("Lua class " + fullName + " is defined twice");
  slot = std::make_unique<ClassDef>();
  slot->fullName = fullName;
  slot->kind = kind;
  return *slot;
}

ClassBuilder<void> ClassRegistry::StaticClass(const std::string& fullName) {
  return ClassBuilder<void>(Add(fullName, ClassKind::Static));
}

const ClassDef* ClassRegistry::Find(std::string_view fullName) const {
  auto found = classes_.find(fullName);
  return found == classes_.end() ? nullptr : found->second.get();
}

// The exact spelling wins. Among names that differ in case alone, the first in map order is taken,
// after a linear scan.
const ClassDef* ClassRegistry::FindIgnoreCase(std::string_view fullName) const {
  if (const ClassDef* exact = Find(fullName)) return exact;
  for (const auto& [name, def] : classes_) {
    if (EqualIgnoreCase(name, fullName)) return def.get();
  }
  return nullptr;
}

const ClassDef* ClassRegistry::FindInMainCode(std::string_view fullName, bool ignoreCase) const {
  // An exact match outside the main code does not end the search: with ignoreCase set, a main-code
  // class whose name differs in case can still be found.
  if (const ClassDef* exact = Find(fullName); exact && exact->mainCode) return exact;
  if (!ignoreCase) return nullptr;
  for (const auto& [name, def] : classes_) {
    if (def->mainCode && EqualIgnoreCase(name, fullName)) return def.get();
  }
  return nullptr;
}

const ClassDef* ClassRegistry::ForEngineType(const engine::TypeInfo* type) const {
  auto found = engineTypes_.find(type);
  return found == engineTypes_.end() ? nullptr : found->second;
}

// Climbs from the type towards the root until a registered type turns up, so an object of an
// unregistered subclass is treated as its nearest registered ancestor. A null type gives nullptr.
const ClassDef* ClassRegistry::ForEngineObject(const engine::TypeInfo* type) const {
  for (; type; type = type->base()) {
    if (const ClassDef* def = ForEngineType(type)) return def;
  }
  return nullptr;
}

const engine::TypeInfo* ClassRegistry::ComponentType(std::string_view fullName) const {
  const ClassDef* def = Find(fullName);
  // The Component mark alone is not enough: a host class has no engine type, and a type that
  // cannot be created is refused too.
  if (!def || !def->component || !def->engineType || !def->engineType->CanCreate()) return nullptr;
  return def->engineType;
}

const ClassDef* ClassRegistry::BaseOf(const ClassDef& cls) const {
  if (cls.base) return cls.base;
  // The search starts at the engine type's base. Starting at the type itself would find cls again,
  // and the loops that climb through BaseOf would never end.
  return cls.engineType ? ForEngineObject(cls.engineType->base()) : nullptr;
}

std::vector<std::string> ClassRegistry::MethodNames(const ClassDef& cls) const {
  // The set merges a name found more than once, such as a method that a derived class defines
  // again, and yields the names sorted.
  std::set<std::string> names;
  for (const ClassDef* def = &cls; def;
       def = BaseOf(*def)) {
    for (const auto& entry : def->functions) names.insert(entry.first);
    for (const auto& entry : def->methods) names.insert(entry.first);
    names.insert(def->declaredMethods.begin(), def->declaredMethods.end());
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> ClassRegistry::MemberNames(const ClassDef& cls) const {
  std::vector<std::string> methods = MethodNames(cls);
  std::set<std::string> names(methods.begin(), methods.end());
  for (const ClassDef* def = &cls; def;
       def = BaseOf(*def)) {
    for (const auto& entry : def->staticProperties) names.insert(entry.first);
    for (const auto& entry : def->properties) names.insert(entry.first);
    names.insert(def->declaredMembers.begin(), def->declaredMembers.end());
    for (const auto& entry : def->enumValues) names.insert(entry.first);
  }
  // Nested classes are recognised by name: for "Vesk", the class "Vesk.LuaManager" adds
  // "LuaManager", while "Vesk.OldPrjAdapter.AdapterToLua" adds nothing because its outer name is
  // "Vesk.OldPrjAdapter". This compares with cls itself, not with its bases.
  for (const auto& [name, def] : classes_) {
    if (def->OuterName() == cls.fullName) names.insert(def->ShortName());
  }
  return {names.begin(), names.end()};
}

// Builds the whole name list for each question, so a caller with many names to check does better
// to fetch MethodNames once.
bool ClassRegistry::HasMethod(const ClassDef& cls, std::string_view name) const {
  std::vector<std::string> names = MethodNames(cls);
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool ClassRegistry::HasMember(const ClassDef& cls, std::string_view name) const {
  std::vector<std::string> names = MemberNames(cls);
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<const ClassDef*> ClassRegistry::All() const {
  std::vector<const ClassDef*> all;
  for (const auto& entry : classes_) all.push_back(entry.second.get());
  return all;
}

void ClassRegistry::WriteApiText(std::ostream& out) const {
  out << "# Lua API\n";
  for (const ClassDef* def : All()) {
    if (!def->published) continue;
    out << "\n## " << def->fullName << " (" << KindName(def->kind) << ")\n\n";
    if (const ClassDef* base = BaseOf(*def)) {
      out << "Base: " << base->fullName << "\n\n";
    }
    WriteFunctions(out, "function", def->functions);
    WriteProperties(out, "static property", def->staticProperties);
    WriteFunctions(out, "method", def->methods);
    WriteProperties(out, "property", def->properties);
    // Enum values keep their declaration order, unlike the functions and properties above, which
    // come out of maps sorted by name.
    for (const auto& [name, value] : def->enumValues) out << "- `" << name << "` = " << value << "\n";
  }
}

}  // namespace luabind
