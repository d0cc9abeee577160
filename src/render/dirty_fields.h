#pragma once

#include <utility>

namespace Vitrel {

// The dirty mark of a settings record: each setter stores its value through Store, which marks the
// record changed for the editing tools that read the mark.
class DirtyFields {
 public:
  bool dirty = true;

 protected:
  template <class T>
  void Store(T& field, T value) {
    field = std::move(value);
    dirty = true;
  }
};

}  // namespace Vitrel
