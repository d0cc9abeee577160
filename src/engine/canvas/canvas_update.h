#pragma once

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;

// The canvas pass, a hook of the LateUpdate phase (after the late updates, before the cameras render),
// added when the first canvas, graphic or layout group is enabled: overlay canvases are put over the
// screen; the dirty layout groups run (every group's horizontal, then vertical input step, then every
// group's horizontal, then vertical setting step); then the graphics with dirty vertices rebuild their
// mesh and those with a dirty material their material, each in the order they were enabled.
class CanvasUpdate {
 public:
  static void Run();

  static void Add(Canvas* canvas);
  static void Remove(Canvas* canvas);
  static void Add(Graphic* graphic);
  static void Remove(Graphic* graphic);
  static void Add(LayoutGroup* group);
  static void Remove(LayoutGroup* group);

  // The enabled graphics, in the order they were enabled.
  static const std::vector<Graphic*>& graphics();

 private:
  static void EnsureHooks();
  static void RunLayouts();
  static void RunGraphics();
};

}  // namespace engine
