#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// Thrown when code reaches through a Ref that reads as none.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A non-owning reference to an engine object. It never dangles: once the object is destroyed (or
// freed) the Ref reads as none, compares equal to nullptr and get() returns nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object)          // NOLINT(google-explicit-constructor)
      : object_(object), liveness_(object ? object->liveness() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const std::shared_ptr<U>& object) : Ref(static_cast<T*>(object.get())) {}  // NOLINT
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return liveness_ && liveness_->alive ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) throw MissingReferenceError("the object has been destroyed or was never set");
    return *object;
  }
  // The object as a U when it is one, else none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void reset() {
    object_ = nullptr;
    liveness_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace engine
