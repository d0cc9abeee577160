/*
 * Owns a Lua state from creation to close: sets up its libraries and script loading, runs chunks
 * and looks up globals. Host calls into Lua are counted by CallScope, and a Close requested during
 * one waits until the outermost ends. The life_ object is shared with the references, so they can
 * see the close and queue their slots from other threads.
 */
#include "luabind/lua_state.h"

#include <lua.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/console.h"
#include "luabind/class_registry.h"
#include "luabind/file_source.h"
#include "luabind/object_box.h"
#include "luabind/runtime_script.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace luabind {

namespace {

// Its address is the registry key under which From finds the LuaState, from the main thread or a
// coroutine alike.
char stateKey;

// Indexed by detail::ValueClass, so the order must match that enumeration.
const char* const kValueClassNames[] = {"Vector2", "Vector3", "Vector4", "Color", "Quaternion", "Rect"};

// Loads a script through the file source. Returns 0 with the chunk pushed, 1 when there is no such
// script, 2 when it does not compile; the message is pushed in the last two cases.
int LoadFromSource(lua_State* L, const std::string& fileName, const std::string& chunkName) {
  try {
    const std::shared_ptr<FileSource>& source = CurrentFileSource();
    std::optional<std::vector<std::uint8_t>> bytes = source ? source->ReadFile(fileName) : std::nullopt;
    // Nothing is pushed for this status; SourceLoader and LoadScript each add their own text.
    if (!bytes) return 1;
    // The "@" tells Lua that the chunk name is a file name, so messages show it as "name:line".
    std::string name = "@" + chunkName;
    if (luaL_loadbuffer(L, reinterpret_cast<const char*>(bytes->data()), bytes->size(), name.c_str()) != 0) return 2;
    return 0;
  } catch (const std::exception& error) {
    lua_pushfstring(L, "cannot read %s: %s", fileName.c_str(), error.what());
    return 2;
  }
}

// package.loaders entry: module dots become "/" and the script comes from the file source.
int SourceLoader(lua_State* L) {
  const char* module = luaL_checkstring(L, 1);
  int status = 0;
  {
    // The inner block destroys the string before luaL_error leaves the function. For "game.ui" the
    // path is "game/ui".
    std::string path(module);
    std::replace(path.begin(), path.end(), '.', '/');
    status = LoadFromSource(L, path, path);
    // Returned as a string, this tells require to go on and to add the text to its "not found"
    // message.
    if (status == 1) lua_pushfstring(L, "\n\tno script '%s' in the file source", path.c_str());
  }
  if (status == 2) {
    return luaL_error(L, "error loading module '%s' from the file source:\n\t%s", module, lua_tostring(L, -1));
  }
  return 1;
}

// The runtime script's host side of IsNull: true for an object userdata whose object is gone.
int IsNullObject(lua_State* L) {
  const detail::ObjectBox* box = detail::ToBox(L, 1);
  // Values that are no box, and boxes with host set, give false.
  lua_pushboolean(L, box && !box->host && !box->object.get());
  return 1;
}

}  // namespace

LuaState::LuaState() {
  L_ = luaL_newstate();
  if (!L_) throw std::runtime_error("cannot create a Lua state");
  life_ = std::make_shared<detail::StateLife>(this);
  luaL_openlibs(L_);
  lua_pushlightuserdata(L_, &stateKey);
  lua_pushlightuserdata(L_, this);
  lua_rawset(L_, LUA_REGISTRYINDEX);
  detail::CreateObjectCache(L_);
  // This metatable holds only __gc; MetatableRef falls back to it for classes without one of their
  // own.
  lua_createtable(L_, 0, 1);
  lua_pushcfunction(L_, detail::CollectBox);
  lua_setfield(L_, -2, "__gc");
  plainMetatableRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
  // ffi comes preloaded; scripts also find it as a global, like bit.
  lua_getglobal(L_, "require");
  lua_pushliteral(L_, "ffi");
  // A failure is not fatal: the global stays unset and lua_settop discards the message.
  if (lua_pcall(L_, 1, 1, 0) == 0) lua_setglobal(L_, "ffi");
  lua_settop(L_, 0);
  InstallSourceLoader();
}

LuaState::~LuaState() { CloseNow(); }

