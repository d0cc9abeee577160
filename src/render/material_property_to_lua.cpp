/*
 * Turns flat calls from Lua into calls on a MaterialProperty component. The setters and
 * RefreshMaterial go through WithCom, which looks the handle up and skips the work when it finds
 * no component; GetMainTexture does its own lookup because it has a result to return. Loose floats
 * are packed into a vector or color on the way, and raw material and texture pointers become
 * shared ones. The initializer at the end registers the functions with luabind under one class
 * name.
 */
#include "render/material_property_to_lua.h"

#include "luabind/class_registry.h"

namespace BrumelFramework {

namespace {

using Facade = MaterialPropertyToLua;

// The change runs at once or not at all and is never stored, so the lambdas below can capture
// their arguments by reference.
template <class F>
void WithCom(int32_t comHandle, F&& change) {
  if (MaterialProperty* com = Facade::GetCom(comHandle)) change(*com);
}

}  // namespace

// The component holds its material as a shared_ptr, so the raw pointer is converted first. This
// only replaces the material that later setters write to; it does not put it on the renderer.
void Facade::SetMaterial(int32_t comHandle, engine::Material* material) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetMaterial(engine::SharedOf(material)); });
}

void Facade::SetVector(int32_t comHandle, const std::string& name, float x, float y, float z, float w) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetVector(name, engine::Vector4(x, y, z, w)); });
}

void Facade::SetFloat(int32_t comHandle, const std::string& name, float value) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetFloat(name, value); });
}

void Facade::SetColor(int32_t comHandle, const std::string& name, float r, float g, float b, float a) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetColor(name, engine::Color(r, g, b, a)); });
}

// The integer type of nameID selects the id overload of the component's setter, where SetVector's
// string selects the name overload.
void Facade::SetVectorById(int32_t comHandle, int32_t nameID, float x, float y, float z, float w) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetVector(nameID, engine::Vector4(x, y, z, w)); });
}

void Facade::SetFloatById(int32_t comHandle, int32_t nameID, float value) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetFloat(nameID, value); });
}

void Facade::SetColorById(int32_t comHandle, int32_t nameID, float r, float g, float b, float a) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetColor(nameID, engine::Color(r, g, b, a)); });
}

void Facade::SetTextureById(int32_t comHandle, int32_t nameID, engine::Texture* texture) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetTexture(nameID, engine::SharedOf(texture)); });
}

void Facade::SetIntById(int32_t comHandle, int32_t nameID, int32_t value) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetInt(nameID, value); });
}

void Facade::SetShader(int32_t comHandle, const std::string& shaderName) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetShader(shaderName); });
}

void Facade::SetMainTexture(int32_t comHandle, engine::Texture* texture) {
  WithCom(comHandle, [&](MaterialProperty& com) { com.SetMainTexture(engine::SharedOf(texture)); });
}

// The shared_ptr from the component is a temporary that ends with the return statement, so the
// caller gets a borrowed pointer, valid only while something else holds the texture. Null means
// either an unknown handle or a component without a material.
engine::Texture* Facade::GetMainTexture(int32_t comHandle) {
  MaterialProperty* com = GetCom(comHandle);
  return com ? com->GetMainTexture().get() : nullptr;
}

// Replaces a material given through SetMaterial with the renderer's own one.
void Facade::RefreshMaterial(int32_t comHandle) {
  WithCom(comHandle, [](MaterialProperty& com) { com.RefreshMaterial(); });
}

namespace {

// The constant exists only so that its initializer runs the registration during static
// initialization. The strings are the names scripts call, so renaming one breaks its callers even
// though the C++ still compiles.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("BrumelFramework.MaterialPropertyToLua")
      .Function("SetMaterial", &Facade::SetMaterial)
      .Function("SetVector", &Facade::SetVector)
      .Function("SetFloat", &Facade::SetFloat)
      .Function("SetColor", &Facade::SetColor)
      .Function("SetVectorById", &Facade::SetVectorById)
      .Function("SetFloatById", &Facade::SetFloatById)
      .Function("SetColorById", &Facade::SetColorById)
      .Function("SetTextureById", &Facade::SetTextureById)
      .Function("SetIntById", &Facade::SetIntById)
      .Function("SetShader", &Facade::SetShader)
      .Function("SetMainTexture", &Facade::SetMainTexture)
      .Function("GetMainTexture", &Facade::GetMainTexture)
      .Function("RefreshMaterial", &Facade::RefreshMaterial)
      .Function("GetCom", &Facade::GetCom);
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
