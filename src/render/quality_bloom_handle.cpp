/*
 * Carries a profile's bloom values over to the bloom component of whichever camera is the main one
 * at the time of the call. Nothing is cached, so a later main camera gets the values only with the
 * next call.
 */
#include "render/quality_bloom_handle.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "render/post_effect_bloom.h"
#include "render/quality_assets.h"

namespace Vitrel {

void QualityBloomHandle::ActivitySetting(const QualityBloom& config) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  auto* bloom = camera->GetComponent<PostEffectBloom>();
  if (!bloom) bloom = camera->gameObject()->AddComponent<PostEffectBloom>();
  bloom->downSampleQuality = config.downSampleQuality;
  bloom->downSampleMultiple = config.downSampleMultiple;
  bloom->threshhold = config.threshhold;
  bloom->intensity = config.intensity;
  bloom->blurQuality = config.blurQuality;
  bloom->blurSpread = config.blurSpread;
  bloom->blurIterations = config.blurIterations;
  // Needed on a component found as well, since an earlier Disable leaves it in place but switched
  // off.
  bloom->set_enabled(true);
}

void QualityBloomHandle::Disable() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (auto* bloom = camera->GetComponent<PostEffectBloom>()) bloom->set_enabled(false);
}

}  // namespace Vitrel
