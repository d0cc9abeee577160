/*
 * Renders a camera into a texture made on first use, and thins or averages images pixel by pixel
 * on the CPU. Both BlurImage forms get their output from Reduced, which answers a bad divisor or a
 * too small image with null, and they pass that null on. The directional blur gathers its samples
 * in the component's avg fields through ResetPixel, AddPixel and CalcPixel, so its passes share
 * that state and must not overlap on one component.
 */
#include "render/camera_rt_capture.h"

#include <algorithm>
#include <string>

#include "engine/core/console.h"
#include "engine/core/game_object.h"

namespace Vesk {

namespace {

void DescribeCameraRTCapture(engine::TypeBuilder<CameraRTCapture>& type) {
  type.Field("blur", &CameraRTCapture::blur)
      .Field("blurSize", &CameraRTCapture::blurSize)
      .Field("iterations", &CameraRTCapture::iterations)
      .Field("downsample", &CameraRTCapture::downsample);
}

}  // namespace

ENGINE_DEFINE_TYPE(CameraRTCapture, "Vesk.CameraRTCapture", &DescribeCameraRTCapture)

void CameraRTCapture::Awake() { cam = engine::Ref<engine::Camera>(GetComponent<engine::Camera>()); }

std::shared_ptr<engine::RenderTexture> CameraRTCapture::Capture() {
  engine::Camera* camera = cam.get();
  if (!camera) return nullptr;
  if (!captured) {
    const int divisor = std::max(1, static_cast<int>(downsample));
    // Integer division sets the size: 1920 pixels with downsample 4 give 480. The lower bound of 1
    // prevents a zero-sized texture when the divisor exceeds the camera's size.
    captured = std::make_shared<engine::RenderTexture>(std::max(1, camera->pixelWidth() / divisor),
                                                       std::max(1, camera->pixelHeight() / divisor), 0,
                                                       engine::RenderTextureFormat::ARGB32);
  }
  camera->set_targetTexture(captured);
  camera->Render();
  camera->set_targetTexture(nullptr);
  return captured;
}

bool CameraRTCapture::AcceptsDownsample(int divisor, const char* operation) {
  if (divisor >= 1) return true;
  engine::Debug::LogError(std::string("CameraRTCapture::") + operation +
                              " error!downsample must be 1 or more, not " + std::to_string(divisor),
                          this);
  return false;
}

std::shared_ptr<engine::Texture2D> CameraRTCapture::Reduced(const engine::Texture2D& image, int divisor,
                                                            const char* operation) {
  if (!AcceptsDownsample(divisor, operation)) return nullptr;
  // The division drops the remainder, so 101 by 50 with divisor 4 becomes 25 by 12.
  const int width = image.width() / divisor;
  const int height = image.height() / divisor;
  if (width < 1 || height < 1) {
    engine::Debug::LogError(std::string("CameraRTCapture::") + operation +
                                " error!the image is smaller than downsample " + std::to_string(divisor),
                            this);
    return nullptr;
  }
  return std::make_shared<engine::Texture2D>(width, height);
}

std::shared_ptr<engine::Texture2D> CameraRTCapture::FastBlur(std::shared_ptr<engine::Texture2D> image,
                                                             int radius, int iterationCount, int divisor) {
  // Checked here as well as in Reduced, so that a bad divisor is refused even when no pass would
  // run.
  if (!AcceptsDownsample(divisor, "FastBlur")) return nullptr;
  // Only the first pass shrinks the image: with divisor 2 and three passes, a side of 64 becomes
  // 32 and stays 32. A null image ends the loop and is returned.
  for (int i = 0; i < iterationCount && image; ++i) image = BlurImage(*image, radius, i == 0 ? divisor : 1);
  return image;
}

std::shared_ptr<engine::Texture2D> CameraRTCapture::BlurImage(const engine::Texture2D& image,
                                                              int /*blurSize*/, int divisor) {
  std::shared_ptr<engine::Texture2D> reduced = Reduced(image, divisor, "BlurImage");
  if (!reduced) return nullptr;
  for (int y = 0; y < reduced->height(); ++y) {
    // The truncated size keeps the scaled index inside the source: with width 101 and divisor 4
    // the last x is 24, which reads column 96.
    for (int x = 0; x < reduced->width(); ++x)
      reduced->SetPixel(x, y, image.GetPixel(x * divisor, y * divisor));
  }
  reduced->Apply();
  return reduced;
}

// For each position the window runs forward from it (below position + blurSize) and back from it
// (above position - blurSize, never to index 0), so the position itself counts twice except at
// index 0; the average is written over the blurSize positions from it on, later positions
// overwriting earlier ones.
std::shared_ptr<engine::Texture2D> CameraRTCapture::BlurImage(const engine::Texture2D& image, int size,
                                                              int divisor, bool horizontal) {
  std::shared_ptr<engine::Texture2D> reduced = Reduced(image, divisor, "BlurImage");
  if (!reduced) return nullptr;
  // One pair of loops serves both directions: `along` follows the blur, `across` counts the lines,
  // and sample turns the pair back into source coordinates.
  const int along = horizontal ? reduced->width() : reduced->height();
  const int across = horizontal ? reduced->height() : reduced->width();
  auto sample = [&](int at, int line) {
    return horizontal ? image.GetPixel(at * divisor, line * divisor)
                      : image.GetPixel(line * divisor, at * divisor);
  };
  for (int line = 0; line < across; ++line) {
    for (int at = 0; at < along; ++at) {
      // With size 3, at 4 and a long enough line, the forward loop adds 4, 5, 6 and the backward
      // loop 4, 3, 2, giving six samples.
      ResetPixel();
      for (int i = at; i < at + size && i < along; ++i) AddPixel(sample(i, line));
      for (int i = at; i > at - size && i > 0; --i) AddPixel(sample(i, line));
      CalcPixel();
      const engine::Color average(avgR, avgG, avgB, 1.0f);
      // Position i is last written when at equals i, so it ends with the average of its own
      // window. Samples come from the source image, so these writes do not feed into later
      // averages.
      for (int i = at; i < at + size && i < along; ++i) {
        horizontal ? reduced->SetPixel(i, line, average) : reduced->SetPixel(line, i, average);
      }
    }
  }
  reduced->Apply();
  return reduced;
}

void CameraRTCapture::ResetPixel() {
  avgR = 0.0f;
  avgG = 0.0f;
  avgB = 0.0f;
  blurPixelCount = 0.0f;
}

void CameraRTCapture::AddPixel(engine::Color color) {
  avgR += color.r;
  avgG += color.g;
  avgB += color.b;
  blurPixelCount += 1.0f;
}

void CameraRTCapture::CalcPixel() {
  // A size of 0 or less adds no samples, and dividing 0 by 0 would turn the averages into NaN.
  if (blurPixelCount == 0.0f) return;
  avgR /= blurPixelCount;
  avgG /= blurPixelCount;
  avgB /= blurPixelCount;
}

}  // namespace Vesk
