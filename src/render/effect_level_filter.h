#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Vesk {

// Shows the medium- and high-detail sub-objects of an effect by the class-wide level: `middles` from
// Middle up, `highs` at High only. A filter applies the level when it is enabled and when refreshed;
// a change of level alone reaches no filter. Levels outside Low to High are kept and compared as
// numbers. Main thread only.
class EffectLevelFilter : public engine::Behaviour {
  ENGINE_OBJECT(EffectLevelFilter, engine::Behaviour)

 public:
  enum class LevelType : int32_t { Low = 0, Middle = 1, High = 2 };

  // The level every filter applies.
  static inline LevelType Level = LevelType::High;

  // Saved fields.
  std::vector<engine::Ref<engine::GameObject>> middles;
  std::vector<engine::Ref<engine::GameObject>> highs;

  void Refresh();
  // Refreshes every filter that woke and is on an active object.
  static void RefreshAll();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace Vesk
