/*
 * Checks matrix building, inversion, projection and element access against hand-worked points and
 * against matrices composed another way. Vectors are columns, so in a product the rightmost matrix
 * acts first and the translation sits in column 3. Computed matrices are mostly compared through
 * ExpectNearMatrix, which allows for float rounding in the chained products.
 */
#include "engine/core/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "matrix4x4_near.h"
#include "vector3_near.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using engine_testing::ExpectNear;
using engine_testing::ExpectNearMatrix;

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  Matrix4x4 m = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
  // Forward scales to (0, 0, 2), yaws to (2, 0, 0) and moves to (3, 2, 3). MultiplyVector below
  // leaves out the move and so stops at (2, 0, 0).
  ExpectNear(m.MultiplyPoint3x4(Vector3::forward), Vector3{3.0f, 2.0f, 3.0f});
  ExpectNear(m.MultiplyPoint(Vector3::forward), Vector3{3.0f, 2.0f, 3.0f});
  ExpectNear(m.MultiplyVector(Vector3::forward), Vector3{2.0f, 0.0f, 0.0f});
  ExpectNear(m.GetPosition(), Vector3{1.0f, 2.0f, 3.0f});
  Matrix4x4 composed = Matrix4x4::Translate({1.0f, 2.0f, 3.0f}) * Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f)) *
                       Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
  ExpectNearMatrix(m, composed);
}

TEST(Matrix4x4, InverseUndoesTheMatrix) {
  // Besides plain poses, the list holds a mirrored one (x scale -1) and a perspective matrix,
  // whose last row is not 0, 0, 0, 1; an inverse written only for affine matrices would fail on
  // it.
  const Matrix4x4 cases[] = {
      Matrix4x4::identity,
      Matrix4x4::TRS({5.0f, -3.0f, 8.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {1.0f, 2.0f, 0.5f}),
      Matrix4x4::TRS({0.0f, 100.0f, 0.0f}, Quaternion::Euler(-80.0f, 200.0f, 5.0f), {-1.0f, 1.0f, 3.0f}),
      Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f),
      Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 50.0f),
  };
  for (const Matrix4x4& m : cases) {
    ExpectNearMatrix(m * m.inverse(), Matrix4x4::identity);
    ExpectNearMatrix(m.inverse() * m, Matrix4x4::identity);
  }
  EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero) << "a singular matrix has no inverse";
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).determinant(), 24.0f);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
  // With a 90 degree vertical view, the near plane at 1 has half height tan(45) = 1 and, at aspect
  // 2, half width 2. The view looks down -z, and depth runs from -1 at the near plane to 1 at the
  // far one.
  Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
  ExpectNear(perspective.MultiplyPoint({0.0f, 0.0f, -1.0f}), Vector3{0.0f, 0.0f, -1.0f});
  ExpectNear(perspective.MultiplyPoint({0.0f, 0.0f, -10.0f}), Vector3{0.0f, 0.0f, 1.0f});
  ExpectNear(perspective.MultiplyPoint({2.0f, 1.0f, -1.0f}), Vector3{1.0f, 1.0f, -1.0f});
  Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 1.0f, 11.0f);
  ExpectNear(ortho.MultiplyPoint({4.0f, -3.0f, -1.0f}), Vector3{1.0f, -1.0f, -1.0f});
  ExpectNear(ortho.MultiplyPoint({0.0f, 0.0f, -11.0f}), Vector3{0.0f, 0.0f, 1.0f});
}

TEST(Matrix4x4, RowsColumnsAndTranspose) {
  Matrix4x4 m = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(m.GetColumn(3), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
  EXPECT_EQ(m.transpose().GetRow(3), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
  m.SetRow(0, {9.0f, 8.0f, 7.0f, 6.0f});
  EXPECT_EQ(m(0, 2), 7.0f);
  // Multiplying (0, 0, 0, 1) picks out column 3, whose top element is now the 6 from SetRow.
  EXPECT_EQ(m * Vector4(Vector3::zero, 1.0f), (Vector4{6.0f, 2.0f, 3.0f, 1.0f}));
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  EXPECT_THROW(m.GetColumn(4), std::out_of_range);
}

}  // namespace
