#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/type_registry.h"
#include "engine/core/yieldable.h"
#include "luabind/function_binding.h"

namespace luabind {

enum class ClassKind { Static, Instance, Enum };
enum class Access { ReadOnly, ReadWrite, WriteOnly };

struct PropertyDef {
  Access access = Access::ReadWrite;
  // Both are always set: the missing direction raises "property ... is read-only/write-only".
  std::unique_ptr<FunctionBinding> getter;
  std::unique_ptr<FunctionBinding> setter;
};

// A class as scripts see it, by its full dotted name ("Vesk.LuaManager", "CheckMethodTool").
struct ClassDef {
  std::string fullName;
  ClassKind kind = ClassKind::Static;
  // Classes kept only for the feature checks are not published to Lua.
  bool published = true;
  // False for classes outside the game's main script code (the native bridge's): the feature checks
  // reach them by index only, and type lookups by name do not find them.
  bool mainCode = true;
  const ClassDef* base = nullptr;
  void* (*upcast)(void* object) = nullptr;  // to base, for host classes
  const engine::TypeInfo* engineType = nullptr;
  bool component = false;  // an engine component that scripts may add by name
  std::map<std::string, std::unique_ptr<FunctionBinding>> functions;  // static, New included
  std::map<std::string, std::unique_ptr<FunctionBinding>> methods;
  std::map<std::string, PropertyDef> staticProperties;
  std::map<std::string, PropertyDef> properties;
  std::vector<std::pair<std::string, std::int64_t>> enumValues;  // in declaration order
  std::vector<std::string> declaredMembers;                       // fields and events not published
  std::vector<std::string> declaredMethods;                       // methods not published (yet)
  engine::Yieldable* (*toYieldable)(void* object) = nullptr;
  engine::AsyncOperation* (*toAsync)(void* object) = nullptr;

  // "Vesk.OldPrjAdapter" for "Vesk.OldPrjAdapter.AdapterToLua"; empty without a namespace.
  std::string OuterName() const;
  std::string ShortName() const;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassDef& def) : def_(def) {}

  // A static function; adding a name again adds an overload.
  template <class F>
  ClassBuilder& Function(const std::string& name, F function) {
    AddOverload(def_.functions, name, MakeOverload(std::move(function)));
    return *this;
  }
  // An instance method: a member function pointer, or a callable taking T& first.
  template <class F>
  ClassBuilder& Method(const std::string& name, F function) {
    AddOverload(def_.methods, name, MakeOverload(std::move(function)));
    return *this;
  }
  // `New`, making the object with these constructor arguments.
  template <class... A>
  ClassBuilder& Constructor() {
    return Function("New", [](A... args) { return std::make_shared<T>(std::move(args)...); });
  }

  // Static properties: getter R(), setter void(V).
  template <class G, class S>
  ClassBuilder& StaticProperty(const std::string& name, G getter, S setter) {
    return AddProperty(def_.staticProperties, name, Access::ReadWrite, MakeOverload(std::move(getter)),
                       MakeOverload(std::move(setter)));
  }
  template <class G>
  ClassBuilder& StaticReadOnly(const std::string& name, G getter) {
    return AddProperty(def_.staticProperties, name, Access::ReadOnly, MakeOverload(std::move(getter)), {});
  }
  template <class S>
  ClassBuilder& StaticWriteOnly(const std::string& name, S setter) {
    return AddProperty(def_.staticProperties, name, Access::WriteOnly, {}, MakeOverload(std::move(setter)));
  }
  // Instance properties: getter R(T&) or a const member function, setter void(T&, V).
  template <class G, class S>
  ClassBuilder& Property(const std::string& name, G getter, S setter) {
    return AddProperty(def_.properties, name, Access::ReadWrite, MakeOverload(std::move(getter)),
                       MakeOverload(std::move(setter)));
  }
  template <class G>
  ClassBuilder& ReadOnly(const std::string& name, G getter) {
    return AddProperty(def_.properties, name, Access::ReadOnly, MakeOverload(std::move(getter)), {});
  }
  template <class S>
  ClassBuilder& WriteOnly(const std::string& name, S setter) {
    return AddProperty(def_.properties, name, Access::WriteOnly, {}, MakeOverload(std::move(setter)));
  }

  // The published base class of a host class (defined before). Engine classes find theirs.
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    def_.base = ClassOf<B>();
    def_.upcast = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    return *this;
  }
  // An engine component that add-component-by-name may create.
  ClassBuilder& Component() {
    def_.component = true;
    return *this;
  }
  // A public member that is not published (a field or an event), for the feature checks.
  ClassBuilder& DeclareMember(std::string name) {
    def_.declaredMembers.push_back(std::move(name));
    return *this;
  }
  // A public method that is not published, for the feature checks.
  ClassBuilder& DeclareMethod(std::string name) {
    def_.declaredMethods.push_back(std::move(name));
    return *this;
  }
  // Keeps the class out of Lua; the feature checks still see it.
  ClassBuilder& Unpublished() {
    def_.published = false;
    return *this;
  }
  // Marks the class as outside the game's main script code.
  ClassBuilder& OutsideMainCode() {
    def_.mainCode = false;
    return *this;
  }

  const ClassDef& def() const { return def_; }

 private:
  void AddOverload(std::map<std::string, std::unique_ptr<FunctionBinding>>& table, const std::string& name,
                   Overload overload) {
    std::unique_ptr<FunctionBinding>& binding = table[name];
    if (!binding) {
      binding = std::make_unique<FunctionBinding>();
      binding->fullName = def_.fullName + "." + name;
    }
    binding->overloads.push_back(std::move(overload));
  }
  ClassBuilder& AddProperty(std::map<std::string, PropertyDef>& table, const std::string& name, Access access,
                            Overload getter, Overload setter);

  ClassDef& def_;
};

