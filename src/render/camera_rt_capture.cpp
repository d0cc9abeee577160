#include "render/camera_rt_capture.h"

namespace Vesk {

namespace {

void DescribeCameraRTCapture(engine::TypeBuilder<CameraRTCapture>& type) {
  type.Field("blur", &CameraRTCapture::blur)
      .Field("blurSize", &CameraRTCapture::blurSize)
      .Field("iterations", &CameraRTCapture::iterations)
      .Field("downsample", &CameraRTCapture::downsample);
}

}  // namespace

ENGINE_DEFINE_TYPE(CameraRTCapture, "Vesk.CameraRTCapture", &DescribeCameraRTCapture)

}  // namespace Vesk
