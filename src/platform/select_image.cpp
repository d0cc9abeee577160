#include "platform/select_image.h"

#include <filesystem>
#include <string_view>

#include "client/file_tool.h"
#include "engine/core/console.h"
#include "engine/core/screen.h"
#include "platform/image_picker.h"
#include "platform/texture_tool.h"
#include "platform/window_dll.h"
#include "widgets/ui_texture.h"

namespace Vesk {

namespace {

constexpr float kCutLimit = 0.24f;
constexpr const char* kNoPicture = "图片数据为空！";

void DescribeSelectImage(engine::TypeBuilder<SelectImage>& type) {
  type.Field("cameraName", &SelectImage::cameraName);
}

// The picture in the file, scaled to the head size; none, with an error, when it cannot be had.
std::shared_ptr<engine::Texture2D> ReadHeadPicture(const std::string& path) {
  std::optional<base::Bytes> bytes = FileTool::ReadFile(path);
  if (!bytes || !TextureTool::IsAllowedSize(SelectImage::cut_X, SelectImage::cut_Y, "SelectImage"))
    return nullptr;
  engine::Texture2D decoded(SelectImage::cut_X, SelectImage::cut_Y);
  if (!decoded.LoadImage(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
    engine::Debug::LogError("SelectImage: the picture " + path + " is not a PNG or JPG image");
    return nullptr;
  }
  return TextureTool::ScaleTexture(decoded, SelectImage::cut_X, SelectImage::cut_Y);
}

}  // namespace

void SelectImage::Open(OpenCallBack_fun callback) {
  img_tex.reset();
  m_callbackfun = std::move(callback);
  Halcyra::ImagePicker::PickFromPhoto(img_size, 1, &OpenEnd);
}

void SelectImage::StartOpenCamera(OpenCallBack_fun callback) {
  img_tex.reset();
  m_callbackfun = std::move(callback);
  Halcyra::ImagePicker::PickFromCamera(img_size, 1, &OpenEnd);
}

void SelectImage::OpenEnd(const Halcyra::OptionalText& picked, const Halcyra::OptionalText&) {
  if (picked && !picked->empty()) LoadPicture(*picked);
}

void SelectImage::LoadPicture(const std::string& path) {
  img_tex = ReadHeadPicture(path);
  if (m_callbackfun) {
    OpenCallBack_fun callback = std::move(m_callbackfun);
    m_callbackfun = nullptr;
    callback();
  }
  cur_path = path;
}

bool SelectImage::SetTextureByPath(const std::string& path, widgets::UITexture* texture) {
  if (!texture) {
    engine::Debug::LogError("SelectImage::SetTextureByPath: there is no texture widget");
    return false;
  }
  if (path != cur_path || !img_tex) {
    if (!std::filesystem::is_regular_file(path)) return false;
    LoadPicture(path);
    if (!img_tex) return false;
    img_tex = CutTexture(*img_tex);
  }
  texture->set_mainTexture(img_tex);
  return true;
}

void SelectImage::SetTexture(widgets::UITexture* texture) {
  if (!img_tex) {
    engine::Debug::LogError(kNoPicture);
    return;
  }
  if (texture) texture->set_mainTexture(img_tex);
}

void SelectImage::CutTexture() {
  if (!img_tex) {
    engine::Debug::LogError(kNoPicture);
    return;
  }
  img_tex = CutTexture(*img_tex);
}

std::shared_ptr<engine::Texture2D> SelectImage::CutTexture(const engine::Texture2D& texture) {
  return TextureTool::CutWithinSquaredDistance(texture, kCutLimit);
}

std::shared_ptr<engine::Texture2D> SelectImage::ScaleTexture(const engine::Texture2D& texture, int width,
                                                             int height) {
  return TextureTool::ScaleTexture(texture, width, height);
}

void SelectImage::SaveFile(const Halcyra::OptionalText& path) {
  if (!img_tex) {
    engine::Debug::LogError("没有图片数据！");
    return;
  }
  if (!path || path->empty()) {
    engine::Debug::LogError("路径不能为空！");
    return;
  }
  const std::string png = img_tex->EncodeToPNG();
  FileTool::WriteFile(base::Bytes(png.begin(), png.end()), *path);
}

void SelectImage::AndroidSaveHeadImageOver(const std::string& path) {
  engine::Debug::LogError("开始加载图片");
  LoadPicture(path);
}

void SelectImage::OpenWindows() {
  OpenFileName dialog = OpenFileName::ForPicture();
  if (!WindowDll::GetOpenFileName(dialog)) return;
  engine::Debug::LogError("打开文件路径名字: " + dialog.file);
  LoadPicture(dialog.file);
}

engine::Coroutine SelectImage::CameraPreview() {
  co_yield engine::WebCamTexture::RequestPermission();
  if (!engine::WebCamTexture::HasPermission()) co_return;
  std::vector<engine::WebCamDevice> cameras = engine::WebCamTexture::devices();
  if (cameras.empty()) {
    engine::Debug::LogError("没有摄像头！");
    co_return;
  }
  cameraName = cameras.front().name;
  cameraTexture = std::make_shared<engine::WebCamTexture>(cameraName, engine::Screen::width() / 2,
                                                          engine::Screen::height() / 2, 15);
  cameraTexture->Play();
}

ENGINE_DEFINE_TYPE(SelectImage, "Vesk.SelectImage", &DescribeSelectImage)

}  // namespace Vesk
