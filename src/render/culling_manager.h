#pragma once

#include <list>

#include "foundation/singleton.h"

namespace Halcyra {

class HalcyraRenderer;

// The renderers that cameras cull by their custom bounds, in registration order.
class CullingManager : public Singleton<CullingManager> {
 public:
  using Node = std::list<HalcyraRenderer*>::iterator;

  // Appends the renderer; the node removes it again.
  Node RegisterRenderer(HalcyraRenderer* renderer) { return renderers.insert(renderers.end(), renderer); }
  void UnregisterRenderer(Node node) { renderers.erase(node); }
  const std::list<HalcyraRenderer*>& Renderers() const { return renderers; }

 private:
  std::list<HalcyraRenderer*> renderers;
};

}  // namespace Halcyra
