#pragma once

#include <functional>

#include "base/delegate.h"

namespace engine {
class Object;
}

namespace widgets {

// The notifications a widget runs when something happens to it (a change, a finish). Set replaces
// every callback, Add appends one; an empty function adds nothing. Run calls a snapshot of the list
// in order, so callbacks may change the list while it runs; one that throws is logged with the
// widget as context and the others still run. Main thread only.
class UICallbacks {
 public:
  using Callback = std::function<void()>;

  void Set(Callback callback);
  void Add(Callback callback);

  void Run(const engine::Object* context) const;

 private:
  base::Delegate<void()> callbacks_;
};

}  // namespace widgets
