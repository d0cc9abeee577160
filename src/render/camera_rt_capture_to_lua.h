#pragma once

#include <cstdint>

#include "engine/assets/render_texture.h"
#include "luabridge/component_to_lua.h"
#include "render/camera_rt_capture.h"

namespace Vesk {

// Lua's access to camera captures by component handle.
class CameraRTCaptureToLua : public BrumelFramework::ComponentToLua<CameraRTCapture> {
 public:
  // The captured texture, the same object every time; nil for a handle that names no capture.
  static engine::RenderTexture* Capture(int32_t comHandle);
};

}  // namespace Vesk
