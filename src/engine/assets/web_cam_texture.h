#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/async_operation.h"
#include "engine/core/type_registry.h"

namespace engine {

struct WebCamDevice {
  std::string name;
};

// A texture fed by one of the device's cameras. Headless, no picture arrives: the texture keeps the
// size and frame rate it was asked for and whether it plays. The cameras are the names listed by
// the setting "webCam.devices" (none by default); the user's answer to the camera permission is
// "webCam.permission" (granted by default).
class WebCamTexture : public Texture {
  ENGINE_OBJECT(WebCamTexture, Texture)

 public:
  WebCamTexture() : WebCamTexture("", 0, 0, 0) {}
  WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight, int requestedFPS);

  static std::vector<WebCamDevice> devices();
  // Asks the user for the camera; the operation is done when the user has answered.
  static std::shared_ptr<AsyncOperation> RequestPermission();
  static bool HasPermission();

  const std::string& deviceName() const { return deviceName_; }
  int requestedWidth() const { return requestedWidth_; }
  int requestedHeight() const { return requestedHeight_; }
  int requestedFPS() const { return requestedFPS_; }
  bool isPlaying() const { return playing_; }
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }

 private:
  std::string deviceName_;
  int requestedWidth_;
  int requestedHeight_;
  int requestedFPS_;
  bool playing_ = false;
};

}  // namespace engine
