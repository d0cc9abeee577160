#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

struct lua_State;

namespace luabind {

class LuaState;

namespace detail {

// Shared by a Lua state and every reference into it. References may be dropped on any thread: their
// registry slots wait in `dropped` until the main thread frees them; after the state is closed
// nothing is queued and every reference reads as null.
struct StateLife {
  explicit StateLife(LuaState* owner) : state(owner) {}

  LuaState* state;
  std::atomic<bool> closed{false};
  std::mutex mutex;
  std::vector<int> dropped;
};

// One registry slot; the last holder to let go queues the slot for release.
class ReferenceSlot {
 public:
  ReferenceSlot(std::shared_ptr<StateLife> life, int ref) : life_(std::move(life)), ref_(ref) {}
  ~ReferenceSlot();
  ReferenceSlot(const ReferenceSlot&) = delete;
  ReferenceSlot& operator=(const ReferenceSlot&) = delete;

  bool open() const { return !life_->closed.load(std::memory_order_acquire); }
  int ref() const { return ref_; }
  LuaState* state() const { return life_->state; }

 private:
  std::shared_ptr<StateLife> life_;
  int ref_;
};

}  // namespace detail

// A reference-counted handle to a Lua value kept in the registry of its state. Copies share the
// slot. It reads as null when empty or once its state has been closed.
class LuaReference {
 public:
  LuaReference() = default;
  LuaReference(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  // Takes the value at the given stack index of the state's main thread or one of its coroutines.
  // nil gives an empty reference.
  static LuaReference FromStack(lua_State* L, int index);

  bool valid() const { return slot_ && slot_->open(); }
  explicit operator bool() const { return valid(); }
  friend bool operator==(const LuaReference& a, std::nullptr_t) { return !a.valid(); }

  // Pushes the value onto L (nil when not valid). L must belong to the reference's state.
  void Push(lua_State* L) const;
  // Whether both hold the same Lua value (raw equality) of one open state.
  bool SameValue(const LuaReference& other) const;
  // The state the value lives in; nullptr when not valid.
  LuaState* state() const { return valid() ? slot_->state() : nullptr; }

 private:
  std::shared_ptr<detail::ReferenceSlot> slot_;
};

}  // namespace luabind
