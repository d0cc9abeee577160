#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace Vesk {

// Keeps effects attached to its object in slots, grouped by key.
class EffectAttacher : public engine::Behaviour {
  ENGINE_OBJECT(EffectAttacher, engine::Behaviour)

 public:
  // One slot: an effect id and where its instance hangs (none: the attacher's own transform).
  struct Data {
    std::string key;
    std::int32_t effectId = 0;
    engine::Ref<engine::Transform> parent;
    bool visible = true;

    static const engine::RecordInfo& StaticRecord();
  };

  // Saved fields.
  std::vector<Data> m_Data;
  bool m_ForceShow = false;  // bypass the importance filter
  bool m_FreeLoad = true;    // load on the low-priority lane
};

}  // namespace Vesk
