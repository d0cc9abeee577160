#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/core/object.h"
#include "engine/core/pooled_allocation.h"
#include "engine/core/ref.h"

namespace engine {

class Behaviour;
class TypeInfo;
struct RecordInfo;

namespace detail {
using BehaviourCall = void (*)(Behaviour*);
// The per-frame callbacks of one behaviour class, resolved once to direct calls; null where the
// class keeps the base's empty one, so the frame loop never touches it for that callback.
struct BehaviourCalls {
  BehaviourCall update;
  BehaviourCall lateUpdate;
  BehaviourCall fixedUpdate;
  BehaviourCall onGUI;
};
}  // namespace detail

// What a saved field holds. The loader reads and writes the storage at a field's address as the
// C++ type the kind names: bool, std::int32_t, std::int64_t, float, double, std::string, Vector2,
// Vector3, Vector4, Quaternion, Color, Rect; Enum, Reference, Record and Array go through the
// operations of their FieldType.
enum class FieldKind {
  Bool,
  Int,
  Long,
  Float,
  Double,
  String,
  Enum,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Rect,
  Reference,  // an engine object: a game object or component of the same file, or an asset
  Record,     // a nested record with fields of its own
  Array,      // a std::vector of elements
};

struct FieldType {
  FieldKind kind = FieldKind::Int;
  // For a value saved as one of its members (a lazily loaded reference saved as its key): that
  // member's address inside the storage, which the kind then describes.
  void* (*savedMember)(void* storage) = nullptr;
  // Enum: the stored value as a number.
  std::int64_t (*getEnum)(const void* storage) = nullptr;
  void (*setEnum)(void* storage, std::int64_t value) = nullptr;
  // Reference: the class the field accepts, and the stored object; setReference refuses (false) an
  // object of another class and stores none for nullptr.
  const TypeInfo* (*referencedType)() = nullptr;
  Object* (*getReference)(const void* storage) = nullptr;
  bool (*setReference)(void* storage, Object* object) = nullptr;
  // Record.
  const RecordInfo* (*record)() = nullptr;
  // Array.
  const FieldType* element = nullptr;
  std::size_t (*arraySize)(const void* storage) = nullptr;
  void (*arrayResize)(void* storage, std::size_t size) = nullptr;
  void* (*arrayAt)(void* storage, std::size_t index) = nullptr;
};

// The base of the marks that editing tools read on saved fields (which setter applies an edit, how
// to draw the field); the engine itself never reads them.
class PropertyAttribute {
 public:
  virtual ~PropertyAttribute() = default;
};

// One saved field: its name in content files, its type, where it lives inside its owner (the
// record, or the object as given by its class's TypeInfo::Self) and the marks it carries.
struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  std::function<void*(void* owner)> address;
  std::vector<std::shared_ptr<const PropertyAttribute>> attributes;

  // The field's first mark of class A, or nullptr.
  template <class A>
  const A* FindAttribute() const {
    for (const auto& attribute : attributes) {
      if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
    }
    return nullptr;
  }
};

// A plain struct saved inside objects. beforeStore runs before its fields are written out,
// afterLoad after they were read in (a dictionary rebuilds itself from its key and value lists there).
struct RecordInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::function<void(void* record)> beforeStore;
  std::function<void(void* record)> afterLoad;
};

// A registered class: dotted name ("Vesk.GameManager"), base class, factory and saved fields.
class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base);

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  // True for this class and every class derived from it.
  bool IsA(const TypeInfo& other) const;

  bool CanCreate() const { return static_cast<bool>(factory_); }
  // A new instance, or nullptr for an abstract class.
  std::shared_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }

  // The fields this class declares; those of its bases are on the bases.
  const std::vector<FieldInfo>& fields() const { return fields_; }
  // The fields of the bases first, then this class's.
  std::vector<const FieldInfo*> AllFields() const;
  // The object as this class, the owner pointer its fields' address functions take.
  void* Self(Object* object) const { return self_(object); }
  // For behaviour classes: their per-frame callbacks; nullptr for other classes.
  const detail::BehaviourCalls* behaviourCalls() const { return behaviourCalls_; }

 private:
  template <class T>
  friend class TypeBuilder;
  friend class TypeRegistry;

  std::string name_;
  const TypeInfo* base_;
  std::function<std::shared_ptr<Object>()> factory_;
  std::function<void*(Object*)> self_;
  std::vector<FieldInfo> fields_;
  const detail::BehaviourCalls* behaviourCalls_ = nullptr;
};

