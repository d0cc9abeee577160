/*
 * Exposes creators to Lua as static functions that take integer handles. Apart from create and
 * AddModel, a call first turns its component handle into a creator through Require, then forwards
 * to that creator or, for the click handler, to state shared by every creator. Scripts call create
 * first and pass the handle it returns to the other functions. The table at the end binds the
 * functions to their Lua names when the program loads.
 */
#include "render/render_texture_creator_to_lua.h"

#include "engine/core/console.h"
#include "luabind/class_registry.h"
#include "luabridge/game_object_to_lua.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"

namespace Vesk {

namespace {

using BrumelFramework::LuaObjectPool;
using BrumelFramework::ToLuaAccelerator;

constexpr const char* kFacade = "RenderTextureCreatorToLua";
// The kind number of RenderTextureCreator in the game-object facade's component list.
constexpr int32_t kCreatorKind = 34;

// Gives the functions below one way from handle to creator, and passes on the facade and operation
// names with the lookup. The result is a reference, so callers use it without a null check.
RenderTextureCreator& Require(int32_t comHandle, const char* operation) {
  return RenderTextureCreatorToLua::RequireCom(comHandle, kFacade, operation);
}

}  // namespace

int32_t RenderTextureCreatorToLua::create(int32_t ownerHandle, const std::string& type, float sizeX,
                                          float sizeY, int32_t uvRate) {
  // Handle 0 is answered before RequireGameObject, which would otherwise fail the call.
  if (ownerHandle == ToLuaAccelerator::NULL_HANDLE) return ToLuaAccelerator::NULL_HANDLE;
  engine::GameObject& owner = BrumelFramework::RequireGameObject(ownerHandle, kFacade, "create");
  // The cast comes before the division to keep the tenths: 15 gives 1.5, where integer division
  // would give 1. Lua has no say in texScale and antiAl, which are fixed at 0 here.
  RenderTextureCreator::create(&owner, type, sizeX, sizeY, 0.0f, 0, static_cast<float>(uvRate) / 10.0f);
  // The pointer from the creator is not used; the facade looks the component up again by kind,
  // because Lua needs a handle. kCreatorKind must therefore match the number that list gives this
  // type.
  return BrumelFramework::GameObjectToLua::GetComponent(ownerHandle, kCreatorKind);
}

void RenderTextureCreatorToLua::SetRenderTextureParam(int32_t comHandle, int32_t antiAliasing,
                                                      int32_t rendertextureformat, int32_t depthbuffer,
                                                      int32_t wrapmode, int32_t filtermodel) {
  Require(comHandle, "SetRenderTextureParam")
      .SetRenderTextureParam(antiAliasing, rendertextureformat, depthbuffer, wrapmode, filtermodel);
}

void RenderTextureCreatorToLua::SetCameraParam(int32_t comHandle, int32_t fieldOfView, int32_t farClipPlane,
                                               int32_t layer_start, int32_t offset) {
  Require(comHandle, "SetCameraParam").SetCameraParam(fieldOfView, farClipPlane, layer_start, offset);
}

// Ignores all its arguments, so even a bad component handle only produces the log line.
void RenderTextureCreatorToLua::AddModel(int32_t, const std::string&, const std::string&, int32_t, float) {
  engine::Debug::LogError("接口已删除请及时修改加载模型的方法为UICombine插件加载");
}

void RenderTextureCreatorToLua::ChangeShowModel(int32_t comHandle, const std::string& modelName) {
  Require(comHandle, "ChangeShowModel").ChangeShowModel(modelName);
}

void RenderTextureCreatorToLua::ShowModel(int32_t comHandle, int32_t modelHandle,
                                          const std::string& modelName, int32_t adjust, float baseHeight) {
  RenderTextureCreator& creator = Require(comHandle, "ShowModel");
  // The model handle is looked up without RequireGameObject, unlike in SetModelCameraFlow, so an
  // unknown model does not fail the call at this point.
  creator.ShowModel(LuaObjectPool::singleton().GetGameObject(modelHandle), modelName,
                    ToLuaAccelerator::intToBool(adjust), baseHeight);
}

void RenderTextureCreatorToLua::ClickEvent(int32_t comHandle, const luabind::LuaFunction& func) {
  // Only checks the handle; the handler set next belongs to no single creator.
  Require(comHandle, "ClickEvent");
  // The lambda holds its own copy of func, since clicks arrive after this call has returned and
  // the parameter is gone.
  RenderTextureCreator::SetOnClick(RenderTextureCreator::key, [func] { func.Call(); });
}

void RenderTextureCreatorToLua::DestoryModelCamera(int32_t comHandle) {
  // Release acts once, so the later call from the creator's OnDestroy gives nothing back a second
  // time.
  Require(comHandle, "DestoryModelCamera").Release();
}

void RenderTextureCreatorToLua::ReSetLayer(int32_t comHandle, int32_t layer) {
  Require(comHandle, "ReSetLayer").ReSetLayer(layer);
}

void RenderTextureCreatorToLua::SetModelCameraFlow(int32_t comHandle, int32_t modelHandle, float y, float z) {
  RenderTextureCreator& creator = Require(comHandle, "SetModelCameraFlow");
  creator.SetModelCameraFlow(&BrumelFramework::RequireGameObject(modelHandle, kFacade, "SetModelCameraFlow"),
                             y, z);
}

void RenderTextureCreatorToLua::RemoveModelCameraFlow(int32_t comHandle) {
  Require(comHandle, "RemoveModelCameraFlow").RemoveModelCameraFlow();
}

namespace {

// Initialising this constant runs the registration during static initialisation; the value itself
// carries no information.
const bool kRegistered = [] {
  using Facade = RenderTextureCreatorToLua;
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.RenderTextureCreatorToLua")
      .Function("create", &Facade::create)
      .Function("SetRenderTextureParam", &Facade::SetRenderTextureParam)
      .Function("SetCameraParam", &Facade::SetCameraParam)
      .Function("AddModel", &Facade::AddModel)
      .Function("ChangeShowModel", &Facade::ChangeShowModel)
      .Function("ShowModel", &Facade::ShowModel)
      .Function("ClickEvent", &Facade::ClickEvent)
      .Function("DestoryModelCamera", &Facade::DestoryModelCamera)
      .Function("ReSetLayer", &Facade::ReSetLayer)
      .Function("SetModelCameraFlow", &Facade::SetModelCameraFlow)
      .Function("RemoveModelCameraFlow", &Facade::RemoveModelCameraFlow);
  return true;
}();

}  // namespace

}  // namespace Vesk
