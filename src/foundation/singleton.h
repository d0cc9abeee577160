#pragma once

#include <memory>

namespace Halcyra {

// One shared plain object per class, made with its constructor without arguments on first access and
// kept for the rest of the run. Main thread only: two threads making the first access at once may race.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace Halcyra
