/*
 * Runs the overlay through the engine's callbacks. Awake publishes the instance and starts
 * sampling and log capture, Start hands the panels to the dock and the bench, Update watches for
 * the trigger, and OnGUI draws. The flag benchOpen_ links the last two: Update sets it, and the
 * bench's own Draw decides when it falls back to false.
 */
#include "foundation/diagnostics_system.h"

#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"

namespace Halcyra {

namespace {

engine::Ref<DiagnosticsSystem> instance;

void DescribeDiagnosticsSystem(engine::TypeBuilder<DiagnosticsSystem>& type) {
  type.SharedRecordField("hotspot", &DiagnosticsSystem::hotspot)
      .SharedRecordField("generic", &DiagnosticsSystem::generic)
      .SharedRecordField("fpsProfiler", &DiagnosticsSystem::fpsProfiler)
      .SharedRecordField("memoryProfiler", &DiagnosticsSystem::memoryProfiler)
      .SharedRecordField("log", &DiagnosticsSystem::log);
}

}  // namespace

ENGINE_DEFINE_TYPE(DiagnosticsSystem, "Halcyra.DiagnosticsSystem", &DescribeDiagnosticsSystem)

DiagnosticsSystem* DiagnosticsSystem::Instance() { return instance.get(); }

engine::Vector2 DiagnosticsSystem::ReferenceSize() {
  // A square screen counts as wide.
  return engine::Screen::width() >= engine::Screen::height() ? engine::Vector2(1280, 768)
                                                             : engine::Vector2(768, 1280);
}

void DiagnosticsSystem::Awake() {
  // A component that awakes later takes over the instance.
  instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  fpsProfiler->StartSampling();
  log->Initialize();
}

void DiagnosticsSystem::Start() {
  dock_.AddItem(generic);
  dock_.AddItem(fpsProfiler);
  dock_.AddItem(memoryProfiler);
  bench_.AddTab(generic);
  bench_.AddTab(fpsProfiler);
  bench_.AddTab(memoryProfiler);
  // The log has a tab but no dock item.
  bench_.AddTab(log);
}

void DiagnosticsSystem::Update() {
  if (!benchOpen_) {
    if (!hotspot->CheckTrigger()) return;
    benchOpen_ = true;
  }
  // An open bench shows the error, so the hotspots need not call for attention any more.
  if (generic->ErrorTips() && log->HasNewError()) log->SetHasNewError(false);
}

void DiagnosticsSystem::OnGUI() {
  // The tints work in screen pixels, so they are drawn before the scaling matrix is set. A new
  // error takes precedence over the plain tips.
  if (generic->ErrorTips() && log->HasNewError()) {
    hotspot->DrawErrorTips();
  } else if (generic->HotspotTips()) {
    hotspot->DrawHotspotTips();
  }
  const engine::Vector2 reference = ReferenceSize();
  const engine::Matrix4x4 saved = engine::GUI::matrix();
  // The axes scale separately: 1920 × 1080 gives 1.5 across and 1.40625 down.
  engine::GUI::set_matrix(
      engine::Matrix4x4::Scale({static_cast<float>(engine::Screen::width()) / reference.x,
                                static_cast<float>(engine::Screen::height()) / reference.y, 1}));
  dock_.Draw();
  if (benchOpen_) benchOpen_ = bench_.Draw();
  engine::GUI::set_matrix(saved);
}

void DiagnosticsSystem::OnDestroy() {
  // Clears the reference only if it is still this component's, so a successor stays registered.
  if (instance.get() == this) instance.reset();
}

}  // namespace Halcyra
