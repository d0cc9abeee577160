#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace Vesk {

// Swaps the atlases of the sprites under it for one of three alternative sets, chosen by audit type.
class AuditAtlasChange : public engine::Behaviour {
  ENGINE_OBJECT(AuditAtlasChange, engine::Behaviour)

 public:
  // Saved field: 0 changes nothing.
  std::int32_t auditType = 0;
};

}  // namespace Vesk
