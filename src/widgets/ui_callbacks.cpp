/*
 * Empty functions are kept out of the list, which lets Run call its handlers without a check; Set
 * with an empty function just clears the list.
 */
#include "widgets/ui_callbacks.h"

#include <exception>

#include "engine/core/console.h"

namespace widgets {

void UICallbacks::Set(Callback callback) {
  callbacks_.Clear();
  Add(std::move(callback));
}

void UICallbacks::Add(Callback callback) {
  if (callback) callbacks_.Add(std::move(callback));
}

void UICallbacks::Run(const engine::Object* context) const {
  const auto snapshot = callbacks_.Snapshot();
  for (const auto& handler : *snapshot) {
    try {
      handler.function();
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), context);
    }
  }
}

}  // namespace widgets
