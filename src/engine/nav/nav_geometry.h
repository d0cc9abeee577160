#pragma once

#include "engine/core/math/vector3.h"

// Triangle geometry of the navigation mesh. "Seen from above" means in x and z only; the mesh's
// triangles run counter-clockwise seen from above, so their inside lies left of each edge.
namespace engine::nav_geometry {

// The z component of the cross product of two directions seen from above.
constexpr float Cross2(Vector3 a, Vector3 b) { return a.x * b.z - a.z * b.x; }

// Twice the signed area of (a, b, c) seen from above: positive when c lies left of a -> b.
constexpr float Area2(Vector3 a, Vector3 b, Vector3 c) { return Cross2(b - a, c - a); }

constexpr Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// The squared horizontal distance between two points.
constexpr float SqrDistanceXZ(Vector3 a, Vector3 b) { return Flat(a - b).sqrMagnitude(); }

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);

// The height of the triangle's plane at the point's x and z.
float HeightAt(Vector3 point, Vector3 a, Vector3 b, Vector3 c);

// Whether the point lies in the triangle seen from above, allowing `tolerance` world units outside.
bool ContainsXZ(Vector3 point, Vector3 a, Vector3 b, Vector3 c, float tolerance);

// The horizontal unit normal of the edge a -> b pointing to its triangle's inside.
Vector3 InwardNormal(Vector3 a, Vector3 b);

// The point of the edge a -> b at the place seen from above where point lies along it, with the
// edge's height there.
Vector3 PointOnEdge(Vector3 point, Vector3 a, Vector3 b);

}  // namespace engine::nav_geometry