template <class E>
class EnumBuilder {
 public:
  explicit EnumBuilder(ClassDef& def) : def_(def) {}
  EnumBuilder& Value(std::string name, E value) {
    def_.enumValues.emplace_back(std::move(name), static_cast<std::int64_t>(value));
    return *this;
  }
  const ClassDef& def() const { return def_; }

 private:
  ClassDef& def_;
};

// Every class that scripts can see, by full dotted name: what gets published into a state, and
// what the feature checks, type lookups and add-component-by-name ask about.
class ClassRegistry {
 public:
  // The host's registry; tests may make their own.
  static ClassRegistry& Instance();

  ClassRegistry() = default;
  ClassRegistry(const ClassRegistry&) = delete;
  ClassRegistry& operator=(const ClassRegistry&) = delete;

  // A static class (a table of functions, properties, nested classes and enums).
  ClassBuilder<void> StaticClass(const std::string& fullName);
  // An instance class: an engine object class, or a host class held by shared_ptr. Its objects
  // are userdata with its methods and properties; static members live on the class table.
  template <class T>
  ClassBuilder<T> Class(const std::string& fullName) {
    ClassDef& def = Add(fullName, ClassKind::Instance);
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      def.engineType = &T::StaticType();
      engineTypes_[def.engineType] = &def;
    } else {
      if constexpr (std::is_base_of_v<engine::Yieldable, T>) {
        def.toYieldable = [](void* object) -> engine::Yieldable* { return static_cast<T*>(object); };
      }
      if constexpr (std::is_base_of_v<engine::AsyncOperation, T>) {
        def.toAsync = [](void* object) -> engine::AsyncOperation* { return static_cast<T*>(object); };
      }
    }
    ClassOf<T>() = &def;
    return ClassBuilder<T>(def);
  }
  template <class E>
  EnumBuilder<E> Enum(const std::string& fullName) {
    return EnumBuilder<E>(Add(fullName, ClassKind::Enum));
  }

  const ClassDef* Find(std::string_view fullName) const;
  const ClassDef* FindIgnoreCase(std::string_view fullName) const;
  // The class published for exactly this engine type, or nullptr.
  const ClassDef* ForEngineType(const engine::TypeInfo* type) const;
  // The most derived published class of an engine type, or nullptr.
  const ClassDef* ForEngineObject(const engine::TypeInfo* type) const;
  // The published base: the given one of a host class, the nearest published engine base class.
  const ClassDef* BaseOf(const ClassDef& cls) const;
  // The engine type of a component class by full name, when scripts may add it; else nullptr.
  const engine::TypeInfo* ComponentType(std::string_view fullName) const;

  // A class of the game's main script code by its full name, exactly or ignoring case.
  const ClassDef* FindInMainCode(std::string_view fullName, bool ignoreCase) const;

  // Public methods (static and instance, inherited included, declared ones too) and public members
  // (methods, properties, declared members, nested classes and enum values), sorted.
  std::vector<std::string> MethodNames(const ClassDef& cls) const;
  std::vector<std::string> MemberNames(const ClassDef& cls) const;
  bool HasMethod(const ClassDef& cls, std::string_view name) const;
  bool HasMember(const ClassDef& cls, std::string_view name) const;

  // Every class, sorted by full name.
  std::vector<const ClassDef*> All() const;

  // The Lua API as text: every published class with its functions, properties and enum values.
  void WriteApiText(std::ostream& out) const;

 private:
  ClassDef& Add(const std::string& fullName, ClassKind kind);

  std::map<std::string, std::unique_ptr<ClassDef>, std::less<>> classes_;
  std::map<const engine::TypeInfo*, const ClassDef*> engineTypes_;
};

namespace detail {
std::unique_ptr<FunctionBinding> MakePropertyBinding(const std::string& fullName, Overload overload);
std::unique_ptr<FunctionBinding> MakeRefusingBinding(const std::string& fullName, const char* refusal);
}  // namespace detail

template <class T>
ClassBuilder<T>& ClassBuilder<T>::AddProperty(std::map<std::string, PropertyDef>& table, const std::string& name,
                                              Access access, Overload getter, Overload setter) {
  std::string fullName = def_.fullName + "." + name;
  PropertyDef& property = table[name];
  property.access = access;
  property.getter = access == Access::WriteOnly ? detail::MakeRefusingBinding(fullName, "write-only")
                                                : detail::MakePropertyBinding(fullName, std::move(getter));
  property.setter = access == Access::ReadOnly ? detail::MakeRefusingBinding(fullName, "read-only")
                                               : detail::MakePropertyBinding(fullName, std::move(setter));
  return *this;
}

}  // namespace luabind
