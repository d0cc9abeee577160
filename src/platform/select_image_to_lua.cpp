/*
 * Gives Lua scripts a thin layer over SelectImage2 and TextureTool: Lua functions are wrapped as
 * C++ callbacks, and new textures are handed to the engine's resources before a raw pointer goes
 * out. The texture tools check a texture argument for null before they dereference it, so a script
 * that passes none gets a logged error. A static initializer at the end binds both classes to
 * their script names.
 */
#include "platform/select_image_to_lua.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/console.h"
#include "luabind/class_registry.h"
#include "platform/select_image2.h"
#include "platform/texture_tool.h"

namespace Vesk {

namespace {

// A texture made for a script is kept as assets are, so that its Lua value holds it.
engine::Texture2D* ForLua(std::shared_ptr<engine::Texture2D> texture) {
  if (!texture) return nullptr;
  // The shared_ptr parameter ends with this function, so without Keep the raw pointer returned
  // below would dangle whenever this was the last owner.
  engine::Resources::Keep(texture);
  return texture.get();
}

SelectImage2::StringFun PathTo(const luabind::LuaFunction& function) {
  // The function is captured by copy, not by reference: the picker's answer may come after
  // OpenPhoto or OpenCamera has returned, when the referenced argument may be gone.
  return [function](const Halcyra::OptionalText& path) { function.Call(path); };
}

}  // namespace

void SelectImageToLua::OpenPhoto(int32_t pickSize, int32_t scaleSize, const luabind::LuaFunction& function) {
  SelectImage2::SelectPhoto(pickSize, scaleSize, PathTo(function));
}

void SelectImageToLua::OpenCamera(int32_t pickSize, int32_t scaleSize, const luabind::LuaFunction& function) {
  SelectImage2::SelectFromCamera(pickSize, scaleSize, PathTo(function));
}

engine::Texture2D* SelectImageToLua::GetTextureByPath(const std::string& path, int32_t width,
                                                      int32_t height) {
  return ForLua(SelectImage2::GetTexture(path, width, height));
}

void SelectImageToLua::SaveTexture(const std::string& path, engine::Texture2D* texture) {
  // Scripts pass the path first, while SelectImage2 takes the texture first.
  SelectImage2::SaveTexture(texture, path);
}

engine::Texture2D* TextureToolToLua::CutTexture(engine::Texture2D* texture, float radius) {
  if (!TextureTool::IsGiven(texture, "TextureToolToLua.CutTexture")) return nullptr;
  return ForLua(TextureTool::CutTexture(*texture, radius));
}

engine::Texture2D* TextureToolToLua::ScaleTexture(engine::Texture2D* texture, int32_t width, int32_t height) {
  if (!TextureTool::IsGiven(texture, "TextureToolToLua.ScaleTexture")) return nullptr;
  return ForLua(TextureTool::ScaleTexture(*texture, width, height));
}

std::optional<std::string> TextureToolToLua::GetDataPNG(engine::Texture2D* texture) {
  if (!TextureTool::IsGiven(texture, "TextureToolToLua.GetDataPNG")) return std::nullopt;
  // The encoded bytes travel in a std::string, which carries its own length, so zero bytes inside
  // the image are kept.
  return texture->EncodeToPNG();
}

std::optional<std::string> TextureToolToLua::GetDataJPG(engine::Texture2D* texture) {
  if (!TextureTool::IsGiven(texture, "TextureToolToLua.GetDataJPG")) return std::nullopt;
  return texture->EncodeToJPG(75);
}

void TextureToolToLua::SetData(engine::Texture2D* texture, const std::string& bytes) {
  if (!TextureTool::IsGiven(texture, "TextureToolToLua.SetData")) return;
  if (!texture->LoadImage(bytes))
    engine::Debug::LogError("TextureToolToLua.SetData: the bytes are not a PNG or JPG image");
}

namespace {

// The lambda runs during static initialization, and the bool exists only to give it a place to
// run. The strings are the names bound for scripts, so renaming a C++ method does not change them.
const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  registry.StaticClass("Vesk.SelectImageToLua")
      .Function("OpenPhoto", &SelectImageToLua::OpenPhoto)
      .Function("OpenCamera", &SelectImageToLua::OpenCamera)
      .Function("GetTextureByPath", &SelectImageToLua::GetTextureByPath)
      .Function("SaveTexture", &SelectImageToLua::SaveTexture);
  registry.StaticClass("Vesk.TextureToolToLua")
      .Function("CutTexture", &TextureToolToLua::CutTexture)
      .Function("ScaleTexture", &TextureToolToLua::ScaleTexture)
      .Function("GetDataPNG", &TextureToolToLua::GetDataPNG)
      .Function("GetDataJPG", &TextureToolToLua::GetDataJPG)
      .Function("SetData", &TextureToolToLua::SetData);
  return true;
}();

}  // namespace

}  // namespace Vesk
