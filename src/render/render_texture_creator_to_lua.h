#pragma once

#include <cstdint>
#include <string>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "render/render_texture_creator.h"

namespace Vesk {

// Lua's model previews by the creator's component handle; switches cross as integers. A creator
// handle naming no creator, an owner handle of create naming no object and a model handle of
// SetModelCameraFlow naming no object fail the call.
class RenderTextureCreatorToLua : public BrumelFramework::ComponentToLua<RenderTextureCreator> {
 public:
  // The owner's creator's component handle; 0 for owner 0. uvRate is in tenths.
  static int32_t create(int32_t ownerHandle, const std::string& type, float sizeX, float sizeY,
                        int32_t uvRate);
  static void SetRenderTextureParam(int32_t comHandle, int32_t antiAliasing, int32_t rendertextureformat,
                                    int32_t depthbuffer, int32_t wrapmode, int32_t filtermodel);
  static void SetCameraParam(int32_t comHandle, int32_t fieldOfView, int32_t farClipPlane,
                             int32_t layer_start, int32_t offset);
  // Removed: only logs that models are loaded another way now.
  static void AddModel(int32_t comHandle, const std::string& modelPath, const std::string& modelName,
                       int32_t enable, float baseHeight);
  static void ChangeShowModel(int32_t comHandle, const std::string& modelName);
  static void ShowModel(int32_t comHandle, int32_t modelHandle, const std::string& modelName, int32_t adjust,
                        float baseHeight);
  // The shared click handler of every creator calls func with no arguments; the last one set wins.
  static void ClickEvent(int32_t comHandle, const luabind::LuaFunction& func);
  static void DestoryModelCamera(int32_t comHandle);
  static void ReSetLayer(int32_t comHandle, int32_t layer);
  static void SetModelCameraFlow(int32_t comHandle, int32_t modelHandle, float y, float z);
  static void RemoveModelCameraFlow(int32_t comHandle);
};

}  // namespace Vesk
