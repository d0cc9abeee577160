#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/material.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/bounds.h"
#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/render/render_hooks.h"
#include "engine/render/renderer.h"
#include "render/culling_manager.h"
#include "render/shader_keywords.h"

namespace Halcyra {

class RenderEffectManager;

// Sits beside an engine renderer and owns what it draws with: the source materials, a render-queue
// override and a keyword set. Each time a camera is about to draw it (and once when it wakes), the
// render-effect managers may add keywords and property values, then the renderer gets shared copies
// of the sources with exactly those keywords and that queue (MaterialVariantCache). After the first
// preparation this allocates nothing. With custom bounds it joins the culling manager.
class HalcyraRenderer : public engine::Behaviour, public engine::WillRenderHook {
  ENGINE_OBJECT(HalcyraRenderer, engine::Behaviour)

 public:
  using ManagerNode = std::list<RenderEffectManager*>::iterator;

  static ManagerNode RegisterEffectManager(RenderEffectManager* manager);
  static void UnregisterEffectManager(ManagerNode node);

  const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials; }
  void set_Materials(std::vector<std::shared_ptr<engine::Material>> sources) {
    materials = std::move(sources);
    sourcesChanged = true;
  }
  // -1 keeps each material's own queue.
  int RenderQueue() const { return renderQueue; }
  void set_RenderQueue(int queue) { renderQueue = queue; }
  bool IsStatic() const { return isStatic; }
  void set_IsStatic(bool value) { isStatic = value; }
  const ShaderKeywords& Keywords() const { return keywords; }
  void SetKeyword(int index) { keywords.SetKeyword(index); }
  void UnsetKeyword(int index) { keywords.UnsetKeyword(index); }
  // The engine renderer on the same object.
  engine::Renderer* ZorinRenderer() const { return renderer.get(); }

  const std::optional<std::vector<engine::Bounds>>& CustomBounds() const { return customBounds; }
  void SetCustomBounds(std::vector<engine::Bounds> bounds);
  void ClearCustomBounds();
  bool isCullingRegistered() const { return cullingNode.has_value(); }

  // The variant array handed to the renderer, reused while it has the sources' length.
  std::vector<std::shared_ptr<engine::Material>>& GetVariantMaterials() {
    if (variantMaterials.size() != materials.size()) variantMaterials.assign(materials.size(), nullptr);
    return variantMaterials;
  }
  // None until a render-effect manager makes one.
  std::optional<engine::MaterialPropertyBlock>& PropertyBlock() { return propertyBlock; }

  void OnWillRenderObject() override { Prepare(); }

  // Saved fields.
  std::int32_t renderQueue = -1;
  ShaderKeywords keywords;
  bool isStatic = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void Describe(engine::TypeBuilder<HalcyraRenderer>& type);
  void Prepare();
  void RegisterCulling();
  void UnregisterCulling();

  // Saved field, before renderQueue.
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::optional<std::vector<engine::Bounds>> customBounds;
  std::optional<CullingManager::Node> cullingNode;
  std::optional<engine::MaterialPropertyBlock> propertyBlock;
  std::vector<std::shared_ptr<engine::Material>> variantMaterials;
  // What the variants were last made for; the sources count as changed until the first preparation.
  bool sourcesChanged = true;
  std::int32_t preparedQueue = -1;
  ShaderKeywords preparedKeywords;
  // The renderer's materials version right after the variants were handed to it.
  unsigned handedVersion = 0;
  engine::Ref<engine::Renderer> renderer;
};

}  // namespace Halcyra
