/*
 * Looks up a capture component by handle and returns a raw pointer to its texture, which the
 * component keeps alive.
 */
#include "render/camera_rt_capture_to_lua.h"

#include "luabind/class_registry.h"

namespace Vesk {

engine::RenderTexture* CameraRTCaptureToLua::Capture(int32_t comHandle) {
  CameraRTCapture* capture = GetCom(comHandle);
  return capture ? capture->Capture().get() : nullptr;
}

namespace {

// The registration runs as a side effect of initialising this constant.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.CameraRTCaptureToLua")
      .Function("Capture", &CameraRTCaptureToLua::Capture);
  return true;
}();

}  // namespace

}  // namespace Vesk
