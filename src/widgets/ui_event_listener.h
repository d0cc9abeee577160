#pragma once

#include "base/delegate.h"
#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}

// Forwards the UI events of its object to handlers; so far the click. Each handler receives the
// clicked object.
class UIEventListener : public engine::Behaviour {
  ENGINE_OBJECT(UIEventListener, engine::Behaviour)

 public:
  using VoidDelegate = base::Delegate<void(engine::GameObject*)>;

  // The object's listener, added when it has none; nullptr for none.
  static UIEventListener* Get(engine::GameObject* object);

  // Runs every click handler in order; one that throws is logged and the others still run.
  void OnClick();

  VoidDelegate onClick;
};
