#pragma once

#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/render/mesh.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"

namespace engine {

// How a renderer casts shadows; the numbers are the engine's.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Anything that draws an object: its materials, one per slot (a slot may hold none), and a property
// block of values that override them for this renderer. A camera draws the enabled renderers on
// active objects whose layer it sees (render_pipeline.h); nothing is drawn headless, the draws go to
// the frame log.
//
// The shared materials are the assets themselves. The own materials are copies for this renderer
// alone: the first request for them puts a copy of each shared material in its slot; later requests
// give those copies back while they stay in their slots.
class Renderer : public Behaviour {
  ENGINE_OBJECT(Renderer, Behaviour)

 public:
  Renderer();
  ~Renderer() override;

  // Every renderer that exists, in creation order (templates included).
  static const std::vector<Renderer*>& allRenderers();

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  // Goes up whenever a slot changes, so a caller that set the slots can tell they are still its own.
  unsigned materialsVersion() const { return materialsVersion_; }
  // Takes the list's length as the slot count.
  void set_sharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);
  // The first slot's material; none without slots.
  std::shared_ptr<Material> sharedMaterial() const;
  // Puts the material in the first slot (making one when there is none).
  void set_sharedMaterial(std::shared_ptr<Material> material);

  // The own copy of the first slot's material (copying every shared material on the first request).
  std::shared_ptr<Material> material();
  // Puts the material in the first slot as the renderer's own.
  void set_material(std::shared_ptr<Material> material);
  // The own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();
  void set_materials(const std::vector<std::shared_ptr<Material>>& materials);

  bool HasPropertyBlock() const { return hasPropertyBlock_; }
  // Keeps a copy of the block; an empty block removes the renderer's.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  // Copies the renderer's block into `block` (an empty one when it has none).
  void GetPropertyBlock(MaterialPropertyBlock& block) const;
  const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

  ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
  void set_shadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
  bool receiveShadows() const { return receiveShadows_; }
  void set_receiveShadows(bool receive) { receiveShadows_ = receive; }

 private:
  static void Describe(TypeBuilder<Renderer>& type);
  // Replaces every slot that does not hold its own copy with a copy of its shared material.
  void MakeOwnCopies();

  std::vector<std::shared_ptr<Material>> materials_;
  unsigned materialsVersion_ = 0;
  // The copies this renderer made or was given as its own, by slot; a slot is own while it holds one.
  std::vector<std::shared_ptr<Material>> ownCopies_;
  MaterialPropertyBlock propertyBlock_;
  bool hasPropertyBlock_ = false;
  ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
};

// Draws the object's mesh.
class MeshRenderer : public Renderer {
  ENGINE_OBJECT(MeshRenderer, Renderer)

  // Saved field: extra vertex data drawn with the mesh.
  std::shared_ptr<Mesh> additionalVertexStreams;
};

// Draws a mesh deformed by a skeleton of bone transforms.
class SkinnedMeshRenderer : public Renderer {
  ENGINE_OBJECT(SkinnedMeshRenderer, Renderer)

  // Saved fields: the mesh, the skeleton's root and the bones the mesh's vertices are bound to, in
  // the mesh's order.
  std::shared_ptr<Mesh> sharedMesh;
  Ref<Transform> rootBone;
  std::vector<Ref<Transform>> bones;
};

// Draws the particles of the particle system on its object.
class ParticleSystemRenderer : public Renderer {
  ENGINE_OBJECT(ParticleSystemRenderer, Renderer)
};

}  // namespace engine
