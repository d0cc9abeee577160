#pragma once

#include "assets/game_object_pool.h"
#include "engine/core/component.h"

namespace Vesk {

// Carries the pooling strategy of the template it is saved on.
class PoolStrategyComponent : public engine::Component {
  ENGINE_OBJECT(PoolStrategyComponent, engine::Component)

 public:
  GameObjectPool::PoolStrategy Data;
};

}  // namespace Vesk
