#pragma once

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "luabind/lua_error.h"
#include "luabind/object_box.h"

// How host values cross into Lua and back. Value<T> gives, for a host type T:
//   Is(L, i)    whether the Lua value at i can be a T (used to choose between overloads)
//   Get(L, i)   the value as a T (may throw ArgumentError)
//   Push(L, v)  pushes v
//   Name()      the Lua-side type name, for the API listing
namespace luabind {

struct ClassDef;

// Host classes without a Value of their own are published classes: they cross as userdata.
template <class T, class Enable = void>
struct Value {
  static constexpr bool kPublishedClass = true;
};

template <class T>
concept PublishedClass = std::is_class_v<T> && requires { Value<T>::kPublishedClass; };

// The published class of T, set when T is defined in the class registry.
template <class T>
const ClassDef*& ClassOf() {
  static const ClassDef* def = nullptr;
  return def;
}

namespace detail {
std::string ClassNameOf(const ClassDef* def, const char* fallback);
// The value classes of the runtime script, whose tables value pushes carry as metatables.
enum class ValueClass { Vector2, Vector3, Vector4, Color, Quaternion, Rect, Count };
void PushValueTable(lua_State* L, ValueClass cls, int fieldCount);
// Reads a number field of the table at index; an absent field is 0.
float NumberField(lua_State* L, int index, const char* name);
[[noreturn]] void ThrowBadInteger(int index, double value);
// The registered engine class of that name; an unknown name throws ArgumentError.
const engine::TypeInfo* FindType(const char* name);
// Lua arrays handed to the host: 1..n when the field n is present, else up to the first nil.
int ArrayLength(lua_State* L, int index);
}  // namespace detail

// A number taken as a 32-bit integer the way integer arguments are: truncated toward zero; NaN,
// infinities and values out of range throw ArgumentError.
int32_t ToInt32(double value);

template <>
struct Value<bool> {
  static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TBOOLEAN; }
  static bool Get(lua_State* L, int i) { return lua_toboolean(L, i) != 0; }
  static void Push(lua_State* L, bool v) { lua_pushboolean(L, v ? 1 : 0); }
  static std::string Name() { return "boolean"; }
};

// Integers truncate toward zero; NaN, infinities and values outside the type's range fail.
template <class T>
struct Value<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
  static T Get(lua_State* L, int i) {
    // Inside (min - 1, max + 1) the conversion truncates toward zero; NaN fails every comparison.
    // 64-bit bounds are not exact as doubles: min itself is the lowest value that converts.
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    double value = lua_tonumber(L, i);
    bool inRange = (sizeof(T) < sizeof(std::int64_t) ? value > low - 1.0 : value >= low) && value < high;
    if (!inRange) detail::ThrowBadInteger(i, value);
    return static_cast<T>(value);
  }
  static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
  static std::string Name() { return "integer"; }
};

template <class E>
struct Value<E, std::enable_if_t<std::is_enum_v<E>>> {
  using Underlying = std::underlying_type_t<E>;
  static bool Is(lua_State* L, int i) { return Value<Underlying>::Is(L, i); }
  static E Get(lua_State* L, int i) { return static_cast<E>(Value<Underlying>::Get(L, i)); }
  static void Push(lua_State* L, E v) { Value<Underlying>::Push(L, static_cast<Underlying>(v)); }
  static std::string Name() { return "integer"; }
};

template <class T>
struct Value<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
  static T Get(lua_State* L, int i) { return static_cast<T>(lua_tonumber(L, i)); }
  static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
  static std::string Name() { return "number"; }
};

template <>
struct Value<std::string> {
  static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
  static std::string Get(lua_State* L, int i) {
    std::size_t length = 0;
    const char* text = lua_tolstring(L, i, &length);
    return std::string(text, length);
  }
  static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
  static std::string Name() { return "string"; }
};

template <>
struct Value<std::string_view> {
  static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
  static std::string Name() { return "string"; }
};

template <>
struct Value<const char*> {
  static void Push(lua_State* L, const char* v) { v ? lua_pushstring(L, v) : lua_pushnil(L); }
  static std::string Name() { return "string"; }
};

// Bytes cross as Lua strings.
template <>
struct Value<std::vector<std::uint8_t>> {
  static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
  static std::vector<std::uint8_t> Get(lua_State* L, int i) {
    std::size_t length = 0;
    const auto* data = reinterpret_cast<const std::uint8_t*>(lua_tolstring(L, i, &length));
    return std::vector<std::uint8_t>(data, data + length);
  }
  static void Push(lua_State* L, const std::vector<std::uint8_t>& v) {
    lua_pushlstring(L, reinterpret_cast<const char*>(v.data()), v.size());
  }
  static std::string Name() { return "string"; }
};

