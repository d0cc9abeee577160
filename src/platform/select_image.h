#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/texture2d.h"
#include "engine/assets/web_cam_texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "platform/channel_records.h"

namespace widgets {
class UITexture;
}

namespace Vesk {

// The in-memory head-image flow: one head texture, picked from the gallery or the camera (or a file
// the device or the desktop dialog reports), scaled to cut_X × cut_Y, cut to a circle, shown on a UI
// texture and saved as PNG. Scripts add the component by kind; the device reports picked pictures to
// its AndroidSaveHeadImageOver. Main thread.
class SelectImage : public engine::Behaviour {
  ENGINE_OBJECT(SelectImage, engine::Behaviour)

 public:
  using OpenCallBack_fun = std::function<void()>;

  // The head texture, or none.
  static inline std::shared_ptr<engine::Texture2D> img_tex;
  static inline OpenCallBack_fun m_callbackfun;
  static inline int32_t img_size = 100;  // pick size given to the picker
  static inline int32_t cut_X = 100;
  static inline int32_t cut_Y = 100;
  // The file img_tex came from.
  static inline std::string cur_path;

  // Saved field.
  std::string cameraName;
  std::shared_ptr<engine::WebCamTexture> cameraTexture;

  // Clear the head texture and pick one from the gallery or the camera; the callback runs once the
  // picked file was read.
  static void Open(OpenCallBack_fun callback);
  static void StartOpenCamera(OpenCallBack_fun callback);
  // The picker's completion: reads the picked file unless the path is empty or none.
  static void OpenEnd(const Halcyra::OptionalText& picked, const Halcyra::OptionalText& scaled);
  // Reads a picture file into the head texture (none, with an error, when it does not decode), then
  // runs and clears the callback and remembers the path.
  static void LoadPicture(const std::string& path);

  // Shows the circle-cut picture of the file on the widget, reading the file only when it is not the
  // one the head texture came from; false for a missing file, one that does not decode, or no widget.
  static bool SetTextureByPath(const std::string& path, widgets::UITexture* texture);
  static void SetTexture(widgets::UITexture* texture);
  // Replaces the head texture by its circular cut.
  static void CutTexture();
  // The circular cut within the squared distance 0.24 (a radius just under 0.49).
  static std::shared_ptr<engine::Texture2D> CutTexture(const engine::Texture2D& texture);
  static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& texture, int width,
                                                         int height);
  // Writes the head texture as PNG, replacing the file; write failures are raised.
  static void SaveFile(const Halcyra::OptionalText& path);

  // The device reports a picked picture here, by the player's by-name message delivery.
  void AndroidSaveHeadImageOver(const std::string& path);
  // Asks the desktop open-file dialog for a picture and reads it.
  void OpenWindows();
  // Asks for the camera and, when granted, starts a live texture of half the screen at 15 frames a
  // second on the first camera. Nothing in the system starts it.
  engine::Coroutine CameraPreview();
};

}  // namespace Vesk