template <class T>
struct FieldTypeOf;

template <class T>
const FieldType& FieldTypeFor() {
  return FieldTypeOf<T>::Get();
}

// Describes the saved fields of a class or a record.
template <class T>
class FieldsBuilder {
 public:
  explicit FieldsBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}

  template <class M>
  FieldsBuilder& Field(std::string name, M T::*member) {
    fields_.push_back(FieldInfo{std::move(name),
                                &FieldTypeFor<M>(),
                                [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); },
                                {}});
    return *this;
  }
  // Marks the field declared last.
  FieldsBuilder& Attribute(std::shared_ptr<const PropertyAttribute> attribute) {
    fields_.back().attributes.push_back(std::move(attribute));
    return *this;
  }

  // A record the owner holds through a shared pointer that it makes itself and never resets, so that
  // others can share the record and outlive the owner.
  template <class R>
  FieldsBuilder& SharedRecordField(std::string name, std::shared_ptr<R> T::*member) {
    fields_.push_back(FieldInfo{std::move(name), &FieldTypeFor<R>(), [member](void* owner) -> void* {
                                  return (static_cast<T*>(owner)->*member).get();
                                }});
    return *this;
  }

 private:
  std::vector<FieldInfo>& fields_;
};

template <class T>
class TypeBuilder : public FieldsBuilder<T> {
 public:
  explicit TypeBuilder(TypeInfo& info) : FieldsBuilder<T>(info.fields_) {}
};

template <class T>
class RecordBuilder : public FieldsBuilder<T> {
 public:
  explicit RecordBuilder(RecordInfo& info) : FieldsBuilder<T>(info.fields), info_(info) {}
  RecordBuilder& BeforeStore(void (*hook)(T&)) {
    info_.beforeStore = [hook](void* record) { hook(*static_cast<T*>(record)); };
    return *this;
  }
  RecordBuilder& AfterLoad(void (*hook)(T&)) {
    info_.afterLoad = [hook](void* record) { hook(*static_cast<T*>(record)); };
    return *this;
  }

 private:
  RecordInfo& info_;
};

// Every registered class, by dotted name.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // nullptr when no class has that name.
  const TypeInfo* Find(std::string_view name) const;
  std::vector<const TypeInfo*> All() const;

  // Registers T under the name with T::BaseType as its base; describe adds the saved fields.
  template <class T>
  static const TypeInfo& Register(std::string name, void (*describe)(TypeBuilder<T>&) = nullptr);

 private:
  const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

template <class T>
const TypeInfo& TypeRegistry::Register(std::string name, void (*describe)(TypeBuilder<T>&)) {
  const TypeInfo* base = nullptr;
  if constexpr (!std::is_same_v<T, Object>) base = &T::BaseType::StaticType();
  auto info = std::make_unique<TypeInfo>(std::move(name), base);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info->factory_ = [] { return std::static_pointer_cast<Object>(MakeObject<T>()); };
  }
  info->self_ = [](Object* object) -> void* { return static_cast<T*>(object); };
  if constexpr (std::is_base_of_v<Behaviour, T>)
    info->behaviourCalls_ = &T::template EngineBehaviourCalls<T>();
  if (describe) {
    TypeBuilder<T> builder(*info);
    describe(builder);
  }
  return Instance().Add(std::move(info));
}

