/*
 * Keeps a registry that renderers join on construction and leave on destruction, and manages two
 * lists of material slots: the materials in use and the copies this renderer owns. A slot counts
 * as own while both lists hold the same pointer at its index. The copying getters bring filled
 * slots into that state, while the shared setters change only the first list, so a newly shared
 * material is copied at the next request.
 */
#include "engine/render/renderer.h"

#include <algorithm>

namespace engine {

namespace {

// Never destroyed: renderers held by other statics may be freed after it at exit.
std::vector<Renderer*>& Registered() {
  static auto* renderers = new std::vector<Renderer*>;
  return *renderers;
}

void DescribeMeshRenderer(TypeBuilder<MeshRenderer>& type) {
  type.Field("additionalVertexStreams", &MeshRenderer::additionalVertexStreams);
}

void DescribeSkinnedMeshRenderer(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone)
      .Field("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("materials", &Renderer::materials_)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode_)
      .Field("receiveShadows", &Renderer::receiveShadows_);
}

ENGINE_DEFINE_TYPE(Renderer, "engine.Renderer", &Renderer::Describe)
ENGINE_DEFINE_TYPE(MeshRenderer, "engine.MeshRenderer", &DescribeMeshRenderer)
ENGINE_DEFINE_TYPE(SkinnedMeshRenderer, "engine.SkinnedMeshRenderer", &DescribeSkinnedMeshRenderer)
ENGINE_DEFINE_TYPE(ParticleSystemRenderer, "engine.ParticleSystemRenderer")

Renderer::Renderer() { Registered().push_back(this); }

// Erasing keeps the order of the others, so the list stays in creation order.
Renderer::~Renderer() { std::erase(Registered(), this); }

const std::vector<Renderer*>& Renderer::allRenderers() { return Registered(); }

void Renderer::set_sharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  materials_ = materials;
  ++materialsVersion_;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = std::move(material);
  ++materialsVersion_;
}

// With slots {A, none} and no copies yet, slot 0 gets a copy of A in both lists and the version
// rises by one; slot 1 is skipped. A second call finds the pointers equal and changes nothing.
void Renderer::MakeOwnCopies() {
  ownCopies_.resize(materials_.size());
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
    std::shared_ptr<Material>& held = materials_[slot];
    if (!held || held == ownCopies_[slot]) continue;
    auto copy = std::make_shared<Material>(*held);
    copy->set_name(held->name() + " (Instance)");
    ownCopies_[slot] = copy;
    held = std::move(copy);
    ++materialsVersion_;
  }
}

std::shared_ptr<Material> Renderer::material() {
  MakeOwnCopies();
  return sharedMaterial();
}

void Renderer::set_material(std::shared_ptr<Material> material) {
  // Passes a copy of the pointer, as the same pointer is moved into the own list below. This call
  // also ensures that slot 0 exists.
  set_sharedMaterial(material);
  ownCopies_.resize(materials_.size());
  ownCopies_.front() = std::move(material);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  MakeOwnCopies();
  return materials_;
}

void Renderer::set_materials(const std::vector<std::shared_ptr<Material>>& materials) {
  materials_ = materials;
  ownCopies_ = materials;
  ++materialsVersion_;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  propertyBlock_ = block;
  hasPropertyBlock_ = !block.isEmpty();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }

}  // namespace engine
