#include "engine/assets/render_texture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/texture2d.h"
#include "engine/core/console.h"
#include "engine/core/ref.h"
#include "engine/core/system_info.h"

namespace engine {

ENGINE_DEFINE_TYPE(RenderTexture, "RenderTexture")

namespace {

struct Temporary {
  std::shared_ptr<RenderTexture> texture;
  bool taken = false;
};

struct Pool {
  std::vector<Temporary> temporaries;
  Ref<RenderTexture> active;
  int made = 0;
};

Pool& State() {
  // Never destroyed: the textures may be freed after other statics at exit.
  static auto* pool = new Pool;
  return *pool;
}

// The source's pixel at (x, y), or nothing when the engine keeps no pixels for that kind.
std::optional<Color32> SourcePixel(const Texture& source, int x, int y) {
  if (const auto* texture2d = dynamic_cast<const Texture2D*>(&source)) {
    if (!texture2d->isReadable()) return std::nullopt;
    return Color32(texture2d->GetPixel(x, y));
  }
  if (const auto* render = dynamic_cast<const RenderTexture*>(&source)) return render->GetPixel(x, y);
  return std::nullopt;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("RenderTexture size must be positive, got " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
  set_wrapMode(TextureWrapMode::Clamp);
}

void RenderTexture::set_antiAliasing(int samples) {
  if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
    Debug::LogError("RenderTexture.antiAliasing must be 1, 2, 4 or 8, not " + std::to_string(samples), this);
    return;
  }
  antiAliasing_ = samples;
}

bool RenderTexture::Create() {
  if (!created_) {
    created_ = true;
    fill_ = Color32(0, 0, 0, 0);
    pixels_.clear();
  }
  return true;
}

void RenderTexture::Release() {
  created_ = false;
  fill_.reset();
  pixels_.clear();
  pixels_.shrink_to_fit();
}

void RenderTexture::EnsureBuffer() const {
  if (!created_) const_cast<RenderTexture*>(this)->Create();
}

Color32 RenderTexture::GetPixel(int x, int y) const {
  EnsureBuffer();
  if (fill_) return *fill_;
  x = std::clamp(x, 0, width() - 1);
  y = std::clamp(y, 0, height() - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                 static_cast<std::size_t>(x)];
}

void RenderTexture::Clear(Color color) {
  EnsureBuffer();
  fill_ = Color32(color);
  pixels_.clear();
}

void RenderTexture::CopyResized(const Texture& source) {
  if (!SourcePixel(source, 0, 0)) return;
  EnsureBuffer();
  std::vector<Color32> copied(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()));
  for (int y = 0; y < height(); ++y) {
    const int sourceY = static_cast<int>(static_cast<long long>(y) * source.height() / height());
    for (int x = 0; x < width(); ++x) {
      const int sourceX = static_cast<int>(static_cast<long long>(x) * source.width() / width());
      copied[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] =
          *SourcePixel(source, sourceX, sourceY);
    }
  }
  fill_.reset();
  pixels_ = std::move(copied);
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::Depth:
    case RenderTextureFormat::Shadowmap:
      return SystemInfo::supportsDepthRenderTextures();
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::RGHalf:
    case RenderTextureFormat::RHalf:
    case RenderTextureFormat::DefaultHDR:
      return SystemInfo::supportsHalfFloatRenderTextures();
    default:
      return true;
  }
}

RenderTexture* RenderTexture::active() { return State().active.get(); }

void RenderTexture::set_active(RenderTexture* texture) { State().active = Ref<RenderTexture>(texture); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           RenderTextureFormat format, int antiAliasing) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("RenderTexture.GetTemporary needs a positive size, got " + std::to_string(width) + "x" +
                    std::to_string(height));
    return nullptr;
  }
  const Descriptor wanted{width, height, depthBuffer, format, antiAliasing};
  Pool& pool = State();
  for (Temporary& temporary : pool.temporaries) {
    if (!temporary.taken && !temporary.texture->destroyed() && temporary.texture->descriptor() == wanted) {
      temporary.taken = true;
      return temporary.texture;
    }
  }
  auto texture = std::make_shared<RenderTexture>(width, height, depthBuffer, format);
  texture->set_antiAliasing(antiAliasing);
  texture->set_name("TempBuffer " + std::to_string(++pool.made));
  pool.temporaries.push_back({texture, true});
  return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (!texture) return;
  for (Temporary& temporary : State().temporaries) {
    if (temporary.texture.get() != texture) continue;
    if (!temporary.taken)
      Debug::LogError("RenderTexture.ReleaseTemporary: " + texture->name() + " was released twice");
    temporary.taken = false;
    return;
  }
  Debug::LogError("RenderTexture.ReleaseTemporary: " + texture->name() + " is not a temporary render texture",
                  texture);
}

int RenderTexture::temporaryCount() {
  const auto& temporaries = State().temporaries;
  return static_cast<int>(std::count_if(temporaries.begin(), temporaries.end(),
                                        [](const Temporary& temporary) { return temporary.taken; }));
}

void RenderTexture::ResetTemporaries() {
  Pool& pool = State();
  pool.temporaries.clear();
  pool.active.reset();
}

}  // namespace engine
