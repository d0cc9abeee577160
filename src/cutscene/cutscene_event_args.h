#pragma once

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace cutscene {

// What a cutscene event carries: the key of a custom event and the actor it is about. The finished
// and paused events carry neither.
class CutsceneEventArgs {
 public:
  CutsceneEventArgs() = default;
  explicit CutsceneEventArgs(std::string key) : key(std::move(key)) {}
  CutsceneEventArgs(std::string key, engine::GameObject* actor) : key(std::move(key)), eventActor(actor) {}

  const std::string& Key() const { return key; }
  // None when the event has no actor or the actor has been destroyed.
  engine::GameObject* EventActor() const { return eventActor.get(); }

  std::string key;
  engine::Ref<engine::GameObject> eventActor;
};

}  // namespace cutscene
