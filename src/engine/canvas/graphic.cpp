/*
 * Keeps a graphic's mesh and material in step with its properties through two dirty flags. Setters
 * and rectangle changes only raise a flag; the canvas pass later calls the matching rebuild, which
 * lowers it and stores the result in lastMesh_ or lastMaterial_. Each rebuild starts from a base,
 * OnPopulateMesh or material(), and passes it through the components on the same object.
 */
#include "engine/canvas/graphic.h"

#include "engine/assets/material.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_update.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {

void DescribeGraphic(TypeBuilder<Graphic>& type) {
  type.Field("color", &Graphic::m_Color)
      .Field("material", &Graphic::m_Material)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace

ENGINE_DEFINE_TYPE(Graphic, "engine.Graphic", &DescribeGraphic)

void Graphic::set_color(Color value) {
  if (m_Color == value) return;
  m_Color = value;
  SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::material() const {
  return m_Material ? m_Material : defaultGraphicMaterial();
}

void Graphic::set_material(std::shared_ptr<Material> value) {
  // Compares pointers, so editing the material already set does not mark the graphic dirty.
  if (m_Material == value) return;
  m_Material = std::move(value);
  SetMaterialDirty();
}

const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
  // Built once, on first use, and shared by the graphics without a material of their own, so a
  // change to it reaches them all.
  static const std::shared_ptr<Material> shared = [] {
    auto made = std::make_shared<Material>();
    made->set_name("Default UI Material");
    return made;
  }();
  return shared;
}

Canvas* Graphic::canvas() const { return Canvas::Of(*this); }

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }
void Graphic::SetMaterialDirty() { materialDirty_ = true; }
void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetMaterialDirty();
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const { return true; }

void Graphic::RebuildVertices() {
  // Lowered first, so a mark set by the mesh code or an effect survives until the next pass.
  verticesDirty_ = false;
  VertexHelper mesh;
  OnPopulateMesh(mesh);
  // By index: an effect may add components to the object.
  const auto& components = gameObject()->components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* effect = dynamic_cast<BaseMeshEffect*>(components[i].get());
    // Each effect works on the mesh the previous one left, so component order affects the result.
    if (effect && effect->isActiveAndEnabled()) effect->ModifyMesh(mesh);
  }
  lastMesh_ = mesh.TakeMesh();
}

void Graphic::RebuildMaterial() {
  materialDirty_ = false;
  std::shared_ptr<Material> current = material();
  for (MaterialModifier* modifier : GetComponents<MaterialModifier>()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
    // A modifier that is not a Behaviour cannot be disabled and is applied regardless.
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    current = modifier->GetModifiedMaterial(current);
  }
  lastMaterial_ = std::move(current);
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  if (const RectTransform* rect = rectTransform()) AddQuad(mesh, rect->rect(), m_Color);
}

void Graphic::AddQuad(VertexHelper& mesh, Rect area, Color color, Rect uv) {
  // The corners run from lower left up, across and down. An area from (-50, -25) to (50, 25) gives
  // (-50, -25), (-50, 25), (50, 25), (50, -25), with the uv corners in the same order.
  const UIVertex quad[4] = {
      {Vector3(area.xMin(), area.yMin(), 0), Vector2(uv.xMin(), uv.yMin()), color},
      {Vector3(area.xMin(), area.yMax(), 0), Vector2(uv.xMin(), uv.yMax()), color},
      {Vector3(area.xMax(), area.yMax(), 0), Vector2(uv.xMax(), uv.yMax()), color},
      {Vector3(area.xMax(), area.yMin(), 0), Vector2(uv.xMax(), uv.yMin()), color},
  };
  mesh.AddUIVertexQuad(quad);
}

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
  CanvasUpdate::Add(this);
  SetAllDirty();
}

void Graphic::OnDisable() {
  CanvasUpdate::Remove(this);
  SetAllDirty();
}

}  // namespace engine
