/*
 * Shows or hides two groups of objects by the current effect level. A filter applies the level
 * whenever it is enabled, and joins a shared list on waking so that RefreshAll can reapply a
 * changed level to the active ones.
 */
#include "render/effect_level_filter.h"

#include <algorithm>

namespace Vesk {

namespace {

void DescribeEffectLevelFilter(engine::TypeBuilder<EffectLevelFilter>& type) {
  type.Field("middles", &EffectLevelFilter::middles).Field("highs", &EffectLevelFilter::highs);
}

// The filters that woke and are not destroyed, in the order they woke.
std::vector<engine::Ref<EffectLevelFilter>>& WokenFilters() {
  // Never freed, so a filter destroyed late in program exit can still reach the list.
  static auto* filters = new std::vector<engine::Ref<EffectLevelFilter>>();
  return *filters;
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
  for (const engine::Ref<engine::GameObject>& object : objects) {
    if (engine::GameObject* live = object.get()) live->SetActive(show);
  }
}

}  // namespace

ENGINE_DEFINE_TYPE(EffectLevelFilter, "Vesk.EffectLevelFilter", &DescribeEffectLevelFilter)

void EffectLevelFilter::Refresh() {
  const auto level = static_cast<int32_t>(Level);
  // Each group needs a level strictly above the one compared: Low hides the middles, and Middle
  // still hides the highs.
  ShowAll(middles, level > static_cast<int32_t>(LevelType::Low));
  ShowAll(highs, level > static_cast<int32_t>(LevelType::Middle));
}

void EffectLevelFilter::RefreshAll() {
  // A refresh may wake or destroy filters, which changes the list.
  const std::vector<engine::Ref<EffectLevelFilter>> filters = WokenFilters();
  for (const engine::Ref<EffectLevelFilter>& filter : filters) {
    EffectLevelFilter* live = filter.get();
    // Tested per entry, since an earlier refresh may have destroyed this filter; an inactive one
    // catches up in OnEnable.
    if (live && live->gameObject()->activeInHierarchy()) live->Refresh();
  }
}

void EffectLevelFilter::Awake() {
  std::erase_if(WokenFilters(), [](const engine::Ref<EffectLevelFilter>& filter) { return !filter; });
  WokenFilters().emplace_back(this);
}

void EffectLevelFilter::OnEnable() { Refresh(); }

void EffectLevelFilter::OnDestroy() {
  std::erase_if(WokenFilters(),
                [this](const engine::Ref<EffectLevelFilter>& filter) { return !filter || filter == this; });
}

}  // namespace Vesk