// nil is none.
template <class T>
struct Value<std::optional<T>> {
  static bool Is(lua_State* L, int i) { return lua_isnil(L, i) || Value<T>::Is(L, i); }
  static std::optional<T> Get(lua_State* L, int i) {
    if (lua_isnil(L, i)) return std::nullopt;
    return Value<T>::Get(L, i);
  }
  static void Push(lua_State* L, const std::optional<T>& v) {
    if (v) {
      Value<T>::Push(L, *v);
    } else {
      lua_pushnil(L);
    }
  }
  static std::string Name() { return Value<T>::Name() + " or nil"; }
};

// Vectors, colours, quaternions and rects: tables of the runtime script's value classes; any table
// is read by field name.
template <>
struct Value<engine::Vector2> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static engine::Vector2 Get(lua_State* L, int i) {
    return {detail::NumberField(L, i, "x"), detail::NumberField(L, i, "y")};
  }
  static void Push(lua_State* L, const engine::Vector2& v) {
    detail::PushValueTable(L, detail::ValueClass::Vector2, 2);
    SetField(L, "x", v.x);
    SetField(L, "y", v.y);
  }
  static std::string Name() { return "Vector2"; }
  static void SetField(lua_State* L, const char* name, float value) {
    lua_pushnumber(L, value);
    lua_setfield(L, -2, name);
  }
};

template <>
struct Value<engine::Vector3> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static engine::Vector3 Get(lua_State* L, int i) {
    return {detail::NumberField(L, i, "x"), detail::NumberField(L, i, "y"), detail::NumberField(L, i, "z")};
  }
  static void Push(lua_State* L, const engine::Vector3& v) {
    detail::PushValueTable(L, detail::ValueClass::Vector3, 3);
    Value<engine::Vector2>::SetField(L, "x", v.x);
    Value<engine::Vector2>::SetField(L, "y", v.y);
    Value<engine::Vector2>::SetField(L, "z", v.z);
  }
  static std::string Name() { return "Vector3"; }
};

template <>
struct Value<engine::Vector4> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static engine::Vector4 Get(lua_State* L, int i) {
    return {detail::NumberField(L, i, "x"), detail::NumberField(L, i, "y"), detail::NumberField(L, i, "z"),
            detail::NumberField(L, i, "w")};
  }
  static void Push(lua_State* L, const engine::Vector4& v) {
    detail::PushValueTable(L, detail::ValueClass::Vector4, 4);
    Value<engine::Vector2>::SetField(L, "x", v.x);
    Value<engine::Vector2>::SetField(L, "y", v.y);
    Value<engine::Vector2>::SetField(L, "z", v.z);
    Value<engine::Vector2>::SetField(L, "w", v.w);
  }
  static std::string Name() { return "Vector4"; }
};

template <>
struct Value<engine::Quaternion> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static engine::Quaternion Get(lua_State* L, int i) {
    return {detail::NumberField(L, i, "x"), detail::NumberField(L, i, "y"), detail::NumberField(L, i, "z"),
            detail::NumberField(L, i, "w")};
  }
  static void Push(lua_State* L, const engine::Quaternion& v) {
    detail::PushValueTable(L, detail::ValueClass::Quaternion, 4);
    Value<engine::Vector2>::SetField(L, "x", v.x);
    Value<engine::Vector2>::SetField(L, "y", v.y);
    Value<engine::Vector2>::SetField(L, "z", v.z);
    Value<engine::Vector2>::SetField(L, "w", v.w);
  }
  static std::string Name() { return "Quaternion"; }
};

template <>
struct Value<engine::Color> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static engine::Color Get(lua_State* L, int i) {
    return {detail::NumberField(L, i, "r"), detail::NumberField(L, i, "g"), detail::NumberField(L, i, "b"),
            detail::NumberField(L, i, "a")};
  }
  static void Push(lua_State* L, const engine::Color& v) {
    detail::PushValueTable(L, detail::ValueClass::Color, 4);
    Value<engine::Vector2>::SetField(L, "r", v.r);
    Value<engine::Vector2>::SetField(L, "g", v.g);
    Value<engine::Vector2>::SetField(L, "b", v.b);
    Value<engine::Vector2>::SetField(L, "a", v.a);
  }
  static std::string Name() { return "Color"; }
};

