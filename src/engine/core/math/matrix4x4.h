#pragma once

#include <array>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), stored column by column. Projection matrices follow
// the usual clip-space convention: the camera looks down -z and depth maps to -1..1.
struct Matrix4x4 {
  std::array<float, 16> values{};  // column-major: values[column * 4 + row]

  static const Matrix4x4 zero;
  static const Matrix4x4 identity;

  constexpr float operator()(int row, int column) const { return values[column * 4 + row]; }
  constexpr float& operator()(int row, int column) { return values[column * 4 + row]; }

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  float determinant() const;
  // The inverse, or the zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const;
  // The translation in the last column.
  Vector3 GetPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }

  // Transforms a point with the full matrix, dividing by the resulting w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Transforms a point with the affine part only (no projection), which is faster and exact for TRS.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Transforms a direction: rotation and scale, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  static Matrix4x4 Translate(Vector3 translation);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Translation * Rotation * Scale: scales, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  // A perspective projection; fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float z_near, float z_far);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float z_near, float z_far);
  static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
  static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
