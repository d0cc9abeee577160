#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "widgets/ui_panel.h"

namespace Vesk {

// Plays named particle effects inside the widget panels of a UI screen.
class UIEffectTool : public engine::Behaviour {
  ENGINE_OBJECT(UIEffectTool, engine::Behaviour)

 public:
  // When an entry's template is loaded: with the screen, on first play (one instance), or on first
  // play with a new instance on every play.
  enum class LoadType { Begin = 0, Play = 1, Ready = 2 };
  enum class PanelType { Same = 0, Above = 1, Below = 2 };
  enum class PlayType { Always = 0, Once = 1 };

  // One configured effect.
  struct EffectData {
    LoadType type = LoadType::Begin;
    std::string key;
    PlayType playtype = PlayType::Always;
    std::string playkey;
    engine::Ref<engine::GameObject> effect;  // the template of a Begin entry
    std::string effectsign;                  // the name Lua plays it by
    engine::Ref<engine::GameObject> root;
    engine::Ref<widgets::UIPanel> panel;
    PanelType paneltype = PanelType::Same;
    std::string panelkey;
    std::int32_t paneloffset = 0;
    std::string AssetName;
    std::string BundleName;
    std::int32_t effectId = 0;
    bool freeLoad = true;
    std::string ResPath = "effect/{0}.prefab";  // {0} is AssetName
    engine::Ref<engine::GameObject> preloadeffect;

    static const engine::RecordInfo& StaticRecord();
  };

  // Saved field.
  std::vector<EffectData> effectObjs;
};

}  // namespace Vesk
