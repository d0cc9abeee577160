/*
 * Ties the three sub-setting classes of a render-quality profile to the engine's type system. Each
 * describe function pairs field names with class members, and the type definitions at the end hand
 * those functions over together with the registered class names.
 */
#include "render/quality_assets.h"

namespace Vitrel {

namespace {

// The dirty flag is not described here, so it stays out of the described fields and starts as true
// in a new object.
void DescribeQualityScene(engine::TypeBuilder<QualityScene>& type) {
  type.Field("enableReflectionCubemap", &QualityScene::enableReflectionCubemap)
      .Field("reflectionCubemap", &QualityScene::reflectionCubemap)
      .Field("enableTopLight", &QualityScene::enableTopLight)
      .Field("topLightRange", &QualityScene::topLightRange)
      .Field("topLightIntensity", &QualityScene::topLightIntensity)
      .Field("topLightPower", &QualityScene::topLightPower);
}

void DescribeQualityCharacter(engine::TypeBuilder<QualityCharacter>& type) {
  type.Field("enableReflectionCubemap", &QualityCharacter::enableReflectionCubemap)
      .Field("reflectionCubemap", &QualityCharacter::reflectionCubemap);
}

// Each name is a string apart from its member, so renaming a member leaves the described name as
// it was.
void DescribeQualityBloom(engine::TypeBuilder<QualityBloom>& type) {
  type.Field("downSampleQuality", &QualityBloom::downSampleQuality)
      .Field("downSampleMultiple", &QualityBloom::downSampleMultiple)
      .Field("threshhold", &QualityBloom::threshhold)
      .Field("intensity", &QualityBloom::intensity)
      .Field("blurQuality", &QualityBloom::blurQuality)
      .Field("blurSpread", &QualityBloom::blurSpread)
      .Field("blurIterations", &QualityBloom::blurIterations);
}

}  // namespace

// The describe functions are local to this source file, so they have to be declared above these
// definitions, which take their addresses.
ENGINE_DEFINE_TYPE(QualityScene, "Vitrel.QualityScene", &DescribeQualityScene)
ENGINE_DEFINE_TYPE(QualityCharacter, "Vitrel.QualityCharacter", &DescribeQualityCharacter)
ENGINE_DEFINE_TYPE(QualityBloom, "Vitrel.QualityBloom", &DescribeQualityBloom)

}  // namespace Vitrel
