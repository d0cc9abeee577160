/*
 * Gives Lua scripts one static function per property operation on a renderer's property block.
 * Each function passes its arguments in a lambda to one helper, which looks the block up from the
 * handle and runs the lambda on it. No block pointer is kept between calls, so the handle is
 * resolved afresh each time. A static initialiser at the end binds the functions to the Lua class
 * name.
 */
#include "render/renderer_material_property_block_to_lua.h"

#include <memory>

#include "luabind/class_registry.h"

namespace Vesk {

namespace {

using Facade = RendererMaterialPropertyBlockToLua;

// The null check lives here alone, so the lambdas can take the block by reference. A handle that
// finds no block skips the change, and as the result is void the script gets no sign of it.
template <class F>
void WithBlock(int32_t comHandle, F&& change) {
  if (Vitrel::RendererMaterialPropertyBlock* block = Facade::GetCom(comHandle)) change(*block);
}

}  // namespace

void Facade::SetFloat(int32_t comHandle, int32_t nameID, float value) {
  WithBlock(comHandle, [&](auto& block) { block.SetFloat(nameID, value, true); });
}

void Facade::SetColor(int32_t comHandle, int32_t nameID, float r, float g, float b, float a) {
  WithBlock(comHandle, [&](auto& block) { block.SetColor(nameID, engine::Color(r, g, b, a), true); });
}

void Facade::SetMatrix(int32_t comHandle, int32_t nameID, const engine::Matrix4x4& matrix) {
  WithBlock(comHandle, [&](auto& block) { block.SetMatrix(nameID, matrix, true); });
}

void Facade::SetVector(int32_t comHandle, int32_t nameID, float x, float y, float z, float w) {
  WithBlock(comHandle, [&](auto& block) { block.SetVector(nameID, engine::Vector4(x, y, z, w), true); });
}

void Facade::SetTexture(int32_t comHandle, int32_t nameID, engine::Texture* texture) {
  // Lua passes a raw texture pointer, while the block is given the result of SharedOf.
  WithBlock(comHandle, [&](auto& block) { block.SetTexture(nameID, engine::SharedOf(texture), true); });
}

void Facade::RemoveFloat(int32_t comHandle, int32_t nameID) {
  WithBlock(comHandle, [&](auto& block) { block.RemoveFloat(nameID, true); });
}
void Facade::RemoveColor(int32_t comHandle, int32_t nameID) {
  WithBlock(comHandle, [&](auto& block) { block.RemoveColor(nameID, true); });
}
void Facade::RemoveMatrix(int32_t comHandle, int32_t nameID) {
  WithBlock(comHandle, [&](auto& block) { block.RemoveMatrix(nameID, true); });
}
void Facade::RemoveVector(int32_t comHandle, int32_t nameID) {
  WithBlock(comHandle, [&](auto& block) { block.RemoveVector(nameID, true); });
}
void Facade::RemoveTexture(int32_t comHandle, int32_t nameID) {
  WithBlock(comHandle, [&](auto& block) { block.RemoveTexture(nameID, true); });
}

void Facade::Clean(int32_t comHandle) {
  WithBlock(comHandle, [](auto& block) { block.Clean(true); });
}

namespace {

// Initialising this constant runs the registration during static initialisation, so no explicit
// call is needed. The strings are the names scripts call, so renaming one breaks its callers.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.RendererMaterialPropertyBlockToLua")
      .Function("SetFloat", &Facade::SetFloat)
      .Function("SetColor", &Facade::SetColor)
      .Function("SetMatrix", &Facade::SetMatrix)
      .Function("SetVector", &Facade::SetVector)
      .Function("SetTexture", &Facade::SetTexture)
      .Function("RemoveFloat", &Facade::RemoveFloat)
      .Function("RemoveColor", &Facade::RemoveColor)
      .Function("RemoveMatrix", &Facade::RemoveMatrix)
      .Function("RemoveVector", &Facade::RemoveVector)
      .Function("RemoveTexture", &Facade::RemoveTexture)
      .Function("Clean", &Facade::Clean);
  return true;
}();

}  // namespace

}  // namespace Vesk
