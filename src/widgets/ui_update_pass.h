#pragma once

#include <vector>

namespace widgets {

class UIPanel;
class UIWidget;

// The widget package's work at the end of each frame's late-update phase (a phase hook, added when the
// first widget or panel is enabled): every enabled widget follows its nearest panel (after reparenting)
// and is placed by its anchors, then the enabled panels settle (UIPanel). Main thread only.
class UIUpdatePass {
 public:
  // The whole pass, as the phase hook runs it.
  static void Run();
  // Rebuilds the panels that changed and settles every panel's render queues, in panel order, each
  // panel's added sort list (UIPanel::updateUISort) and after-settle callback right after its own
  // settling.
  static void SettlePanels();
  // Counts the passes; widgets placed by their anchors in this pass carry it.
  static int stamp();

 private:
  friend class UIPanel;
  friend class UIWidget;

  static void Add(UIWidget* widget);
  static void Remove(UIWidget* widget);
  static void Add(UIPanel* panel);
  static void Remove(UIPanel* panel);
  static void EnsureHook();
};

}  // namespace widgets
