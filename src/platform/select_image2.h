#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/texture2d.h"
#include "platform/channel_records.h"

namespace Vesk {

// The path-based head-image flow the Lua facade uses: pick a picture and hand on its path, read a
// texture from a path, save a texture as PNG. Main thread.
class SelectImage2 {
 public:
  using StringFun = std::function<void(const Halcyra::OptionalText& path)>;

  // The last picked and scaled paths.
  static inline Halcyra::OptionalText m_path1;
  static inline Halcyra::OptionalText m_path2;
  static inline StringFun m_fun;

  // Keep the callback and ask the picker; the picker's answer goes to SavePath.
  static void SelectPhoto(int32_t pickSize, int32_t scaleSize, StringFun callback);
  static void SelectFromCamera(int32_t pickSize, int32_t scaleSize, StringFun callback);
  // Keeps both paths, hands the picked one to the callback (once), and logs them.
  static void SavePath(const Halcyra::OptionalText& picked, const Halcyra::OptionalText& scaled);
  // Writes the texture as PNG, making the path's folder; none writes nothing and logs an error.
  static void SaveTexture(const engine::Texture2D* texture, const std::string& path);
  // The picture in the file: a texture of the size into which the file's bytes are decoded (it
  // takes the picture's size). None for a missing file or a size outside 1 to 16384; bytes that do
  // not decode leave the texture as it was made, with an error.
  static std::shared_ptr<engine::Texture2D> GetTexture(const std::string& path, int32_t width,
                                                       int32_t height);
};

}  // namespace Vesk
