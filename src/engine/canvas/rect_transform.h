#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

class Camera;

// What a component hears when the rectangle of its object changes size.
class RectResizeListener {
 public:
  virtual ~RectResizeListener() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

// The rectangle of a canvas UI object, beside its transform (which places it): the size is the size
// delta plus the anchors' span times the parent rectangle's size; the pivot is the point of the
// rectangle at the transform's position, as fractions of the size. A change of size or pivot calls
// back the resize listeners among its object's components; a change of size then has the child
// rectangles check their own size.
class RectTransform : public Component {
  ENGINE_OBJECT(RectTransform, Component)

 public:
  Vector2 sizeDelta() const { return m_SizeDelta; }
  void set_sizeDelta(Vector2 value);
  Vector2 pivot() const { return m_Pivot; }
  void set_pivot(Vector2 value);
  Vector2 anchorMin() const { return m_AnchorMin; }
  void set_anchorMin(Vector2 value);
  Vector2 anchorMax() const { return m_AnchorMax; }
  void set_anchorMax(Vector2 value);

  Vector2 size() const;
  // The rectangle in the object's own space: its lower left corner at −pivot × size.
  Rect rect() const;
  // The rectangle of the parent object, or none.
  RectTransform* parentRect() const;

  // Calls the resize listeners when the size differs from the one last seen, then the children.
  void CheckSize();

  // The point on the rectangle's plane under a screen point: along the camera's ray through it, or
  // without a camera from the point itself along world forward. False when the line misses the plane.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // Whether the screen point, carried onto the rectangle's plane as above, lies inside it.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera);

  // Saved fields.
  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_SizeDelta{100.0f, 100.0f};
  Vector2 m_Pivot{0.5f, 0.5f};

 private:
  void NotifyListeners();
  std::optional<Vector2> seenSize_;
};

}  // namespace engine
