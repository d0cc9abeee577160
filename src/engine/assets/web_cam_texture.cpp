/*
 * Stands in for a camera by reading the device list and the permission from the host configuration
 * on each call. Nothing is cached here, so a changed setting shows at the next call.
 */
#include "engine/assets/web_cam_texture.h"

#include "base/host_config.h"

namespace engine {

ENGINE_DEFINE_TYPE(WebCamTexture, "WebCamTexture")

namespace {

// The simulated user answers at once.
class AnsweredRequest : public AsyncOperation {
 public:
  // Completes while being built, so the caller of RequestPermission receives an operation that is
  // already done.
  AnsweredRequest() { Complete(); }
};

}  // namespace

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                             int requestedFPS)
    : Texture(requestedWidth, requestedHeight),
      deviceName_(std::move(deviceName)),
      requestedWidth_(requestedWidth),
      requestedHeight_(requestedHeight),
      requestedFPS_(requestedFPS) {}

std::vector<WebCamDevice> WebCamTexture::devices() {
  nlohmann::json listed = base::HostConfig::Current().Get("webCam.devices");
  std::vector<WebCamDevice> cameras;
  // A missing or malformed setting means no cameras, not an error; entries that are not strings
  // are skipped.
  if (!listed.is_array()) return cameras;
  for (const nlohmann::json& name : listed) {
    if (name.is_string()) cameras.push_back({name.get<std::string>()});
  }
  return cameras;
}

std::shared_ptr<AsyncOperation> WebCamTexture::RequestPermission() {
  return std::make_shared<AnsweredRequest>();
}

bool WebCamTexture::HasPermission() { return base::HostConfig::Current().GetBool("webCam.permission", true); }

}  // namespace engine
