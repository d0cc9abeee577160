#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "luabind/lua_function.h"
#include "luabind/lua_reference.h"

struct lua_State;

namespace luabind {

class ClassRegistry;
class LuaCoroutines;
struct ClassDef;

// Publishes the registry's classes into the state (publisher.cpp).
void PublishInto(LuaState& state, const ClassRegistry& registry);

// The one Lua state of a game run: LuaJIT with its standard libraries (bit and ffi included),
// scripts read through the current file source (see file_source.h), published classes, function
// references and the runtime script. Main thread only, except that references into it may be
// dropped on any thread.
class LuaState {
 public:
  LuaState();
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  // The state of a raw Lua state (or of one of its coroutines); nullptr for a foreign one.
  static LuaState* From(lua_State* L);

  lua_State* L() const { return L_; }
  bool isOpen() const { return L_ != nullptr; }

  // Enters the JSON modules as "cjson" and "cjson.safe" in the registry's "_LOADED" table.
  void OpenJson();
  // Publishes every class of the registry: namespaces become nested module tables, classes without
  // one global tables, nested classes and enums fields of their class.
  void Publish(const ClassRegistry& registry);
  // Runs the runtime script (value classes, IsNull, the looper events) and binds the value classes.
  void Start();

  // Reads the script through the file source, compiles it under its name and runs it; fails with
  // the Lua error text and traceback.
  void DoFile(const std::string& fileName);
  // Pushes the compiled script read through the file source and returns true, or pushes the error
  // text ("cannot open {0}: No such file or directory" for a missing one) and returns false.
  static bool LoadScript(lua_State* L, const std::string& fileName);
  // Compiles and runs a chunk given as text.
  void DoString(const std::string& chunk, const std::string& chunkName = "=chunk");

  // The global function of that name (dots walk into tables); null when there is none, after the
  // information message "Lua function {0} not exists" when logMiss.
  LuaFunction GetFunction(const std::string& name, bool logMiss = true);
  // A global value of that name (dots walk into tables); null when it is nil.
  LuaReference GetGlobal(const std::string& name);

  // A full garbage collection.
  void Collect();

  // Frees the registry slots of references dropped since the last call (the looper does this once
  // a frame). Returns how many were freed.
  std::size_t FreeDroppedReferences();
  std::size_t droppedReferenceCount();

  // Closes the state: every reference becomes null, nothing is queued any more. Can be repeated.
  // Inside a call into the state (a script closing its own state) it waits until the outermost call
  // has returned.
  void Close();

  // True while a call from the host into the state runs: a script, a handler, a coroutine's resume.
  bool inCall() const { return callDepth_ > 0; }
  // Runs the action now when no call into the state runs, else once the outermost call has returned.
  // The action may destroy the state.
  void WhenIdle(std::function<void()> action);

  // The coroutine support of the state, when installed (coroutine_support.h).
  LuaCoroutines* coroutines() const { return coroutines_.get(); }
  void set_coroutines(std::shared_ptr<LuaCoroutines> coroutines) { coroutines_ = std::move(coroutines); }

  // Internal to the binding: the state's liveness for references, the metatables of published
  // classes and the value class tables.
  const std::shared_ptr<detail::StateLife>& life() const { return life_; }
  // The metatable of the class's objects; a plain one for classes not published here.
  int MetatableRef(const ClassDef* cls) const;
  const ClassRegistry* registry() const { return registry_; }
  int valueClassRef(int index) const { return valueClassRefs_[index]; }

 private:
  friend void PublishInto(LuaState& state, const ClassRegistry& registry);
  friend class detail::CallScope;

  void InstallSourceLoader();
  void BindValueClasses();
  void LoadAndRun(const char* data, std::size_t size, const std::string& chunkName, int nargs = 0);
  void CloseNow();

  lua_State* L_ = nullptr;
  std::shared_ptr<detail::StateLife> life_;
  const ClassRegistry* registry_ = nullptr;
  std::unordered_map<const ClassDef*, int> metatables_;
  int plainMetatableRef_ = -1;
  int valueClassRefs_[6] = {-1, -1, -1, -1, -1, -1};
  std::shared_ptr<LuaCoroutines> coroutines_;
  // Calls into the state now running, and what waits for the outermost one to end.
  int callDepth_ = 0;
  std::vector<std::function<void()>> idleActions_;
};

}  // namespace luabind
