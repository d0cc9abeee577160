#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "render/quality_setting.h"

namespace Vitrel {

class RendererMaterialPropertyBlock;

// The scene's render-quality profiles, one per quality level name. Lua chooses the level
// (CurrentQuality); the component then applies that level's profile to the scene, and every
// QualityRenderer takes the level's material. A profile can also light a single renderer through
// its property block (ActivityRendererQuality). The level survives scene changes.
class Quality : public engine::Behaviour {
  ENGINE_OBJECT(Quality, engine::Behaviour)

 public:
  // "Low", "Middle", "High"; Lua may read and replace the list.
  static inline std::vector<std::string> QualityNames{"Low", "Middle", "High"};

  // The second name of QualityNames; throws std::out_of_range when there are fewer than two.
  static const std::string& DefaultQuality();
  // Starts as DefaultQuality. Setting another name stores it and, when there is a Quality
  // component, applies its profile (a name without profile applies the default setting).
  static const std::string& CurrentQuality();
  static void set_CurrentQuality(const std::string& qualityName);
  // The cached component, or (when its object is gone) the first one of the loaded scenes, cached.
  static Quality* CurrentQualityCom();
  // The profile applied last; none before the first and after its component went.
  static const std::shared_ptr<QualitySetting>& GetActiveQualitySetting() { return curQualitySetting; }
  // Lights one renderer as the named level: nothing without a component or a profile of that name.
  static void ActivityRendererQuality(const std::string& qualityName,
                                      RendererMaterialPropertyBlock* property);
  // Takes every per-renderer profile value off the block and activates it.
  static void DeactivityRendererQuality(RendererMaterialPropertyBlock* property);

  // None for a name without profile.
  QualitySetting* GetSetting(const std::string& qualityName);
  // Level name to profile, in the order of the saved arrays (the first of a repeated name counts).
  const base::OrderedMap<std::string, QualitySetting*>& QualitySettings();
  // The profile of CurrentQuality, else the default setting.
  QualitySetting& CurrentQualitySetting();

  // Saved fields: parallel arrays of level names and their profiles.
  std::vector<std::string> qualitySettingKeys;
  std::vector<QualitySetting> qualitySettingValues;

 protected:
  void Start() override { activitySetting(); }
  void OnDestroy() override;

 private:
  void activitySetting();
  // The profile as a shared object that keeps this component's storage alive while Lua holds it.
  std::shared_ptr<QualitySetting> Shared(QualitySetting& setting);

  static inline std::optional<std::string> curQuality;
  static inline std::shared_ptr<QualitySetting> curQualitySetting;
  static inline engine::Ref<Quality> curQualityCom;
  static inline engine::Ref<engine::GameObject> curQualityObj;
  std::optional<base::OrderedMap<std::string, QualitySetting*>> qualitySettings;
};

}  // namespace Vitrel
