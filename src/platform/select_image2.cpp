/*
 * Runs a pick in two halves: a Select call stores the callback in the static m_fun and starts the
 * picker, and SavePath later receives the picker's answer and hands on the picked path. One
 * callback is held at a time, so a new pick replaces one that is still waiting. Loading and saving
 * textures share no state with the picking half.
 */
#include "platform/select_image2.h"

#include <filesystem>
#include <string_view>

#include "client/file_tool.h"
#include "engine/core/console.h"
#include "platform/image_picker.h"
#include "platform/texture_tool.h"

namespace Vesk {

void SelectImage2::SelectPhoto(int32_t pickSize, int32_t scaleSize, StringFun callback) {
  m_fun = std::move(callback);
  Halcyra::ImagePicker::PickFromPhoto(pickSize, scaleSize, &SavePath);
}

void SelectImage2::SelectFromCamera(int32_t pickSize, int32_t scaleSize, StringFun callback) {
  m_fun = std::move(callback);
  Halcyra::ImagePicker::PickFromCamera(pickSize, scaleSize, &SavePath);
}

void SelectImage2::SavePath(const Halcyra::OptionalText& picked, const Halcyra::OptionalText& scaled) {
  m_path1 = picked;
  m_path2 = scaled;
  if (m_fun) {
    // Moved out and cleared before the call, so that a callback which starts another pick can
    // store a new m_fun without having it wiped afterwards. The explicit nullptr is needed because
    // a moved-from std::function is left in an unspecified state.
    StringFun callback = std::move(m_fun);
    m_fun = nullptr;
    callback(picked);
  }
  engine::Debug::LogError("图片路径：" + picked.value_or("") + "  " + scaled.value_or(""));
}

void SelectImage2::SaveTexture(const engine::Texture2D* texture, const std::string& path) {
  if (!TextureTool::IsGiven(texture, "SelectImage2::SaveTexture")) return;
  const std::string png = texture->EncodeToPNG();
  FileTool::WriteFile(base::Bytes(png.begin(), png.end()), path);
}

std::shared_ptr<engine::Texture2D> SelectImage2::GetTexture(const std::string& path, int32_t width,
                                                            int32_t height) {
  if (!TextureTool::IsAllowedSize(width, height, "SelectImage2::GetTexture")) return nullptr;
  if (!std::filesystem::is_regular_file(path)) {
    engine::Debug::LogError("文件不存在1！：" + path);
    return nullptr;
  }
  std::optional<base::Bytes> bytes = FileTool::ReadFile(path);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  if (!texture->LoadImage(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
    engine::Debug::LogError("SelectImage2::GetTexture: " + path + " is not a PNG or JPG image");
  }
  return texture;
}

}  // namespace Vesk
