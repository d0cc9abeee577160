#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// What Stop leaves of the particles; the numbers are the engine's.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A particle system's playback state. No particles are simulated: playing, pausing and stopping
// only move the state, and a stopped system has nothing left alive.
class ParticleSystem : public Component {
  ENGINE_OBJECT(ParticleSystem, Component)

 public:
  struct MainModule {
    float simulationSpeed = 1.0f;
    static const RecordInfo& StaticRecord();
  };
  // Where particles are born: a mesh, or the mesh of a renderer.
  struct ShapeModule {
    std::shared_ptr<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    static const RecordInfo& StaticRecord();
  };

  // Saved fields.
  MainModule main;
  ShapeModule shape;

  // With children, the particle systems below the object (inactive ones included) do the same.
  // Play after Pause resumes.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing; }

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForEach(bool withChildren, F&& change);

  State state_ = State::Stopped;
};

}  // namespace engine
