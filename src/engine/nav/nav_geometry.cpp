/*
 * Answers closest-point, height and containment questions for single segments and triangles. The
 * two closest-point functions work in all three dimensions; the others decide by x and z and use y
 * only to work out a height.
 */
#include "engine/nav/nav_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::nav_geometry {

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float length2 = ab.sqrMagnitude();
  // Both ends coincide, and the division below would be by zero.
  if (length2 == 0.0f) return a;
  float t = std::clamp(Vector3::Dot(point - a, ab) / length2, 0.0f, 1.0f);
  return a + ab * t;
}

// The closest point by regions of the triangle (vertices, edges, face).
Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
  Vector3 ab = b - a, ac = c - a, ap = point - a;
  float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  Vector3 bp = point - b;
  float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  // With vc not positive the point lies beyond ab, and d1 / (d1 - d3) is how far along ab it
  // projects. For a = (0,0,0), b = (4,0,0), c = (0,0,4) and the point (1,0,-1), d1 = 4 and d3 =
  // -12, so the result is a quarter of the way to b.
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = point - c;
  float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  float denominator = 1.0f / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

float HeightAt(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
  float area = Area2(a, b, c);
  // Seen from above the triangle has no area, so there are no weights to divide out.
  if (area == 0.0f) return a.y;
  float wa = Area2(b, c, point) / area;
  float wb = Area2(c, a, point) / area;
  return a.y * wa + b.y * wb + c.y * (1.0f - wa - wb);
}

bool ContainsXZ(Vector3 point, Vector3 a, Vector3 b, Vector3 c, float tolerance) {
  auto inside = [&](Vector3 from, Vector3 to) {
    float length = std::sqrt(SqrDistanceXZ(from, to));
    // Area2 is the edge length times the distance to its left, so the tolerance is scaled by the
    // length too: 0.001 on an edge 10 long allows down to -0.01.
    return Area2(from, to, point) >= -tolerance * length;
  };
  return inside(a, b) && inside(b, c) && inside(c, a);
}

Vector3 InwardNormal(Vector3 a, Vector3 b) {
  Vector3 along = Flat(b - a);
  return Vector3(-along.z, 0.0f, along.x).normalized();
}

Vector3 PointOnEdge(Vector3 point, Vector3 a, Vector3 b) {
  Vector3 along = Flat(b - a);
  float length2 = along.sqrMagnitude();
  float t = length2 == 0.0f ? 0.0f : std::clamp(Vector3::Dot(Flat(point - a), along) / length2, 0.0f, 1.0f);
  Vector3 on = a + (b - a) * t;
  // Only the height comes from the edge; x and z are the caller's, so the point should already lie
  // on the edge seen from above.
  return {point.x, on.y, point.z};
}

}  // namespace engine::nav_geometry
