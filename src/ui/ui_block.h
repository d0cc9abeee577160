#pragma once

#include "engine/canvas/graphic.h"
#include "engine/core/ref.h"
#include "engine/physics/polygon_collider_2d.h"

namespace Halcyra {

// An invisible graphic that only takes pointer hits: an empty mesh, every hit inside its rectangle.
class UIBlock : public engine::Graphic {
  ENGINE_OBJECT(UIBlock, engine::Graphic)

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;
};

// The same, taking only hits inside the 2D polygon collider on its object (none without one): the
// screen point is first carried into the world by the event camera when there is one.
class UIBlockPolygon : public engine::Graphic {
  ENGINE_OBJECT(UIBlockPolygon, engine::Graphic)

 public:
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
  engine::PolygonCollider2D* GetPolygonCollider() const;

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  mutable engine::Ref<engine::PolygonCollider2D> cachedCollider;
  mutable bool looked = false;
};

}  // namespace Halcyra
