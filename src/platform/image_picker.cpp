#include "platform/image_picker.h"

#include <memory>

#include "device/bridge_class.h"
#include "platform/to_main_thread.h"

namespace Halcyra {

namespace {

using device::BridgeValue;
using device::BridgeValues;
using device::ValueKind;

const device::BridgeClass& ImagePickerClass() {
  static const device::BridgeClass imagePickerClass("com.halcyra.nativeaccess.ImagePicker");
  return imagePickerClass;
}

OptionalText TextOf(const device::ObjectPtr& object) { return object ? object->ToString() : std::nullopt; }

}  // namespace

ImagePicker::PickListener::PickListener(Completion callback)
    : BridgeProxy("com.halcyra.nativeaccess.ImagePickListener"), callback(std::move(callback)) {
  AddMethod("onPick", {ValueKind::String, ValueKind::String}, [this](const BridgeValues& args) {
    Post(args[0].AsString(), args[1].AsString());
    return BridgeValue();
  });
  AddMethod("onPick", {ValueKind::Object, ValueKind::Object}, [this](const BridgeValues& args) {
    Post(TextOf(args[0].AsObject()), TextOf(args[1].AsObject()));
    return BridgeValue();
  });
}

void ImagePicker::PickListener::Post(OptionalText picked, OptionalText scaled) const {
  if (!callback) return;
  ToMainThread::PostTask([callback = callback, picked = std::move(picked), scaled = std::move(scaled)] {
    callback(picked, scaled);
  });
}

void ImagePicker::PickFromCamera(int32_t pickSize, int32_t scaleSize, Completion callback) {
  ImagePickerClass().CallStatic("pickFromCamera", pickSize, scaleSize,
                                std::make_shared<PickListener>(std::move(callback)));
}

void ImagePicker::PickFromPhoto(int32_t pickSize, int32_t scaleSize, Completion callback) {
  ImagePickerClass().CallStatic("pickFromPhoto", pickSize, scaleSize,
                                std::make_shared<PickListener>(std::move(callback)));
}

}  // namespace Halcyra
