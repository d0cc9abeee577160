/*
 * Runs the bloom passes over a rendered frame. OnRenderImage calls CheckResources, which rechecks
 * support and keeps the material current, then extracts the bright parts into a smaller target,
 * blurs them between two temporaries and combines the result with the source in pass 0. The same
 * material serves each pass, so its parameters must be set before the blit that uses them.
 * OnDisable destroys the material, and the next successful CheckResources makes another.
 */
#include "render/post_effect_bloom.h"

#include <algorithm>

#include "client/shader_holder.h"
#include "engine/core/math/vector4.h"
#include "engine/render/graphics.h"

namespace Vitrel {

namespace {

void DescribePostEffectBloom(engine::TypeBuilder<PostEffectBloom>& type) {
  type.Field("downSampleQuality", &PostEffectBloom::downSampleQuality)
      .Field("downSampleMultiple", &PostEffectBloom::downSampleMultiple)
      .Field("threshhold", &PostEffectBloom::threshhold)
      .Field("intensity", &PostEffectBloom::intensity)
      .Field("blurQuality", &PostEffectBloom::blurQuality)
      .Field("blurSpread", &PostEffectBloom::blurSpread)
      .Field("blurIterations", &PostEffectBloom::blurIterations)
      .Field("shader", &PostEffectBloom::shader);
}

// A bilinear temporary of the frame's format.
std::shared_ptr<engine::RenderTexture> Temporary(int width, int height, engine::RenderTextureFormat format) {
  std::shared_ptr<engine::RenderTexture> texture =
      engine::RenderTexture::GetTemporary(width, height, 0, format);
  texture->set_filterMode(engine::FilterMode::Bilinear);
  return texture;
}

}  // namespace

ENGINE_DEFINE_TYPE(PostEffectBloom, "Vitrel.PostEffectBloom", &DescribePostEffectBloom)

void PostEffectBloom::Awake() {
  // A shader assigned in the saved field wins; the lookup by name only fills an empty one.
  if (!shader) shader = Vesk::ShaderHolder::Singleton().Find(kShaderName);
}

bool PostEffectBloom::CheckResources() {
  CheckSupport(false);
  // Passing the current material back in lets it be reused, so checking on each frame does not
  // create a material each time.
  material = CheckShaderAndCreateMaterial(shader, material);
  if (!isSupported) ReportAutoDisable();
  return isSupported;
}

int PostEffectBloom::geteDownSamplePass() const {
  switch (downSampleQuality) {
    case DownSampleQuality::Middle:
      return 2;
    case DownSampleQuality::High:
      return 3;
    default:
      return 1;
  }
}

// Each quality uses two consecutive passes, 4 and 5 or 6 and 7, because OnRenderImage also runs
// the pass after this one.
int PostEffectBloom::geteBlurPassStartIndex() const { return blurQuality == BlurQuality::High ? 6 : 4; }

void PostEffectBloom::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // A missing shader gives no material but leaves isSupported true, so the material is tested
  // separately. The plain blit still delivers the frame to the destination.
  if (!CheckResources() || !material || !source) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  source->set_filterMode(engine::FilterMode::Bilinear);
  // A multiple of 4 turns 1920×1080 into 480×270. The lower bound of 1 prevents division by zero
  // here, and below it keeps a tiny source from giving an empty target.
  const int divisor = std::max(1, static_cast<int>(downSampleMultiple));
  const int width = std::max(1, source->width() / divisor);
  const int height = std::max(1, source->height() / divisor);
  const engine::RenderTextureFormat format = source->format();

  std::shared_ptr<engine::RenderTexture> reduced = Temporary(width, height, format);
  material->SetVector(kParameter, engine::Vector4(threshhold, intensity, 0.0f, 0.0f));
  engine::Graphics::Blit(source, reduced.get(), material.get(), geteDownSamplePass());

  const int blurPass = geteBlurPassStartIndex();
  for (int i = 1; i <= blurIterations; ++i) {
    // The spread grows with each round: a blurSpread of 1.0 gives 1, 2, 3 over three iterations.
    // With blurIterations at 0 or less the loop is skipped and the unblurred bright parts are
    // combined.
    material->SetVector(kParameter,
                        engine::Vector4(threshhold, intensity, static_cast<float>(i) * blurSpread, 0.0f));
    std::shared_ptr<engine::RenderTexture> blurred = Temporary(width, height, format);
    engine::Graphics::Blit(reduced.get(), blurred.get(), material.get(), blurPass);
    // The blit above has finished with this target, so it is returned before the next is taken,
    // which keeps the count at two.
    engine::RenderTexture::ReleaseTemporary(reduced.get());
    reduced = Temporary(width, height, format);
    engine::Graphics::Blit(blurred.get(), reduced.get(), material.get(), blurPass + 1);
    engine::RenderTexture::ReleaseTemporary(blurred.get());
  }

  material->SetTexture(kBloom, reduced);
  engine::Graphics::Blit(source, destination, material.get(), 0);
  // Released only after the final blit, which has this target bound as kBloom.
  engine::RenderTexture::ReleaseTemporary(reduced.get());
}

void PostEffectBloom::OnDisable() {
  if (material) engine::Object::DestroyImmediate(material.get());
  material.reset();
}

}  // namespace Vitrel
