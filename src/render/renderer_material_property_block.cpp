/*
 * Keeps shader values in per-type tables and passes them to the renderer through one engine block.
 * Setters go through Set, which updates the table and, unless a rebuild is pending, the block;
 * removals go through Remove, which only edits the table and marks the block stale.
 * ActivityProperty is where both paths meet: it rebuilds a stale block and gives it to the
 * renderer, or notes the request while activation is held back. The flags needRebuild and
 * needActive carry this pending work between calls.
 */
#include "render/renderer_material_property_block.h"

#include "render/shader_property_ids.h"

namespace Vitrel {

ENGINE_DEFINE_TYPE(RendererMaterialPropertyBlock, "Vitrel.RendererMaterialPropertyBlock")

template <class T, class Write>
void RendererMaterialPropertyBlock::Set(std::map<int, T>& table, int nameID, T value,
                                        bool activityImmediately, Write write) {
  // The table is written first and unconditionally, because Rebuild reads nothing else.
  table[nameID] = value;
  // With a rebuild pending, a direct write would be wiped by the Clear in Rebuild, which then
  // writes the value from the table anyway.
  if (!needRebuild) write(PropertyBlock(), nameID, value);
  if (activityImmediately) ActivityProperty();
}

// Takes the entry out of the table and leaves the engine block stale until the next activation.
// With floats 1 and 2 set, removing 1 marks the block; activation then clears it and writes back
// only 2.
template <class T>
void RendererMaterialPropertyBlock::Remove(std::map<int, T>& table, int nameID, bool activityImmediately) {
  // An id that was not in the table also skips the activation, even when activityImmediately is
  // true.
  if (table.erase(nameID) == 0) return;
  needRebuild = true;
  if (activityImmediately) ActivityProperty();
}

void RendererMaterialPropertyBlock::SetFloat(int nameID, float value, bool activityImmediately) {
  Set(floatPropertys, nameID, value, activityImmediately,
      [](engine::MaterialPropertyBlock& block, int id, float v) { block.SetFloat(id, v); });
}

void RendererMaterialPropertyBlock::SetColor(int nameID, engine::Color value, bool activityImmediately) {
  Set(colorPropertys, nameID, value, activityImmediately,
      [](engine::MaterialPropertyBlock& block, int id, engine::Color v) { block.SetColor(id, v); });
}

void RendererMaterialPropertyBlock::SetMatrix(int nameID, const engine::Matrix4x4& value,
                                              bool activityImmediately) {
  Set(matrixPropertys, nameID, value, activityImmediately,
      [](engine::MaterialPropertyBlock& block, int id, const engine::Matrix4x4& v) {
        block.SetMatrix(id, v);
      });
}

void RendererMaterialPropertyBlock::SetVector(int nameID, engine::Vector4 value, bool activityImmediately) {
  Set(vectorPropertys, nameID, value, activityImmediately,
      [](engine::MaterialPropertyBlock& block, int id, engine::Vector4 v) { block.SetVector(id, v); });
}

void RendererMaterialPropertyBlock::SetTexture(int nameID, std::shared_ptr<engine::Texture> texture,
                                               bool activityImmediately) {
  // The lambda captures this because, unlike the other writers, it may have to change needRebuild.
  Set(texturePropertys, nameID, std::move(texture), activityImmediately,
      [this](engine::MaterialPropertyBlock& block, int id, const std::shared_ptr<engine::Texture>& v) {
        if (v) {
          block.SetTexture(id, v);
        } else if (block.HasTexture(id)) {
          // Set runs this before its own activation, so an immediate activation already sees the
          // flag and rebuilds without the old texture.
          needRebuild = true;
        }
      });
}

// The name overloads only translate the name and call the id version, so a value set by name can
// be replaced or removed by id and the reverse.
void RendererMaterialPropertyBlock::SetFloat(std::string_view name, float value, bool activityImmediately) {
  SetFloat(ShaderPropertyIds::Get(name), value, activityImmediately);
}
void RendererMaterialPropertyBlock::SetColor(std::string_view name, engine::Color value,
                                             bool activityImmediately) {
  SetColor(ShaderPropertyIds::Get(name), value, activityImmediately);
}
void RendererMaterialPropertyBlock::SetMatrix(std::string_view name, const engine::Matrix4x4& value,
                                              bool activityImmediately) {
  SetMatrix(ShaderPropertyIds::Get(name), value, activityImmediately);
}
void RendererMaterialPropertyBlock::SetVector(std::string_view name, engine::Vector4 value,
                                              bool activityImmediately) {
  SetVector(ShaderPropertyIds::Get(name), value, activityImmediately);
}
void RendererMaterialPropertyBlock::SetTexture(std::string_view name,
                                               std::shared_ptr<engine::Texture> texture,
                                               bool activityImmediately) {
  SetTexture(ShaderPropertyIds::Get(name), std::move(texture), activityImmediately);
}

// Each type has its own table, so removing a float leaves a colour stored under the same id in
// place.
void RendererMaterialPropertyBlock::RemoveFloat(int nameID, bool activityImmediately) {
  Remove(floatPropertys, nameID, activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveColor(int nameID, bool activityImmediately) {
  Remove(colorPropertys, nameID, activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveMatrix(int nameID, bool activityImmediately) {
  Remove(matrixPropertys, nameID, activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveVector(int nameID, bool activityImmediately) {
  Remove(vectorPropertys, nameID, activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveTexture(int nameID, bool activityImmediately) {
  Remove(texturePropertys, nameID, activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveFloat(std::string_view name, bool activityImmediately) {
  RemoveFloat(ShaderPropertyIds::Get(name), activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveColor(std::string_view name, bool activityImmediately) {
  RemoveColor(ShaderPropertyIds::Get(name), activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveMatrix(std::string_view name, bool activityImmediately) {
  RemoveMatrix(ShaderPropertyIds::Get(name), activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveVector(std::string_view name, bool activityImmediately) {
  RemoveVector(ShaderPropertyIds::Get(name), activityImmediately);
}
void RendererMaterialPropertyBlock::RemoveTexture(std::string_view name, bool activityImmediately) {
  RemoveTexture(ShaderPropertyIds::Get(name), activityImmediately);
}

// Clears block and tables together so that they still agree, which is why needRebuild need not be
// set. If it was already set, the next rebuild just works from the tables as they are then. While
// activation is held back the values go at once, but the renderer is given the block later.
void RendererMaterialPropertyBlock::Clean(bool activityImmediately) {
  PropertyBlock().Clear();
  floatPropertys.clear();
  colorPropertys.clear();
  matrixPropertys.clear();
  texturePropertys.clear();
  vectorPropertys.clear();
  if (activityImmediately) ActivityProperty();
}

void RendererMaterialPropertyBlock::Rebuild() {
  engine::MaterialPropertyBlock& block = PropertyBlock();
  // Clearing first is what drops removed entries; the loops below only add.
  block.Clear();
  for (const auto& [id, value] : floatPropertys) block.SetFloat(id, value);
  for (const auto& [id, value] : colorPropertys) block.SetColor(id, value);
  for (const auto& [id, value] : matrixPropertys) block.SetMatrix(id, value);
  // A none texture writes nothing: the engine block holds no entry for it.
  for (const auto& [id, value] : texturePropertys) block.SetTexture(id, value);
  for (const auto& [id, value] : vectorPropertys) block.SetVector(id, value);
  // From here on, Set writes straight into the block again.
  needRebuild = false;
}

void RendererMaterialPropertyBlock::ActivityProperty() {
  // Any number of requests made while held back collapse into this one flag.
  if (delayActiveCounter != 0) {
    needActive = true;
    return;
  }
  // Must come before the block is handed over, or the renderer would be given entries already
  // removed from the tables.
  if (needRebuild) Rebuild();
  // Without a renderer the request still counts as done. The values stay in the tables and block,
  // and a renderer added later is given them at the next activation.
  if (engine::Renderer* renderer = RendererCache()) renderer->SetPropertyBlock(PropertyBlock());
  needActive = false;
}

// Each call should pair with one AddDelayActive. With two writers the counter goes 2, 1, 0, and a
// request made in between is carried out once, at 0.
void RendererMaterialPropertyBlock::RemoveDelayActive() {
  // The guard keeps an extra call from taking the counter to -1, which ActivityProperty would
  // treat as held back.
  if (delayActiveCounter > 0) --delayActiveCounter;
  if (delayActiveCounter == 0 && needActive) ActivityProperty();
}

engine::Renderer* RendererMaterialPropertyBlock::RendererCache() {
  // A lookup that finds nothing is not remembered as a result, so the next call searches again.
  if (!rendererCache && gameObject())
    rendererCache = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
  return rendererCache.get();
}

engine::MaterialPropertyBlock& RendererMaterialPropertyBlock::PropertyBlock() {
  // The optional must be filled before it is dereferenced, so other methods reach the block
  // through here and not through the field.
  if (!propertyBlock) propertyBlock.emplace();
  return *propertyBlock;
}

}  // namespace Vitrel
