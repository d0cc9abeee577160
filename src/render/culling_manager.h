#pragma once

#include <list>
#include <span>
#include <vector>

#include "engine/core/math/plane.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "foundation/singleton.h"

namespace Halcyra {

class HalcyraRenderer;

// The renderers that cameras cull by their custom bounds, in registration order. For one camera's
// render it switches off the engine renderers whose boxes all lie outside the camera's view, and
// switches exactly those back on afterwards. The lists keep their storage, so a steady frame
// allocates nothing.
class CullingManager : public Singleton<CullingManager> {
 public:
  using Node = std::list<HalcyraRenderer*>::iterator;

  // Appends the renderer; the node removes it again.
  Node RegisterRenderer(HalcyraRenderer* renderer) { return renderers.insert(renderers.end(), renderer); }
  void UnregisterRenderer(Node node) { renderers.erase(node); }
  const std::list<HalcyraRenderer*>& Renderers() const { return renderers; }

  // Disables, and lists, each registered renderer that is enabled now and has custom bounds none of
  // which meets the planes' volume; renderers without bounds, or with an empty list, are left alone.
  void CullingRenderers(std::span<const engine::Plane> planes);
  // Enables what CullingRenderers disabled and empties the list.
  void RestoreRenderers();
  std::span<const engine::Ref<engine::Renderer>> CulledRenderers() const {
    return {culledRenderers.data(), culledCount};
  }

 private:
  void Keep(engine::Renderer* culled);

  std::list<HalcyraRenderer*> renderers;
  // The first culledCount entries are the renderers hidden for the camera rendering now. The entries
  // stay between renders, so a steady frame that hides the same renderers copies no reference.
  std::vector<engine::Ref<engine::Renderer>> culledRenderers;
  std::size_t culledCount = 0;
};

}  // namespace Halcyra