// Field types of the plain kinds.
template <FieldKind K>
struct PlainFieldType {
  static const FieldType& Get() {
    static const FieldType type{K};
    return type;
  }
};
template <>
struct FieldTypeOf<bool> : PlainFieldType<FieldKind::Bool> {};
template <>
struct FieldTypeOf<std::int32_t> : PlainFieldType<FieldKind::Int> {};
template <>
struct FieldTypeOf<std::int64_t> : PlainFieldType<FieldKind::Long> {};
template <>
struct FieldTypeOf<float> : PlainFieldType<FieldKind::Float> {};
template <>
struct FieldTypeOf<double> : PlainFieldType<FieldKind::Double> {};
template <>
struct FieldTypeOf<std::string> : PlainFieldType<FieldKind::String> {};
template <>
struct FieldTypeOf<Vector2> : PlainFieldType<FieldKind::Vector2> {};
template <>
struct FieldTypeOf<Vector3> : PlainFieldType<FieldKind::Vector3> {};
template <>
struct FieldTypeOf<Vector4> : PlainFieldType<FieldKind::Vector4> {};
template <>
struct FieldTypeOf<Quaternion> : PlainFieldType<FieldKind::Quaternion> {};
template <>
struct FieldTypeOf<Color> : PlainFieldType<FieldKind::Color> {};
template <>
struct FieldTypeOf<Rect> : PlainFieldType<FieldKind::Rect> {};

template <class E>
requires std::is_enum_v<E>
struct FieldTypeOf<E> {
  static const FieldType& Get() {
    static const FieldType type = [] {
      FieldType t{FieldKind::Enum};
      t.getEnum = [](const void* storage) {
        return static_cast<std::int64_t>(*static_cast<const E*>(storage));
      };
      t.setEnum = [](void* storage, std::int64_t value) {
        *static_cast<E*>(storage) = static_cast<E>(value);
      };
      return t;
    }();
    return type;
  }
};

namespace detail {
template <class T>
FieldType ReferenceFieldType() {
  FieldType t{FieldKind::Reference};
  t.referencedType = [] { return &T::StaticType(); };
  return t;
}
}  // namespace detail

template <class T>
struct FieldTypeOf<Ref<T>> {
  static const FieldType& Get() {
    static const FieldType type = [] {
      FieldType t = detail::ReferenceFieldType<T>();
      t.getReference = [](const void* storage) -> Object* {
        return static_cast<const Ref<T>*>(storage)->get();
      };
      t.setReference = [](void* storage, Object* object) {
        T* typed = dynamic_cast<T*>(object);
        if (object && !typed) return false;
        *static_cast<Ref<T>*>(storage) = Ref<T>(typed);
        return true;
      };
      return t;
    }();
    return type;
  }
};

// An owning reference, for assets a component keeps alive. The object must be held by a shared_ptr.
template <class T>
struct FieldTypeOf<std::shared_ptr<T>> {
  static const FieldType& Get() {
    static const FieldType type = [] {
      FieldType t = detail::ReferenceFieldType<T>();
      t.getReference = [](const void* storage) -> Object* {
        return static_cast<const std::shared_ptr<T>*>(storage)->get();
      };
      t.setReference = [](void* storage, Object* object) {
        T* typed = dynamic_cast<T*>(object);
        if (object && !typed) return false;
        *static_cast<std::shared_ptr<T>*>(storage) =
            typed ? std::shared_ptr<T>(object->shared_from_this(), typed) : nullptr;
        return true;
      };
      return t;
    }();
    return type;
  }
};

template <class E>
struct FieldTypeOf<std::vector<E>> {
  static const FieldType& Get() {
    static const FieldType type = [] {
      FieldType t{FieldKind::Array};
      t.element = &FieldTypeFor<E>();
      t.arraySize = [](const void* storage) { return static_cast<const std::vector<E>*>(storage)->size(); };
      t.arrayResize = [](void* storage, std::size_t size) {
        static_cast<std::vector<E>*>(storage)->resize(size);
      };
      t.arrayAt = [](void* storage, std::size_t index) -> void* {
        return &(*static_cast<std::vector<E>*>(storage))[index];
      };
      return t;
    }();
    return type;
  }
};

// A record type declares `static const engine::RecordInfo& StaticRecord();` (see MakeRecord).
template <class R>
concept SavedRecord = requires {
  { R::StaticRecord() } -> std::same_as<const RecordInfo&>;
};

