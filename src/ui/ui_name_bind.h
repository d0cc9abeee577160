#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace Halcyra {

// The named parts of a screen (buttons, labels, containers), so Lua finds them by name.
class UINameBind : public engine::Behaviour {
  ENGINE_OBJECT(UINameBind, engine::Behaviour)

 public:
  struct BindPair {
    std::string Name;
    engine::Ref<engine::GameObject> Widget;

    static const engine::RecordInfo& StaticRecord();
  };

  // Saved field.
  std::vector<BindPair> binds;
};

}  // namespace Halcyra
