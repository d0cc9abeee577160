#pragma once

#include <gtest/gtest.h>

#include "engine/core/math/matrix4x4.h"

namespace engine_testing {

// Expects each element of the matrix within the tolerance of the expected one.
inline void ExpectNearMatrix(const engine::Matrix4x4& actual, const engine::Matrix4x4& expected,
                             float tolerance = 1e-4f) {
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(actual.values[i], expected.values[i], tolerance) << "element " << i;
}

}  // namespace engine_testing
