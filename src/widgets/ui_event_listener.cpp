#include "widgets/ui_event_listener.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"

ENGINE_DEFINE_TYPE(UIEventListener, "UIEventListener")

UIEventListener* UIEventListener::Get(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* listener = object->GetComponent<UIEventListener>()) return listener;
  return object->AddComponent<UIEventListener>();
}

void UIEventListener::OnClick() {
  auto handlers = onClick.Snapshot();
  for (const auto& handler : *handlers) {
    try {
      handler.function(gameObject());
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), this);
    }
  }
}