// An array of records held by shared pointers, so that others can share an element and outlive the
// array's replacement; loading makes a fresh record for every element.
template <SavedRecord R>
struct FieldTypeOf<std::vector<std::shared_ptr<R>>> {
  using Array = std::vector<std::shared_ptr<R>>;
  static const FieldType& Get() {
    static const FieldType type = [] {
      FieldType t{FieldKind::Array};
      t.element = &FieldTypeFor<R>();
      t.arraySize = [](const void* storage) { return static_cast<const Array*>(storage)->size(); };
      t.arrayResize = [](void* storage, std::size_t size) { static_cast<Array*>(storage)->resize(size); };
      // An empty element gets its record on first use.
      t.arrayAt = [](void* storage, std::size_t index) -> void* {
        std::shared_ptr<R>& element = (*static_cast<Array*>(storage))[index];
        if (!element) element = std::make_shared<R>();
        return element.get();
      };
      return t;
    }();
    return type;
  }
};

template <SavedRecord R>
struct FieldTypeOf<R> {
  static const FieldType& Get() {
    static const FieldType type = [] {
      FieldType t{FieldKind::Record};
      t.record = [] { return &R::StaticRecord(); };
      return t;
    }();
    return type;
  }
};

// Builds the RecordInfo of R; call it from R::StaticRecord into a function-local static.
template <class R>
RecordInfo MakeRecord(std::string name, void (*describe)(RecordBuilder<R>&)) {
  RecordInfo info;
  info.name = std::move(name);
  RecordBuilder<R> builder(info);
  describe(builder);
  return info;
}

}  // namespace engine

// A direct call of Self's own Method, or null when Self keeps Behaviour's.
#define ENGINE_RESOLVE_BEHAVIOUR_CALL(Self, Method)                         \
  (std::is_same_v<decltype(&Self::Method), void (::engine::Behaviour::*)()> \
       ? ::engine::detail::BehaviourCall{}                                  \
       : +[](::engine::Behaviour* behaviour) { static_cast<Self*>(behaviour)->Self::Method(); })

// Inside a registered class's body: names its base and declares its type information. For a
// behaviour it also resolves the per-frame callbacks (declared public or protected, as overrides).
#define ENGINE_OBJECT(Class, Base)                                                                     \
 public:                                                                                               \
  using BaseType = Base;                                                                               \
  using SelfType = Class;                                                                              \
  static const ::engine::TypeInfo& StaticType();                                                       \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); }                          \
  template <class Self = Class>                                                                        \
  static const ::engine::detail::BehaviourCalls& EngineBehaviourCalls() {                              \
    static const ::engine::detail::BehaviourCalls calls{                                               \
        ENGINE_RESOLVE_BEHAVIOUR_CALL(Self, Update), ENGINE_RESOLVE_BEHAVIOUR_CALL(Self, LateUpdate),  \
        ENGINE_RESOLVE_BEHAVIOUR_CALL(Self, FixedUpdate), ENGINE_RESOLVE_BEHAVIOUR_CALL(Self, OnGUI)}; \
    return calls;                                                                                      \
  }

#define ENGINE_TYPE_CONCAT_INNER(a, b) a##b
#define ENGINE_TYPE_CONCAT(a, b) ENGINE_TYPE_CONCAT_INNER(a, b)

// In one .cpp file: registers the class at start-up under its dotted name. The optional third
// argument is a function taking engine::TypeBuilder<Class>& that declares the saved fields.
#define ENGINE_DEFINE_TYPE(Class, DottedName, ...)                                               \
  const ::engine::TypeInfo& Class::StaticType() {                                                \
    static const ::engine::TypeInfo& info =                                                      \
        ::engine::TypeRegistry::Register<Class>(DottedName __VA_OPT__(, ) __VA_ARGS__);          \
    return info;                                                                                 \
  }                                                                                              \
  namespace {                                                                                    \
  [[maybe_unused]] const ::engine::TypeInfo& ENGINE_TYPE_CONCAT(registered_type_,                \
                                                                __LINE__) = Class::StaticType(); \
  }
