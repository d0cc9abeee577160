#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "foundation/diagnostics_bench.h"
#include "foundation/diagnostics_console.h"
#include "foundation/diagnostics_dock.h"
#include "foundation/diagnostics_fps_profiler.h"
#include "foundation/diagnostics_generic.h"
#include "foundation/diagnostics_hotspot.h"
#include "foundation/diagnostics_memory_profiler.h"

namespace Halcyra {

// The developer overlay: a dock of read-outs in the screen's corners and, once a hot key or three
// quick taps on a hotspot open it, the window "Diagnostics Bench" with a tab per panel. It is laid out
// in a reference area of 1280 × 768 units (768 × 1280 on a screen higher than wide) scaled to fill the
// screen. Nothing refers to it: it runs when a scene carries the component, with its saved panels.
// The frame-rate sampling and the log capture share their panels and outlive the component.
class DiagnosticsSystem : public engine::Behaviour {
  ENGINE_OBJECT(DiagnosticsSystem, engine::Behaviour)

 public:
  // The live component, or none.
  static DiagnosticsSystem* Instance();
  static engine::Vector2 ReferenceSize();

  std::shared_ptr<DiagnosticsHotspot> hotspot = std::make_shared<DiagnosticsHotspot>();
  std::shared_ptr<DiagnosticsGeneric> generic = std::make_shared<DiagnosticsGeneric>();
  std::shared_ptr<DiagnosticsFPSProfiler> fpsProfiler = std::make_shared<DiagnosticsFPSProfiler>();
  std::shared_ptr<DiagnosticsMemoryProfiler> memoryProfiler = std::make_shared<DiagnosticsMemoryProfiler>();
  std::shared_ptr<DiagnosticsConsole> log = std::make_shared<DiagnosticsConsole>();

  bool benchOpen() const { return benchOpen_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  DiagnosticsBench bench_;
  DiagnosticsDock dock_;
  bool benchOpen_ = false;
};

}  // namespace Halcyra
