// Layer-mask helpers over the engine's layer names (the host setting "layers.N").
#include "render/layer_mask_extension.h"

#include <gtest/gtest.h>

#include "base/host_config.h"

namespace Vitrel {
namespace {

// Checks that a layer number wraps into the 32 bits of a mask, so 40 tests bit 8 and -1 bit 31,
// and that GetMask turns layers into names and back into bits.
TEST(LayerMaskExtensionTest, ContainsTakesTheLayerModThirtyTwo) {
  const std::pair<int32_t, bool> cases[] = {{8, true},  {9, false}, {40, true},
                                            {31, true}, {-1, true}, {0, false}};
  const int32_t mask = static_cast<int32_t>((1u << 8) | (1u << 31));
  for (const auto& [layer, contained] : cases)
    EXPECT_EQ(LayerMaskExtension::Contains(mask, layer), contained) << layer;
}

TEST(LayerMaskExtensionTest, GetMaskGoesThroughTheNamesOfTheLayers) {
  base::HostConfig::Current().Clear();
  EXPECT_EQ(LayerMaskExtension::GetMask({}), 0);
  EXPECT_EQ(LayerMaskExtension::GetMask({8, 9}), 0) << "layers without names add no bit";
  // Layers 0 and 5 have names without any setting and give 1 + 32; 99 adds nothing.
  EXPECT_EQ(LayerMaskExtension::GetMask({0, 5, 99}), 33);
  base::HostConfig::Current().Set("layers.8", "QualityScene");
  base::HostConfig::Current().Set("layers.9", "QualityScene");
  // Layer 9 becomes its name, which is found first at layer 8: 1 << 8 is 256.
  EXPECT_EQ(LayerMaskExtension::GetMask({9}), 256) << "a name stands for the first layer that has it";
  base::HostConfig::Current().Clear();
}

}  // namespace
}  // namespace Vitrel
