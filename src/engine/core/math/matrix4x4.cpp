/*
 * Builds, combines, inverts and applies 4x4 matrices for column vectors. The factories fill
 * individual cells through operator()(row, column), while determinant, inverse and the comparisons
 * work directly on the column-major array. In a product a * b, b acts on the vector first, which
 * is why TRS amounts to Translate * Rotate * Scale. Points go through MultiplyPoint when the
 * matrix may project, and through MultiplyPoint3x4 when its last row is 0, 0, 0, 1.
 */
#include "engine/core/math/matrix4x4.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/mathf.h"

namespace engine {

namespace {

// Guards the row and column accessors, because operator() does no check of its own: m(4, 0) would
// quietly read values[4], which is cell (0, 1).
void CheckIndex(int index) {
  if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 row or column index out of range");
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index);
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index);
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  CheckIndex(index);
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  CheckIndex(index);
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
  return result;
}

// An exact comparison, so a product that should cancel out but carries a rounding error in one
// cell is not identity.
bool Matrix4x4::isIdentity() const { return values == identity.values; }

// Expands along pairs of columns. The a terms are the 2x2 determinants of columns 0 and 1, the b
// terms those of columns 2 and 3, and each a is multiplied by the b that uses the two other rows:
// a0 takes rows 0 and 1, b5 rows 2 and 3.
float Matrix4x4::determinant() const {
  const auto& m = values;
  float a0 = m[0] * m[5] - m[1] * m[4];
  float a1 = m[0] * m[6] - m[2] * m[4];
  float a2 = m[0] * m[7] - m[3] * m[4];
  float a3 = m[1] * m[6] - m[2] * m[5];
  float a4 = m[1] * m[7] - m[3] * m[5];
  float a5 = m[2] * m[7] - m[3] * m[6];
  float b0 = m[8] * m[13] - m[9] * m[12];
  float b1 = m[8] * m[14] - m[10] * m[12];
  float b2 = m[8] * m[15] - m[11] * m[12];
  float b3 = m[9] * m[14] - m[10] * m[13];
  float b4 = m[9] * m[15] - m[11] * m[13];
  float b5 = m[10] * m[15] - m[11] * m[14];
  return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactor expansion over 2x2 sub-determinants, in double for accuracy.
  double m[16];
  for (int i = 0; i < 16; ++i) m[i] = values[i];
  double a0 = m[0] * m[5] - m[1] * m[4];
  double a1 = m[0] * m[6] - m[2] * m[4];
  double a2 = m[0] * m[7] - m[3] * m[4];
  double a3 = m[1] * m[6] - m[2] * m[5];
  double a4 = m[1] * m[7] - m[3] * m[5];
  double a5 = m[2] * m[7] - m[3] * m[6];
  double b0 = m[8] * m[13] - m[9] * m[12];
  double b1 = m[8] * m[14] - m[10] * m[12];
  double b2 = m[8] * m[15] - m[11] * m[12];
  double b3 = m[9] * m[14] - m[10] * m[13];
  double b4 = m[9] * m[15] - m[11] * m[13];
  double b5 = m[10] * m[15] - m[11] * m[14];
  double det = a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0;
  // Only an exact zero, infinity or NaN counts as singular. A nearly singular matrix is still
  // inverted and can give very large values.
  if (det == 0.0 || !std::isfinite(det)) return zero;
  double r[16];
  // r collects the adjugate in the same column-major layout, one result row per group of four
  // lines. Rows 0 and 1 combine the b terms with the first two columns of m, rows 2 and 3 the a
  // terms with the last two.
  r[0] = m[5] * b5 - m[6] * b4 + m[7] * b3;
  r[4] = -m[4] * b5 + m[6] * b2 - m[7] * b1;
  r[8] = m[4] * b4 - m[5] * b2 + m[7] * b0;
  r[12] = -m[4] * b3 + m[5] * b1 - m[6] * b0;
  r[1] = -m[1] * b5 + m[2] * b4 - m[3] * b3;
  r[5] = m[0] * b5 - m[2] * b2 + m[3] * b1;
  r[9] = -m[0] * b4 + m[1] * b2 - m[3] * b0;
  r[13] = m[0] * b3 - m[1] * b1 + m[2] * b0;
  r[2] = m[13] * a5 - m[14] * a4 + m[15] * a3;
  r[6] = -m[12] * a5 + m[14] * a2 - m[15] * a1;
  r[10] = m[12] * a4 - m[13] * a2 + m[15] * a0;
  r[14] = -m[12] * a3 + m[13] * a1 - m[14] * a0;
  r[3] = -m[9] * a5 + m[10] * a4 - m[11] * a3;
  r[7] = m[8] * a5 - m[10] * a2 + m[11] * a1;
  r[11] = -m[8] * a4 + m[9] * a2 - m[11] * a0;
  r[15] = m[8] * a3 - m[9] * a1 + m[10] * a0;
  Matrix4x4 result;
  // Divides in double and narrows last, so rounding to float happens once per cell.
  for (int i = 0; i < 16; ++i) result.values[i] = static_cast<float>(r[i] / det);
  return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& m = *this;
  Vector3 result{m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
                 m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
                 m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
  float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
  // An affine matrix gives w = 1 and the division changes nothing. With Perspective w is -z, so a
  // point at z = -5 is divided by 5. A w of 0 has no finite image, and the undivided result is
  // returned.
  return w == 0.0f ? result : result / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
          m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
          m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// Leaves out column 3, so moving the object doesn't change a direction. The result keeps any scale
// and is not normalized.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 m = identity;
  m(0, 3) = t.x;
  m(1, 3) = t.y;
  m(2, 3) = t.z;
  return m;
}

// Expects a unit quaternion and doesn't normalize it; any other length distorts the matrix. For a
// quarter turn around z, z and w are both about 0.707, so zz = wz = 0.5, m(0, 0) = 0 and m(1, 0) =
// 1: the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 m = identity;
  m(0, 0) = 1.0f - 2.0f * (yy + zz);
  m(0, 1) = 2.0f * (xy - wz);
  m(0, 2) = 2.0f * (xz + wy);
  m(1, 0) = 2.0f * (xy + wz);
  m(1, 1) = 1.0f - 2.0f * (xx + zz);
  m(1, 2) = 2.0f * (yz - wx);
  m(2, 0) = 2.0f * (xz - wy);
  m(2, 1) = 2.0f * (yz + wx);
  m(2, 2) = 1.0f - 2.0f * (xx + yy);
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 m = identity;
  m(0, 0) = s.x;
  m(1, 1) = s.y;
  m(2, 2) = s.z;
  return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  Matrix4x4 m = Rotate(rotation);
  // Scaling the columns of the rotation equals Rotate * Scale without a full matrix product.
  // Scaling the rows instead would apply the scale after the rotation.
  for (int row = 0; row < 3; ++row) {
    m(row, 0) *= scale.x;
    m(row, 1) *= scale.y;
    m(row, 2) *= scale.z;
  }
  m(0, 3) = translation.x;
  m(1, 3) = translation.y;
  m(2, 3) = translation.z;
  return m;
}

