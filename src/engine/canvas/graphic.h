#pragma once

#include <memory>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/vertex_helper.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Texture;

// Something a canvas shows: a colour, a material (none: the default UI material) and a mesh over its
// rectangle. Changes mark its vertices or its material dirty; the canvas pass rebuilds what is dirty
// and keeps the result (nothing is drawn). With raycastTarget set it takes pointer hits inside its
// rectangle that its hit filter accepts.
class Graphic : public Behaviour, public RectResizeListener {
  ENGINE_OBJECT(Graphic, Behaviour)

 public:
  Color color() const { return m_Color; }
  void set_color(Color value);
  // The material the graphic was given, or the default UI material.
  std::shared_ptr<Material> material() const;
  void set_material(std::shared_ptr<Material> value);
  static const std::shared_ptr<Material>& defaultGraphicMaterial();
  virtual Texture* mainTexture() const { return nullptr; }

  RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
  Canvas* canvas() const;

  void SetVerticesDirty();
  void SetMaterialDirty();
  void SetAllDirty();
  bool verticesDirty() const { return verticesDirty_; }
  bool materialDirty() const { return materialDirty_; }

  // The hit filter: whether a hit at the screen point (seen through the camera, none for overlay)
  // counts once it lies inside the rectangle.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

  // The canvas pass: the base mesh, then the mesh effects of the object that are enabled, in order.
  void RebuildVertices();
  // The material through the object's enabled modifiers, in order.
  void RebuildMaterial();
  const UIMesh& lastMesh() const { return lastMesh_; }
  const std::shared_ptr<Material>& lastMaterial() const { return lastMaterial_; }

  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

  // Saved fields.
  Color m_Color = Color::white;
  std::shared_ptr<Material> m_Material;
  bool raycastTarget = true;

 protected:
  // The base mesh: one quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  static void AddQuad(VertexHelper& mesh, Rect area, Color color, Rect uv = Rect(0, 0, 1, 1));

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  UIMesh lastMesh_;
  std::shared_ptr<Material> lastMaterial_;
  bool verticesDirty_ = true;
  bool materialDirty_ = true;
};

}  // namespace engine