template <>
struct Value<engine::Rect> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static engine::Rect Get(lua_State* L, int i) {
    return {detail::NumberField(L, i, "x"), detail::NumberField(L, i, "y"), detail::NumberField(L, i, "width"),
            detail::NumberField(L, i, "height")};
  }
  static void Push(lua_State* L, const engine::Rect& v) {
    detail::PushValueTable(L, detail::ValueClass::Rect, 4);
    Value<engine::Vector2>::SetField(L, "x", v.x);
    Value<engine::Vector2>::SetField(L, "y", v.y);
    Value<engine::Vector2>::SetField(L, "width", v.width);
    Value<engine::Vector2>::SetField(L, "height", v.height);
  }
  static std::string Name() { return "Rect"; }
};

// Engine classes cross as their registered dotted names ("TextAsset", "engine.BoxCollider").
template <>
struct Value<const engine::TypeInfo*> {
  static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
  static const engine::TypeInfo* Get(lua_State* L, int i) { return detail::FindType(lua_tostring(L, i)); }
  static void Push(lua_State* L, const engine::TypeInfo* v) { v ? lua_pushstring(L, v->name().c_str()) : lua_pushnil(L); }
  static std::string Name() { return "type name"; }
};

// Engine objects (and their subclasses) as userdata; nil, and a destroyed object, are none.
template <class T>
  requires std::is_base_of_v<engine::Object, T>
struct Value<T*> {
  static bool Is(lua_State* L, int i) {
    if (lua_isnil(L, i)) return true;
    const detail::ObjectBox* box = detail::ToBox(L, i);
    if (!box || box->host) return false;
    engine::Object* object = box->object.get();
    return !object || dynamic_cast<T*>(object) != nullptr;
  }
  static T* Get(lua_State* L, int i) {
    const detail::ObjectBox* box = detail::ToBox(L, i);
    return box ? dynamic_cast<T*>(box->object.get()) : nullptr;
  }
  static void Push(lua_State* L, T* v) { detail::PushEngineObject(L, v, ClassOf<std::remove_cv_t<T>>()); }
  static std::string Name() { return detail::ClassNameOf(ClassOf<std::remove_cv_t<T>>(), "object"); }
};

template <class T>
struct Value<engine::Ref<T>> {
  static bool Is(lua_State* L, int i) { return Value<T*>::Is(L, i); }
  static engine::Ref<T> Get(lua_State* L, int i) { return engine::Ref<T>(Value<T*>::Get(L, i)); }
  static void Push(lua_State* L, const engine::Ref<T>& v) { Value<T*>::Push(L, v.get()); }
  static std::string Name() { return Value<T*>::Name(); }
};

// Other published host classes, kept alive by their userdata.
template <class T>
  requires PublishedClass<T>
struct Value<std::shared_ptr<T>> {
  static bool Is(lua_State* L, int i) {
    if (lua_isnil(L, i)) return true;
    const detail::ObjectBox* box = detail::ToBox(L, i);
    return box && box->host && detail::CastHost(*box, ClassOf<T>()) != nullptr;
  }
  static std::shared_ptr<T> Get(lua_State* L, int i) {
    const detail::ObjectBox* box = detail::ToBox(L, i);
    if (!box || !box->host) return nullptr;
    return std::shared_ptr<T>(box->host, static_cast<T*>(detail::CastHost(*box, ClassOf<T>())));
  }
  static void Push(lua_State* L, const std::shared_ptr<T>& v) {
    if (!v) {
      lua_pushnil(L);
      return;
    }
    const void* key = v.get();
    if constexpr (std::is_polymorphic_v<T>) key = dynamic_cast<const void*>(v.get());
    detail::PushHostObject(L, v, const_cast<std::remove_cv_t<T>*>(v.get()), key, ClassOf<T>());
  }
  static std::string Name() { return detail::ClassNameOf(ClassOf<T>(), "object"); }
};

// Host arrays: 1-based tables with the field n; elements that are none are nil.
template <class T>
struct Value<std::vector<T>> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static std::vector<T> Get(lua_State* L, int i) {
    int index = i < 0 ? lua_gettop(L) + i + 1 : i;
    int length = detail::ArrayLength(L, index);
    std::vector<T> items;
    items.reserve(static_cast<std::size_t>(length));
    for (int k = 1; k <= length; ++k) {
      lua_rawgeti(L, index, k);
      bool ok = Value<T>::Is(L, -1);
      if (!ok) {
        lua_pop(L, 1);
        throw ArgumentError("array element " + std::to_string(k) + " is not of type " + Value<T>::Name());
      }
      items.push_back(Value<T>::Get(L, -1));
      lua_pop(L, 1);
    }
    return items;
  }
  static void Push(lua_State* L, const std::vector<T>& v) {
    lua_createtable(L, static_cast<int>(v.size()), 1);
    for (std::size_t k = 0; k < v.size(); ++k) {
      Value<T>::Push(L, v[k]);
      lua_rawseti(L, -2, static_cast<int>(k + 1));
    }
    lua_pushnumber(L, static_cast<lua_Number>(v.size()));
    lua_setfield(L, -2, "n");
  }
  static std::string Name() { return "array of " + Value<T>::Name(); }
};

