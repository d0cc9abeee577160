/*
 * Holds the lists of enabled canvases, graphics and layout groups and brings them up to date in
 * one pass. The order in Run matters: placing a canvas can change the rectangles that layouts work
 * with, and layouts can resize graphics, which marks their vertices dirty in time for the rebuild.
 * Adding a component also makes sure that this pass and the pointer events are hooked into the
 * engine.
 */
#include "engine/canvas/canvas_update.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

namespace {

struct PassState {
  std::vector<Canvas*> canvases;
  std::vector<Graphic*> graphics;
  std::vector<LayoutGroup*> groups;
  bool hooked = false;
};

PassState& State() {
  static PassState state;
  return state;
}

// Work done in the pass can enable, disable or destroy components and so change the live lists.
// The copy keeps the iteration valid, and its Refs turn null for destroyed components.
template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<T*>& list) {
  return std::vector<Ref<T>>(list.begin(), list.end());
}

}  // namespace

void CanvasUpdate::Run() {
  for (const Ref<Canvas>& canvas : Snapshot(State().canvases)) {
    if (canvas) canvas->PlaceOnScreen();
  }
  RunLayouts();
  RunGraphics();
}

void CanvasUpdate::RunLayouts() {
  std::vector<Ref<LayoutGroup>> dirty;
  for (LayoutGroup* group : State().groups) {
    group->CheckChildren();
    if (!group->dirty()) continue;
    // Cleared before the steps run, so a mark they set is not wiped here.
    group->ClearDirty();
    dirty.emplace_back(group);
  }
  const auto each = [&dirty](auto step) {
    for (const Ref<LayoutGroup>& group : dirty) {
      // Checked again at every step, because an earlier step may have disabled or destroyed the
      // group.
      if (group && group->isActiveAndEnabled()) step(*group);
    }
  };
  each([](LayoutGroup& group) { group.CalculateLayoutInputHorizontal(); });
  each([](LayoutGroup& group) { group.CalculateLayoutInputVertical(); });
  each([](LayoutGroup& group) { group.SetLayoutHorizontal(); });
  each([](LayoutGroup& group) { group.SetLayoutVertical(); });
}

void CanvasUpdate::RunGraphics() {
  const std::vector<Ref<Graphic>> graphics = Snapshot(State().graphics);
  for (const Ref<Graphic>& graphic : graphics) {
    if (graphic && graphic->isActiveAndEnabled() && graphic->verticesDirty()) graphic->RebuildVertices();
  }
  // A second loop, so a material marked dirty while vertices are rebuilt is handled in this pass.
  // Vertices marked dirty by a material rebuild wait for the next one.
  for (const Ref<Graphic>& graphic : graphics) {
    if (graphic && graphic->isActiveAndEnabled() && graphic->materialDirty()) graphic->RebuildMaterial();
  }
}

void CanvasUpdate::Add(Canvas* canvas) {
  EnsureHooks();
  State().canvases.push_back(canvas);
}

void CanvasUpdate::Remove(Canvas* canvas) { std::erase(State().canvases, canvas); }

void CanvasUpdate::Add(Graphic* graphic) {
  EnsureHooks();
  State().graphics.push_back(graphic);
}

void CanvasUpdate::Remove(Graphic* graphic) { std::erase(State().graphics, graphic); }

void CanvasUpdate::Add(LayoutGroup* group) {
  EnsureHooks();
  State().groups.push_back(group);
}

void CanvasUpdate::Remove(LayoutGroup* group) { std::erase(State().groups, group); }

const std::vector<Graphic*>& CanvasUpdate::graphics() { return State().graphics; }

void CanvasUpdate::EnsureHooks() {
  PassState& state = State();
  if (state.hooked) return;
  state.hooked = true;
  Engine::Instance().AddPhaseHook(FramePhase::LateUpdate, [] { Run(); });
  CanvasEvents::EnsureHook();
}

}  // namespace engine
