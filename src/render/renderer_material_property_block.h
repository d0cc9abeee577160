#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace Vitrel {

// Shader values for the renderer on the same object only, kept in tables by property id. The tables
// are the truth; an engine property block mirrors them and reaches the renderer on activation. Values
// are written into the engine block as they are set; a removal makes the next activation rebuild the
// block from the tables. Asynchronous writers hold activation back (AddDelayActive) until the last
// of them is done, so one activation carries all their values.
class RendererMaterialPropertyBlock : public engine::Behaviour {
  ENGINE_OBJECT(RendererMaterialPropertyBlock, engine::Behaviour)

 public:
  // Each write exists by id and by name (turned into an id by ShaderPropertyIds); with
  // activityImmediately it activates afterwards.
  void SetFloat(int nameID, float value, bool activityImmediately);
  void SetColor(int nameID, engine::Color value, bool activityImmediately);
  void SetMatrix(int nameID, const engine::Matrix4x4& value, bool activityImmediately);
  void SetVector(int nameID, engine::Vector4 value, bool activityImmediately);
  // A none texture is kept in the table; when the engine block holds a texture under the id, the
  // next activation rebuilds the block so the renderer drops it.
  void SetTexture(int nameID, std::shared_ptr<engine::Texture> texture, bool activityImmediately);
  void SetFloat(std::string_view name, float value, bool activityImmediately);
  void SetColor(std::string_view name, engine::Color value, bool activityImmediately);
  void SetMatrix(std::string_view name, const engine::Matrix4x4& value, bool activityImmediately);
  void SetVector(std::string_view name, engine::Vector4 value, bool activityImmediately);
  void SetTexture(std::string_view name, std::shared_ptr<engine::Texture> texture, bool activityImmediately);

  // Removing an entry the table never held does nothing.
  void RemoveFloat(int nameID, bool activityImmediately);
  void RemoveColor(int nameID, bool activityImmediately);
  void RemoveMatrix(int nameID, bool activityImmediately);
  void RemoveVector(int nameID, bool activityImmediately);
  void RemoveTexture(int nameID, bool activityImmediately);
  void RemoveFloat(std::string_view name, bool activityImmediately);
  void RemoveColor(std::string_view name, bool activityImmediately);
  void RemoveMatrix(std::string_view name, bool activityImmediately);
  void RemoveVector(std::string_view name, bool activityImmediately);
  void RemoveTexture(std::string_view name, bool activityImmediately);

  // Empties the engine block and every table.
  void Clean(bool activityImmediately);
  // Hands the block to the renderer, rebuilding it first after removals; only sets needActive while
  // activations are held back.
  void ActivityProperty();
  void AddDelayActive() { ++delayActiveCounter; }
  void RemoveDelayActive();

  // The renderer on the same object, looked up on first need.
  engine::Renderer* RendererCache();
  // The engine block, made on first use.
  engine::MaterialPropertyBlock& PropertyBlock();

  // The tables, for tests and tools.
  const std::map<int, float>& floats() const { return floatPropertys; }
  const std::map<int, engine::Color>& colors() const { return colorPropertys; }
  const std::map<int, engine::Matrix4x4>& matrices() const { return matrixPropertys; }
  const std::map<int, std::shared_ptr<engine::Texture>>& textures() const { return texturePropertys; }
  const std::map<int, engine::Vector4>& vectors() const { return vectorPropertys; }
  bool needsRebuild() const { return needRebuild; }
  bool needsActive() const { return needActive; }
  int delayActiveCount() const { return delayActiveCounter; }

 private:
  template <class T, class Write>
  void Set(std::map<int, T>& table, int nameID, T value, bool activityImmediately, Write write);
  template <class T>
  void Remove(std::map<int, T>& table, int nameID, bool activityImmediately);
  void Rebuild();

  engine::Ref<engine::Renderer> rendererCache;
  std::optional<engine::MaterialPropertyBlock> propertyBlock;
  std::map<int, float> floatPropertys;
  std::map<int, engine::Color> colorPropertys;
  std::map<int, engine::Matrix4x4> matrixPropertys;
  std::map<int, std::shared_ptr<engine::Texture>> texturePropertys;
  std::map<int, engine::Vector4> vectorPropertys;
  bool needRebuild = false;
  bool needActive = false;
  int delayActiveCounter = 0;
};

}  // namespace Vitrel
