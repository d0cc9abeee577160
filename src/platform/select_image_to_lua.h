#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/texture2d.h"
#include "luabind/lua_function.h"

namespace Vesk {

// The head-image flow for scripts: pick a photo and get its path, read a texture from a path, save
// a texture.
class SelectImageToLua {
 public:
  // The function gets the picked path, on the main thread, if its state is still open.
  static void OpenPhoto(int32_t pickSize, int32_t scaleSize, const luabind::LuaFunction& function);
  static void OpenCamera(int32_t pickSize, int32_t scaleSize, const luabind::LuaFunction& function);
  static engine::Texture2D* GetTextureByPath(const std::string& path, int32_t width, int32_t height);
  static void SaveTexture(const std::string& path, engine::Texture2D* texture);
};

// Circular cuts, scaling, and PNG and JPG bytes of textures for scripts. A none texture gives none
// (or does nothing) with an error.
class TextureToolToLua {
 public:
  static engine::Texture2D* CutTexture(engine::Texture2D* texture, float radius);
  static engine::Texture2D* ScaleTexture(engine::Texture2D* texture, int32_t width, int32_t height);
  static std::optional<std::string> GetDataPNG(engine::Texture2D* texture);
  // At quality 75.
  static std::optional<std::string> GetDataJPG(engine::Texture2D* texture);
  // Decodes PNG or JPG bytes into the texture, which takes the picture's size; bytes that do not
  // decode leave it as it was, with an error.
  static void SetData(engine::Texture2D* texture, const std::string& bytes);
};

}  // namespace Vesk
