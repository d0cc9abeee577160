/*
 * Runs the widgets' and panels' shared late work from lists that they join when enabled and leave
 * when disabled. A pass first matches widgets to their panels, then places them by their anchors,
 * then settles the panels, so each step sees the result of the one before. The lists and the pass
 * counter live in one static state.
 */
#include "widgets/ui_update_pass.h"

#include <algorithm>
#include <exception>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace widgets {

namespace {

struct PassState {
  std::vector<UIWidget*> widgets;  // enabled, in the order they were enabled
  std::vector<UIPanel*> panels;    // likewise
  int stamp = 0;
  bool hooked = false;
};

PassState& State() {
  static PassState state;
  return state;
}

}  // namespace

void UIUpdatePass::Run() {
  PassState& state = State();
  const std::vector<UIWidget*> widgets = state.widgets;
  for (UIWidget* widget : widgets) widget->RefreshPanel();
  // Raised before placing, so that no widget carries the new stamp yet. A widget placed early
  // because another is anchored to it gets the stamp and is skipped below.
  ++state.stamp;
  for (UIWidget* widget : widgets) {
    if (widget->anchorStamp_ != state.stamp) widget->UpdateAnchors();
  }
  SettlePanels();
}

void UIUpdatePass::SettlePanels() {
  PassState& state = State();
  std::vector<UIPanel*> sorted = state.panels;
  std::sort(sorted.begin(), sorted.end(), [](const UIPanel* a, const UIPanel* b) {
    // Creation order settles equal depths, as std::sort does not keep the order of equals.
    return a->depth != b->depth ? a->depth < b->depth : a->creationOrder_ < b->creationOrder_;
  });
  // After-settle callbacks may destroy panels.
  const std::vector<engine::Ref<UIPanel>> order(sorted.begin(), sorted.end());
  int32_t queue = UIPanel::kFirstRenderQueue;
  for (const engine::Ref<UIPanel>& entry : order) {
    UIPanel* panel = entry.get();
    if (!panel || !panel->isActiveAndEnabled()) continue;
    panel->SettleAlpha();
    if (panel->changed_) panel->Rebuild();
    panel->SetStartingRenderQueue(queue);
    // Each panel's queues follow those of the panel before: with 3 draw calls from q, the next
    // starts at q + 3.
    queue += panel->drawCallCount();
    try {
      panel->updateUISort();
      if (!panel->afterSettle) continue;
      // The copy keeps the function alive if the callback replaces afterSettle or destroys the
      // panel. An exception is logged, and the next panels still settle.
      const std::function<void(UIPanel&)> hook = panel->afterSettle;
      hook(*panel);
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), entry.get());
    }
  }
}

int UIUpdatePass::stamp() { return State().stamp; }

void UIUpdatePass::Add(UIWidget* widget) {
  EnsureHook();
  State().widgets.push_back(widget);
}

void UIUpdatePass::Remove(UIWidget* widget) { std::erase(State().widgets, widget); }

void UIUpdatePass::Add(UIPanel* panel) {
  EnsureHook();
  State().panels.push_back(panel);
}

void UIUpdatePass::Remove(UIPanel* panel) { std::erase(State().panels, panel); }

void UIUpdatePass::EnsureHook() {
  PassState& state = State();
  if (state.hooked) return;
  state.hooked = true;
  engine::Engine::Instance().AddPhaseHook(engine::FramePhase::LateUpdate, [] { Run(); });
}

}  // namespace widgets