// z_near and z_far must differ and aspect must not be 0, as both end up as divisors. With near 1
// and far 3, m(2, 2) = -2 and m(2, 3) = -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float z_near, float z_far) {
  float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  float depth = z_near - z_far;
  Matrix4x4 m;
  m(0, 0) = f / aspect;
  m(1, 1) = f;
  m(2, 2) = (z_far + z_near) / depth;
  m(2, 3) = 2.0f * z_far * z_near / depth;
  // Copies -z into w for the later divide. The matrix starts out all zero, so m(3, 3) stays 0 as
  // this needs.
  m(3, 2) = -1.0f;
  return m;
}

// Maps each range linearly to -1..1, so opposite bounds must differ. With left 0 and right 10, the
// scale is 0.2 and the offset -1, taking 0 to -1 and 10 to 1. The z scale is negative because
// visible points have negative z.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float z_near, float z_far) {
  Matrix4x4 m = identity;
  m(0, 0) = 2.0f / (right - left);
  m(1, 1) = 2.0f / (top - bottom);
  m(2, 2) = -2.0f / (z_far - z_near);
  m(0, 3) = -(right + left) / (right - left);
  m(1, 3) = -(top + bottom) / (top - bottom);
  m(2, 3) = -(z_far + z_near) / (z_far - z_near);
  return m;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
      result(row, column) = sum;
    }
  }
  return result;
}

// Keeps w undivided, unlike MultiplyPoint; a vector with w = 0 ignores the translation.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
          m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
          m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.values == b.values; }

}  // namespace engine
