/*
 * Reads a camera's target texture back into a temporary texture, encodes that as PNG and writes
 * the bytes to a file.
 */
#include "render/camera_extensions.h"

#include <exception>
#include <memory>

#include "base/atomic_file.h"
#include "engine/assets/texture2d.h"
#include "engine/core/console.h"

namespace Halcyra {

namespace {

// The target's pixels in a hidden, unsaved texture of its size.
std::shared_ptr<engine::Texture2D> ReadTarget(engine::RenderTexture& target) {
  // ReadPixels reads from the active render texture, so the target has to be made active first.
  engine::RenderTexture::set_active(&target);
  auto pixels = std::make_shared<engine::Texture2D>(target.width(), target.height(),
                                                    engine::TextureFormat::ARGB32, false);
  pixels->set_hideFlags(engine::HideFlags::HideAndDontSave);
  pixels->ReadPixels(
      engine::Rect(0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())), 0, 0);
  pixels->Apply();
  engine::RenderTexture::set_active(nullptr);
  return pixels;
}

}  // namespace

bool CameraExtensions::SaveRenderTextureAsPNG(const engine::Camera& camera, const std::string& fileName) {
  engine::RenderTexture* target = camera.targetTexture().get();
  if (!target) return false;
  std::shared_ptr<engine::Texture2D> pixels = ReadTarget(*target);
  const std::string png = pixels->EncodeToPNG();
  // Destroying the texture before the write covers the failure path as well.
  engine::Object::DestroyImmediate(pixels.get());
  // Only the write is inside the try, so an exception thrown while reading or encoding still
  // reaches the caller.
  try {
    base::WriteFileAtomically(fileName, png);
  } catch (const std::exception& failure) {
    engine::Debug::LogError(std::string("CameraExtensions::SaveRenderTextureAsPNG error!") + failure.what());
    return false;
  }
  return true;
}

}  // namespace Halcyra
