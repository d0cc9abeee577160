#pragma once

#include "base/delegate.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "widgets/ui_event_receiver.h"

namespace engine {
class GameObject;
}

// Forwards the click, press and drag events of its object to handlers, which receive the object first.
// Each event runs a snapshot of its list, in order; a handler that throws is logged and ends that
// event's dispatch.
class UIEventListener : public engine::Behaviour, public widgets::UIEventReceiver {
  ENGINE_OBJECT(UIEventListener, engine::Behaviour)

 public:
  using VoidDelegate = base::Delegate<void(engine::GameObject*)>;
  using BoolDelegate = base::Delegate<void(engine::GameObject*, bool)>;
  using VectorDelegate = base::Delegate<void(engine::GameObject*, engine::Vector2)>;

  // The object's listener, added when it has none; nullptr for none.
  static UIEventListener* Get(engine::GameObject* object);

  void OnClick() override;
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;

  VoidDelegate onClick;
  BoolDelegate onPress;
  VectorDelegate onDrag;
};