LuaState* LuaState::From(lua_State* L) {
  lua_pushlightuserdata(L, &stateKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  auto* state = static_cast<LuaState*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return state;
}

void LuaState::InstallSourceLoader() {
  // Scripts come only from the file source: the preload searcher, then the source.
  lua_getglobal(L_, "package");
  lua_getfield(L_, -1, "loaders");
  // Keeps entry 1, the preload searcher. With four loaders, 4, 3 and 2 are cleared, then
  // SourceLoader takes 2.
  for (int i = static_cast<int>(lua_objlen(L_, -1)); i > 1; --i) {
    lua_pushnil(L_);
    lua_rawseti(L_, -2, i);
  }
  lua_pushcfunction(L_, SourceLoader);
  lua_rawseti(L_, -2, 2);
  lua_settop(L_, 0);
}

void LuaState::OpenJson() {
  // _LOADED is the table behind package.loaded, so a later require of either name returns the
  // module stored here without searching.
  lua_getfield(L_, LUA_REGISTRYINDEX, "_LOADED");
  int loaded = lua_gettop(L_);
  const std::pair<const char*, lua_CFunction> modules[] = {{"cjson", luaopen_cjson}, {"cjson.safe", luaopen_cjson_safe}};
  for (const auto& [name, opener] : modules) {
    lua_pushcfunction(L_, opener);
    if (lua_pcall(L_, 0, 1, 0) != 0) {
      // Copied before lua_settop removes the Lua string it comes from.
      std::string message = lua_tostring(L_, -1);
      lua_settop(L_, 0);
      throw LuaError("cannot open " + std::string(name) + ": " + message);
    }
    lua_setfield(L_, loaded, name);
  }
  lua_settop(L_, 0);
}

void LuaState::Publish(const ClassRegistry& registry) { PublishInto(*this, registry); }

int LuaState::MetatableRef(const ClassDef* cls) const {
  auto found = metatables_.find(cls);
  return found == metatables_.end() ? plainMetatableRef_ : found->second;
}

void LuaState::Start() {
  // Passed to the runtime script as its single argument, which is why nargs is 1 in the next call.
  lua_pushcfunction(L_, IsNullObject);
  LoadAndRun(kRuntimeScript, std::char_traits<char>::length(kRuntimeScript), "=luabind.runtime", 1);
  BindValueClasses();
}

void LuaState::BindValueClasses() {
  for (int i = 0; i < static_cast<int>(detail::ValueClass::Count); ++i) {
    // A repeated Start releases the earlier slots before taking new ones.
    if (valueClassRefs_[i] >= 0) luaL_unref(L_, LUA_REGISTRYINDEX, valueClassRefs_[i]);
    lua_getglobal(L_, kValueClassNames[i]);
    // luaL_ref pops the table; the other branch pops by hand and records -1 for a class that is
    // absent.
    valueClassRefs_[i] = lua_istable(L_, -1) ? luaL_ref(L_, LUA_REGISTRYINDEX) : (lua_pop(L_, 1), -1);
  }
}

void LuaState::LoadAndRun(const char* data, std::size_t size, const std::string& chunkName, int nargs) {
  detail::CallScope scope(*this);
  lua_State* L = L_;
  // The nargs arguments are already on the stack and are consumed too, on success and on failure.
  int base = lua_gettop(L) - nargs;
  if (luaL_loadbuffer(L, data, size, chunkName.c_str()) != 0) {
    std::string message = lua_tostring(L, -1);
    lua_settop(L, base);
    throw LuaError(message);
  }
  // With one argument the stack goes from arg, chunk to chunk, arg, and then to handler, chunk,
  // arg, the layout ProtectedCall expects.
  lua_insert(L, base + 1);
  detail::PushTracebackHandler(L);
  lua_insert(L, base + 1);
  detail::ProtectedCall(L, nargs, 0, base + 1);
  lua_settop(L, base);
}

bool LuaState::LoadScript(lua_State* L, const std::string& fileName) {
  // Exactly one value is left on the stack, either the chunk or the error text.
  int status = LoadFromSource(L, fileName, fileName);
  if (status == 1) lua_pushfstring(L, "cannot open %s: No such file or directory", fileName.c_str());
  return status == 0;
}

void LuaState::DoFile(const std::string& fileName) {
  detail::CallScope scope(*this);
  lua_State* L = L_;
  int base = lua_gettop(L);
  detail::PushTracebackHandler(L);
  if (!LoadScript(L, fileName)) {
    std::string message = lua_tostring(L, -1);
    lua_settop(L, base);
    throw LuaError(message);
  }
  detail::ProtectedCall(L, 0, 0, base + 1);
  lua_settop(L, base);
}

void LuaState::DoString(const std::string& chunk, const std::string& chunkName) {
  LoadAndRun(chunk.data(), chunk.size(), chunkName);
}

// Walks a dotted name one table at a time: "Vesk.Layers" reads Vesk from the globals, then Layers
// from that table. A missing or non-table step gives an empty reference.
LuaReference LuaState::GetGlobal(const std::string& name) {
  int base = lua_gettop(L_);
  lua_pushvalue(L_, LUA_GLOBALSINDEX);
  std::size_t start = 0;
  for (;;) {
    if (!lua_istable(L_, -1)) {
      lua_pop(L_, 1);
      lua_pushnil(L_);
      break;
    }
    std::size_t dot = name.find('.', start);
    std::string part = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    lua_pushlstring(L_, part.data(), part.size());
    // Raw access runs no __index metamethod, so a lookup cannot raise a script error outside a
    // protected call.
    lua_rawget(L_, -2);
    lua_remove(L_, -2);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  LuaReference reference = LuaReference::FromStack(L_, -1);
  lua_settop(L_, base);
  return reference;
}

LuaFunction LuaState::GetFunction(const std::string& name, bool logMiss) {
  LuaReference value = GetGlobal(name);
  bool isFunction = false;
  if (value) {
    value.Push(L_);
    isFunction = lua_isfunction(L_, -1);
    lua_pop(L_, 1);
  }
  if (isFunction) return LuaFunction(std::move(value));
  if (logMiss) engine::Debug::Log("Lua function " + name + " not exists");
  return nullptr;
}

void LuaState::Collect() { lua_gc(L_, LUA_GCCOLLECT, 0); }

std::size_t LuaState::FreeDroppedReferences() {
  std::vector<int> dropped;
  {
    std::lock_guard lock(life_->mutex);
    // Swapping keeps the lock short: threads dropping references do not wait for the luaL_unref
    // calls.
    dropped.swap(life_->dropped);
  }
  if (!L_) return 0;
  for (int ref : dropped) luaL_unref(L_, LUA_REGISTRYINDEX, ref);
  return dropped.size();
}

std::size_t LuaState::droppedReferenceCount() {
  std::lock_guard lock(life_->mutex);
  return life_->dropped.size();
}

void LuaState::Close() {
  // Lua frames are still running on this state, so lua_close has to wait until they have returned.
  if (inCall()) {
    WhenIdle([this] { CloseNow(); });
    return;
  }
  CloseNow();
}

void LuaState::WhenIdle(std::function<void()> action) {
  if (!inCall()) {
    action();
    return;
  }
  idleActions_.push_back(std::move(action));
}

void LuaState::CloseNow() {
  // Makes a second close harmless, for example the destructor after Close.
  if (!L_) return;
  {
    std::lock_guard lock(life_->mutex);
    // Marked before lua_close, so references already read as null while finalizers run, and slots
    // dropped from here on are not queued.
    life_->closed.store(true, std::memory_order_release);
    life_->dropped.clear();
  }
  // Released while L_ still exists.
  coroutines_.reset();
  lua_close(L_);
  L_ = nullptr;
  metatables_.clear();
  registry_ = nullptr;
}

namespace detail {

CallScope::CallScope(LuaState& state) : state_(state) { ++state_.callDepth_; }

CallScope::~CallScope() {
  // Only the outermost scope goes on: a nested one takes the depth from 2 to 1 and returns.
  if (--state_.callDepth_ > 0) return;
  // The actions may destroy the state, so nothing touches it after they start.
  std::vector<std::function<void()>> actions;
  // The depth is already 0 here, so a WhenIdle call made by an action runs at once instead of
  // being queued.
  actions.swap(state_.idleActions_);
  for (const auto& action : actions) {
    try {
      action();
    } catch (...) {
      // An exception leaving a destructor would end the program, so it is logged and the remaining
      // actions still run.
      engine::Debug::LogException(std::current_exception());
    }
  }
}

}  // namespace detail

}  // namespace luabind
