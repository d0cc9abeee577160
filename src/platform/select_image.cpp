#include "platform/select_image.h"

namespace Vesk {

namespace {

void DescribeSelectImage(engine::TypeBuilder<SelectImage>& type) {
  type.Field("cameraName", &SelectImage::cameraName);
}

}  // namespace

ENGINE_DEFINE_TYPE(SelectImage, "Vesk.SelectImage", &DescribeSelectImage)

}  // namespace Vesk
