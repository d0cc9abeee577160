#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/serializable_dictionary.h"
#include "render/render_texture_quality_setting.h"

namespace Vesk {

// On a preview rig: lights the models shown in it through their property blocks with the setting
// for the rig's use (a named extension, else the default), optionally fixing their quality renderers
// to one level, and undoes both on Release.
class RenderTextureQuality : public engine::Behaviour {
  ENGINE_OBJECT(RenderTextureQuality, engine::Behaviour)

 public:
  class Config
      : public Halcyra::SerializableDictionary<std::string, engine::Ref<RenderTextureQualitySetting>> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("Vesk.RenderTextureQuality.Config");
      return info;
    }
  };

  // The setting named in extensionConfigs, else defaultConfig.
  void ApplyConfig(const std::string& name, engine::GameObject* obj);
  // For the property blocks of obj and its active descendants: fixes their quality renderers to
  // materialQualityName when it is set, writes the setting (when there is one) and activates, and
  // remembers their objects. Nothing for a null obj.
  void ApplyConfig(const RenderTextureQualitySetting* setting, engine::GameObject* obj);
  // For each remembered object still there: its quality renderer's fixed level is cleared and its
  // property block cleaned and activated; then nothing is remembered.
  void Release();

  const std::vector<engine::Ref<engine::GameObject>>& AppliedGameObjects() const { return appliedGameObject; }

  // Saved fields.
  engine::Ref<RenderTextureQualitySetting> defaultConfig;
  Config extensionConfigs;
  std::string materialQualityName;

 private:
  void Remember(engine::GameObject* obj);

  std::vector<engine::Ref<engine::GameObject>> appliedGameObject;
};

}  // namespace Vesk
