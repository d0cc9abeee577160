#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "render/effect_control.h"
#include "widgets/ui_panel.h"

namespace Vesk {

// Plays named particle effects inside the widget panels of a UI screen. Each instance gets an effect
// control for playback, an effect panel for its render queue and alpha, and optionally a clip. Template
// objects load through the resource manager; completions run later on the main thread and are dropped
// once the tool is destroyed. An instance whose object is gone counts as absent.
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
    std::string ResPath = "effect/{0}.prefab";          // {0} is AssetName
    engine::Ref<Halcyra::EffectControl> loadcomeffect;  // the current (or last) instance
    engine::Ref<engine::GameObject> preloadeffect;

    static const engine::RecordInfo& StaticRecord();
  };

  using Handler = std::function<void()>;

  // What a play asks for besides its key.
  struct PlayArguments {
    bool play = true;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> panel;
    Handler function;  // may be empty
    bool clip = false;
    engine::Ref<engine::GameObject> rootPanel;
  };

  // Saved field.
  std::vector<EffectData> effectObjs;

  // Plays (or stops) the effect named by an effect name or a Ready instance key; the name or instance
  // key that Lua uses afterwards, or "" when nothing was started.
  std::string PlayEffect(const std::string& key, const PlayArguments& arguments);
  // Shows (and plays) or hides the Begin instances.
  void SetBeginEffectOnOrOff(bool state);
  // The completion handler of an effect name or instance key, replacing an earlier one.
  void SetOnFinished(const std::string& name, Handler handler);

  // The control of a recorded Ready instance; none when unknown or gone.
  Halcyra::EffectControl* ReadyInstance(const std::string& instanceKey) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EffectData* FindEntry(const std::string& key);
  // The resource path of the entry; "" when it has no asset name or path format, or the format does
  // not take one argument (logged).
  std::string ResourcePath(const EffectData& entry);
  Halcyra::EffectControl* SetUp(engine::GameObject& object, EffectData& entry, engine::Transform* parent,
                                const std::string& name, const PlayArguments& arguments);
  void Run(Halcyra::EffectControl& control, bool play, const std::string& handlerKey);
  std::string PlayBegin(EffectData& entry, const PlayArguments& arguments);
  std::string PlayOnce(EffectData& entry, const PlayArguments& arguments);
  void OnPlayEntryLoaded(const std::string& name, const std::shared_ptr<engine::Object>& loaded);
  std::string PlayReady(EffectData& entry, const PlayArguments& arguments);
  std::string NextInstanceKey(const std::string& name);
  std::string CreateReadyInstance(EffectData& entry, const std::string& instanceKey,
                                  const PlayArguments& arguments);
  std::string PlayRecorded(const std::string& instanceKey, bool play);

  std::map<std::string, Handler> onFinished;
  std::vector<std::string> LoadCompeleteEffect;
  std::map<std::string, engine::Ref<Halcyra::EffectControl>> PreEffectData;
  std::map<std::string, std::shared_ptr<engine::Object>> PreLoadEffect;
  std::map<std::string, std::int32_t> PreLoadIndex;
  // The latest request of each Play entry whose load is in flight.
  std::map<std::string, PlayArguments> pendingPlays_;
  bool m_Destroyed = false;
};

}  // namespace Vesk
