/*
 * Registers the pool strategy component with the engine's type system under its name, exposing the
 * three tunable fields; the last free time stays unregistered.
 */
#include "assets/framework_pool_strategy.h"

ENGINE_DEFINE_TYPE(Halcyra::PoolStrategy, "Halcyra.PoolStrategy",
                   [](engine::TypeBuilder<Halcyra::PoolStrategy>& type) {
                     type.Field("prefabReleaseAfterFree", &Halcyra::PoolStrategy::prefabReleaseAfterFree)
                         .Field("instanceReleaseAfterFree", &Halcyra::PoolStrategy::instanceReleaseAfterFree)
                         .Field("instancePoolCount", &Halcyra::PoolStrategy::instancePoolCount);
                   })
