#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/render_texture.h"
#include "engine/assets/texture2d.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace Vesk {

// Renders its camera once into a texture for Lua, and blurs images on the CPU. The first capture
// makes the texture at the camera's pixel size divided by `downsample` and keeps it: later captures
// render into the same texture, whatever the screen size has become since.
class CameraRTCapture : public engine::Behaviour {
  ENGINE_OBJECT(CameraRTCapture, engine::Behaviour)

 public:
  // Renders the camera into the captured texture; none without a camera on the object.
  std::shared_ptr<engine::RenderTexture> Capture();

  // Applies the downsampling BlurImage `iterations` times (downsample the first time, 1 after) and
  // gives the last result, or the image itself for no iterations. None, with an error, for a
  // downsample below 1 or an image smaller than it.
  std::shared_ptr<engine::Texture2D> FastBlur(std::shared_ptr<engine::Texture2D> image, int radius,
                                              int iterations, int downsample);
  // A texture of (width / downsample) × (height / downsample) holding every downsample-th pixel;
  // blurSize is not used. None, with an error, as FastBlur.
  std::shared_ptr<engine::Texture2D> BlurImage(const engine::Texture2D& image, int blurSize, int downsample);
  // The same reduced texture, each run of blurSize pixels along rows (horizontal) or columns given the
  // average colour, opaque, of the samples around the run's start; see the .cpp for the exact window.
  std::shared_ptr<engine::Texture2D> BlurImage(const engine::Texture2D& image, int blurSize, int downsample,
                                               bool horizontal);

  // The blur's accumulator.
  void ResetPixel();
  void AddPixel(engine::Color color);
  // Divides the sums by the count; with no samples they stay 0.
  void CalcPixel();

  const std::shared_ptr<engine::RenderTexture>& Captured() const { return captured; }

  // Saved fields; Capture reads only downsample, and below 1 it counts as 1.
  bool blur = false;
  std::int32_t blurSize = 0;
  std::int32_t iterations = 0;
  std::int32_t downsample = 1;

  float avgR = 0.0f;
  float avgG = 0.0f;
  float avgB = 0.0f;
  float blurPixelCount = 0.0f;

 protected:
  void Awake() override;

 private:
  bool AcceptsDownsample(int downsample, const char* operation);
  std::shared_ptr<engine::Texture2D> Reduced(const engine::Texture2D& image, int downsample,
                                             const char* operation);

  engine::Ref<engine::Camera> cam;
  std::shared_ptr<engine::RenderTexture> captured;
};

}  // namespace Vesk
