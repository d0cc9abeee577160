/*
 * Defines the component's engine type and lists Data as a field under that name.
 */
#include "assets/pool_strategy_component.h"

ENGINE_DEFINE_TYPE(Vesk::PoolStrategyComponent, "Vesk.PoolStrategyComponent",
                   [](engine::TypeBuilder<Vesk::PoolStrategyComponent>& type) {
                     type.Field("Data", &Vesk::PoolStrategyComponent::Data);
                   })
