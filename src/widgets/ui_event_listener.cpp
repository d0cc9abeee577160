#include "widgets/ui_event_listener.h"

#include <exception>

#include "engine/core/console.h"
#include "engine/core/game_object.h"

ENGINE_DEFINE_TYPE(UIEventListener, "UIEventListener")

namespace {

template <class Handlers, class... A>
void Dispatch(const UIEventListener& listener, const Handlers& handlers, const A&... args) {
  const auto snapshot = handlers.Snapshot();
  try {
    for (const auto& handler : *snapshot) handler.function(listener.gameObject(), args...);
  } catch (...) {
    engine::Debug::LogException(std::current_exception(), &listener);
  }
}

}  // namespace

UIEventListener* UIEventListener::Get(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* listener = object->GetComponent<UIEventListener>()) return listener;
  return object->AddComponent<UIEventListener>();
}

void UIEventListener::OnClick() { Dispatch(*this, onClick); }

void UIEventListener::OnPress(bool pressed) { Dispatch(*this, onPress, pressed); }

void UIEventListener::OnDrag(engine::Vector2 delta) { Dispatch(*this, onDrag, delta); }
