/*
 * Moves the playback state of one particle system or of a whole hierarchy, and registers the type,
 * its saved fields and the records of its modules. Play, Pause and Stop each pass a small change
 * to ForEach, which picks the systems it is applied to.
 */
#include "engine/render/particle_system.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {

void DescribeParticleSystem(TypeBuilder<ParticleSystem>& type) {
  type.Field("main", &ParticleSystem::main).Field("shape", &ParticleSystem::shape);
}

}  // namespace

// The record is built on the first call and the same one is returned from then on.
const RecordInfo& ParticleSystem::MainModule::StaticRecord() {
  static const RecordInfo info =
      MakeRecord<MainModule>("engine.ParticleSystem.MainModule", [](RecordBuilder<MainModule>& record) {
        record.Field("simulationSpeed", &MainModule::simulationSpeed);
      });
  return info;
}

const RecordInfo& ParticleSystem::ShapeModule::StaticRecord() {
  static const RecordInfo info =
      MakeRecord<ShapeModule>("engine.ParticleSystem.ShapeModule", [](RecordBuilder<ShapeModule>& record) {
        record.Field("mesh", &ShapeModule::mesh)
            .Field("meshRenderer", &ShapeModule::meshRenderer)
            .Field("skinnedMeshRenderer", &ShapeModule::skinnedMeshRenderer);
      });
  return info;
}

ENGINE_DEFINE_TYPE(ParticleSystem, "engine.ParticleSystem", &DescribeParticleSystem)

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& change) {
  // A system without an object has no hierarchy to search, so it changes only itself.
  if (!withChildren || !gameObject()) {
    change(*this);
    return;
  }
  for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) change(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.state_ = State::Playing; });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    // A stopped system stays stopped, so pausing a hierarchy does not turn its idle systems into
    // paused ones.
    if (system.state_ == State::Playing) system.state_ = State::Paused;
  });
}

// Either behaviour ends in the same state, as there are no particles to keep or clear.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior /*behavior*/) {
  ForEach(withChildren, [](ParticleSystem& system) { system.state_ = State::Stopped; });
}

}  // namespace engine