// Host dictionaries: tables from key to value. A table handed to the host is read in ascending key
// order, so the dictionary's order never depends on Lua's table iteration; two Lua keys that read
// as the same host key (1 and 1.5 for an integer key) fail.
template <class K, class V>
struct Value<base::OrderedMap<K, V>> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static base::OrderedMap<K, V> Get(lua_State* L, int i) {
    int index = i < 0 ? lua_gettop(L) + i + 1 : i;
    std::vector<std::pair<K, V>> pairs;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
      if (!Value<K>::Is(L, -2) || !Value<V>::Is(L, -1)) {
        lua_pop(L, 2);
        throw ArgumentError("dictionary entry is not " + Value<K>::Name() + " = " + Value<V>::Name());
      }
      try {
        pairs.emplace_back(Value<K>::Get(L, -2), Value<V>::Get(L, -1));
      } catch (...) {
        lua_pop(L, 2);
        throw;
      }
      lua_pop(L, 1);
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    base::OrderedMap<K, V> dictionary;
    for (auto& [key, value] : pairs) {
      if (!dictionary.TryEmplace(key, std::move(value)).second) {
        throw ArgumentError("dictionary has two keys that read as the same " + Value<K>::Name());
      }
    }
    return dictionary;
  }
  static void Push(lua_State* L, const base::OrderedMap<K, V>& v) {
    lua_createtable(L, 0, static_cast<int>(v.size()));
    for (const auto& [key, value] : v) {
      Value<K>::Push(L, key);
      Value<V>::Push(L, value);
      lua_rawset(L, -3);
    }
  }
  static std::string Name() { return "table of " + Value<K>::Name() + " to " + Value<V>::Name(); }
};

// A parameter of a published function: how it is checked, read and kept for the call.
template <class A>
struct Arg {
  using Stored = std::remove_cv_t<std::remove_reference_t<A>>;
  static bool Is(lua_State* L, int i) { return Value<Stored>::Is(L, i); }
  static Stored Get(lua_State* L, int i) { return Value<Stored>::Get(L, i); }
  static std::string Name() { return Value<Stored>::Name(); }
};

// A reference to a published class (and so `self` of methods): the object must be live.
template <class T>
  requires(std::is_base_of_v<engine::Object, std::remove_cv_t<T>> || PublishedClass<std::remove_cv_t<T>>)
struct Arg<T&> {
  using Class = std::remove_cv_t<T>;
  using Stored = std::reference_wrapper<T>;
  static bool Is(lua_State* L, int i) {
    const detail::ObjectBox* box = detail::ToBox(L, i);
    if (!box) return false;
    if constexpr (std::is_base_of_v<engine::Object, Class>) {
      if (box->host) return false;
      engine::Object* object = box->object.get();
      return !object || dynamic_cast<Class*>(object) != nullptr;
    } else {
      return box->host && detail::CastHost(*box, ClassOf<Class>()) != nullptr;
    }
  }
  static Stored Get(lua_State* L, int i) {
    const detail::ObjectBox* box = detail::ToBox(L, i);
    Class* object = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, Class>) {
      object = dynamic_cast<Class*>(box->object.get());
    } else {
      object = static_cast<Class*>(detail::CastHost(*box, ClassOf<Class>()));
    }
    if (!object) detail::ThrowDestroyed(box);
    return std::ref(*object);
  }
  static std::string Name() { return detail::ClassNameOf(ClassOf<Class>(), "object"); }
};

// The remaining arguments of a call, each a T; only as the last parameter.
template <class T>
struct Rest {
  std::vector<T> values;
};

// Pushes a function result: nothing for void, each element for a tuple, else one value.
template <class R>
int PushResult(lua_State* L, R&& result) {
  using Plain = std::remove_cv_t<std::remove_reference_t<R>>;
  if constexpr (requires { std::tuple_size<Plain>::value; }) {
    std::apply([L](auto&&... items) { (Value<std::remove_cvref_t<decltype(items)>>::Push(L, items), ...); }, result);
    return static_cast<int>(std::tuple_size_v<Plain>);
  } else {
    Value<Plain>::Push(L, std::forward<R>(result));
    return 1;
  }
}

}  // namespace luabind
