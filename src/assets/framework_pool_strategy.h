#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace Halcyra {

// Put on a template: how long its unreferenced template entry and its idle copies survive, and how
// many idle copies its cache keeps.
class PoolStrategy : public engine::Behaviour {
  ENGINE_OBJECT(PoolStrategy, engine::Behaviour)

 public:
  float prefabReleaseAfterFree = 120;
  float instanceReleaseAfterFree = 60;
  int32_t instancePoolCount = 5;

  float PrefabReleaseAfterFree() const { return prefabReleaseAfterFree; }
  float InstanceReleaseAfterFree() const { return instanceReleaseAfterFree; }
  int32_t InstancePoolCount() const { return instancePoolCount; }
  // When this copy was last put back, in real time since start-up; not saved.
  float LastFreeTime() const { return lastFreeTime_; }
  void set_LastFreeTime(float time) { lastFreeTime_ = time; }

 private:
  float lastFreeTime_ = 0;
};

}  // namespace Halcyra
