/*
 * Checks the small geometric and colour types on values easy to work out by hand, with attention
 * to which edges count as inside and how results are rounded.
 */
#include <gtest/gtest.h>

#include "engine/core/math/bounds.h"
#include "engine/core/math/color.h"
#include "engine/core/math/plane.h"
#include "engine/core/math/rect.h"

namespace {

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Rect, ContainsTheMinimumEdgesOnly) {
  // The rectangle covers 0 <= x < 10 and 0 <= y < 5, so a point on an edge shared by two
  // neighbours belongs to one of them only.
  Rect r{0.0f, 0.0f, 10.0f, 5.0f};
  EXPECT_TRUE(r.Contains({0.0f, 0.0f}));
  EXPECT_FALSE(r.Contains({10.0f, 2.0f}));
  EXPECT_FALSE(r.Contains({2.0f, 5.0f}));
  EXPECT_EQ(r.center(), (Vector2{5.0f, 2.5f}));
  EXPECT_TRUE(r.Overlaps(Rect::MinMaxRect(9.0f, 4.0f, 12.0f, 8.0f)));
  EXPECT_FALSE(r.Overlaps(Rect{10.0f, 0.0f, 1.0f, 1.0f})) << "touching edges do not overlap";
}

TEST(Bounds, GrowsToTakeInPointsAndBoxes) {
  // The second argument is the full size, so the box starts as -1..1 on each axis; taking in x = 3
  // stretches that axis to -1..3 and moves the center to 1.
  Bounds b{Vector3::zero, Vector3{2.0f, 2.0f, 2.0f}};
  b.Encapsulate(Vector3{3.0f, 0.0f, 0.0f});
  EXPECT_EQ(b.min(), (Vector3{-1.0f, -1.0f, -1.0f}));
  EXPECT_EQ(b.max(), (Vector3{3.0f, 1.0f, 1.0f}));
  EXPECT_EQ(b.center, (Vector3{1.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(b.Contains({3.0f, 1.0f, 1.0f}));
  EXPECT_FALSE(b.Contains({3.1f, 0.0f, 0.0f}));
  // This box spans 3..5 in x and only touches b at 3; unlike Rect, Bounds counts touching as
  // meeting.
  EXPECT_TRUE(b.Intersects(Bounds{{4.0f, 0.0f, 0.0f}, Vector3{2.0f, 2.0f, 2.0f}}));
  EXPECT_FLOAT_EQ(b.SqrDistance({5.0f, 0.0f, 0.0f}), 4.0f);
  // Expand adds to the whole size, half on each side: 4, 2, 2 becomes 6, 4, 4.
  b.Expand(2.0f);
  EXPECT_EQ(b.size(), (Vector3{6.0f, 4.0f, 4.0f}));
}

TEST(Plane, SidesDistancesAndRaycasts) {
  Plane ground{Vector3::up, Vector3{0.0f, 2.0f, 0.0f}};
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5.0f, 5.0f, 5.0f}), 3.0f);
  EXPECT_TRUE(ground.GetSide({0.0f, 3.0f, 0.0f}));
  EXPECT_FALSE(ground.SameSide({0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(ground.ClosestPointOnPlane({1.0f, 7.0f, 1.0f}), (Vector3{1.0f, 2.0f, 1.0f}));
  float enter = -1.0f;
  EXPECT_TRUE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::down}, enter));
  EXPECT_FLOAT_EQ(enter, 8.0f);
  // A miss still writes enter: the negative distance when the plane lies behind the ray, and 0
  // when the ray runs parallel to it.
  EXPECT_FALSE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::up}, enter));
  EXPECT_FLOAT_EQ(enter, -8.0f);
  EXPECT_FALSE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::right}, enter));
  EXPECT_EQ(enter, 0.0f);
  // The normal follows the cross product of the two edges from the first point, here forward x
  // right = up; swapping the last two points would flip it.
  Plane through{Vector3::zero, Vector3::forward, Vector3::right};
  EXPECT_EQ(through.normal, Vector3::up);
}

TEST(Color, ConvertsToBytesWithClampingAndRounding) {
  // 0.5 * 255 = 127.5 rounds to 128, while Color32::Lerp below cuts its 127.5 alpha down to 127.
  Color32 bytes = Color{0.5f, 1.5f, -0.2f, 1.0f};
  EXPECT_EQ(bytes, (Color32{128, 255, 0, 255}));
  Color back = Color32{255, 0, 51, 255};
  EXPECT_EQ(back, (Color{1.0f, 0.0f, 0.2f, 1.0f}));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), (Color32{100, 50, 25, 127}));
}

}  // namespace
