/*
 * Tracks the current quality name and applies the matching profile through the Quality component
 * found in the scene. A changed name leads to activitySetting, which runs QualityRenderer, applies
 * the profile and remembers it. Profiles are found by name in a map built on first use that points
 * into qualitySettingValues, so those elements must not move afterwards. Renderer property blocks
 * are filled from a named profile, whichever quality is current.
 */
#include "render/quality.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/find_game_object.h"
#include "render/quality_renderer.h"
#include "render/renderer_material_property_block.h"

namespace Vitrel {

namespace {

void DescribeQuality(engine::TypeBuilder<Quality>& type) {
  type.Field("qualitySettingKeys", &Quality::qualitySettingKeys)
      .Field("qualitySettingValues", &Quality::qualitySettingValues);
}

}  // namespace

ENGINE_DEFINE_TYPE(Quality, "Vitrel.Quality", &DescribeQuality)

const std::string& Quality::DefaultQuality() {
  if (QualityNames.size() < 2)
    throw std::out_of_range("Vitrel.Quality.DefaultQuality needs at least two quality names");
  return QualityNames[1];
}

const std::string& Quality::CurrentQuality() {
  if (!curQuality) curQuality = DefaultQuality();
  return *curQuality;
}

void Quality::set_CurrentQuality(const std::string& qualityName) {
  // Reading through CurrentQuality fills in the default first, so choosing the default name before
  // anything else returns here without applying a profile.
  if (qualityName == CurrentQuality()) return;
  // Stored before the component is looked up: activitySetting reads the name, and it is kept even
  // when the scene has no Quality component.
  curQuality = qualityName;
  if (Quality* quality = CurrentQualityCom()) quality->activitySetting();
}

Quality* Quality::CurrentQualityCom() {
  // Both references are refreshed from the same search, whose first result is taken. When nothing
  // is found they stay empty and the next call searches again.
  if (!curQualityObj || !curQualityCom) {
    std::vector<Quality*> found = engine::FindObjectsOfType<Quality>();
    curQualityCom = engine::Ref<Quality>(found.empty() ? nullptr : found.front());
    curQualityObj = engine::Ref<engine::GameObject>(found.empty() ? nullptr : found.front()->gameObject());
  }
  return curQualityCom.get();
}

void Quality::ActivityRendererQuality(const std::string& qualityName,
                                      RendererMaterialPropertyBlock* property) {
  Quality* quality = CurrentQualityCom();
  if (!quality || !property) return;
  QualitySetting* setting = quality->GetSetting(qualityName);
  // An unknown name leaves the block untouched; there is no fallback to the default profile here.
  if (!setting) return;
  setting->SetupMaterialProperty(*property);
  property->ActivityProperty();
}

// Works without a Quality component, because cleaning needs no profile.
void Quality::DeactivityRendererQuality(RendererMaterialPropertyBlock* property) {
  if (!property) return;
  QualitySetting::CleanMaterialProperty(*property);
  property->ActivityProperty();
}

const base::OrderedMap<std::string, QualitySetting*>& Quality::QualitySettings() {
  if (!qualitySettings) {
    qualitySettings.emplace();
    // Keys and values pair up by position and the surplus is ignored: three keys with two values
    // give two entries.
    const std::size_t pairs = std::min(qualitySettingKeys.size(), qualitySettingValues.size());
    for (std::size_t i = 0; i < pairs; ++i)
      qualitySettings->TryEmplace(qualitySettingKeys[i], &qualitySettingValues[i]);
  }
  return *qualitySettings;
}

QualitySetting* Quality::GetSetting(const std::string& qualityName) {
  QualitySetting* const* found = QualitySettings().TryGet(qualityName);
  return found ? *found : nullptr;
}

QualitySetting& Quality::CurrentQualitySetting() {
  QualitySetting* setting = GetSetting(CurrentQuality());
  // A name without a profile gets the default one, so callers can always use the reference.
  return setting ? *setting : *QualitySetting::defaultSetting();
}

std::shared_ptr<QualitySetting> Quality::Shared(QualitySetting& setting) {
  if (&setting == QualitySetting::defaultSetting().get()) return QualitySetting::defaultSetting();
  // The profile lives inside this component, so the pointer shares the component's ownership while
  // pointing at the profile. A separate owner would try to delete a part of the component.
  return std::shared_ptr<QualitySetting>(shared_from_this(), &setting);
}

void Quality::activitySetting() {
  QualityRenderer::ActiveQualitySettingFull();
  QualitySetting& setting = CurrentQualitySetting();
  setting.ActiveSetting(*this);
  // Recorded last, so while ActiveSetting runs, curQualitySetting still holds the profile applied
  // before.
  curQualitySetting = Shared(setting);
}

// The applied profile is this component's own when it shares the component's ownership.
void Quality::OnDestroy() {
  const std::weak_ptr<engine::Object> self = weak_from_this();
  // Ownership is equal when neither side orders before the other. Comparing addresses would not
  // show it, since the profile's address differs from the component's. The reset ends the
  // component's hold on itself; a default profile or one from another component stays.
  const bool own =
      curQualitySetting && !curQualitySetting.owner_before(self) && !self.owner_before(curQualitySetting);
  if (own) curQualitySetting.reset();
}

}  // namespace Vitrel
