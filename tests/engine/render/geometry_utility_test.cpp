/*
 * Checks the test of an axis-aligned box against a set of planes whose normals point into the kept
 * volume. A table of boxes runs against the six faces of a cube from 0 to 10, and a last check
 * passes no planes.
 */
#include "engine/render/geometry_utility.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Bounds;
using engine::GeometryUtility;
using engine::Plane;
using engine::Vector3;

// The box 0 < x < 10, 0 < y < 10, 0 < z < 10 as six inward planes.
const std::array<Plane, 6> kCube = {Plane(Vector3(1, 0, 0), 0.0f), Plane(Vector3(-1, 0, 0), 10.0f),
                                    Plane(Vector3(0, 1, 0), 0.0f), Plane(Vector3(0, -1, 0), 10.0f),
                                    Plane(Vector3(0, 0, 1), 0.0f), Plane(Vector3(0, 0, -1), 10.0f)};

TEST(GeometryUtility, ABoxIsKeptUnlessWhollyBehindOnePlane) {
  struct Case {
    const char* what;
    Bounds box;
    bool kept;
  };
  // The second Bounds argument is the full size. Centre 11 with size 2 starts at x 10, exactly on
  // the face, and is kept; centre 11.01 starts at 10.01 and is dropped. The large box is kept
  // although all its corners are outside, since no single plane has the whole box behind it.
  const Case cases[] = {
      {"inside", Bounds({5, 5, 5}, {1, 1, 1}), true},
      {"larger than the volume", Bounds({5, 5, 5}, {100, 100, 100}), true},
      {"across one face", Bounds({10, 5, 5}, {2, 2, 2}), true},
      {"touching a face from outside", Bounds({11, 5, 5}, {2, 2, 2}), true},
      {"just outside a face", Bounds({11.01f, 5, 5}, {2, 2, 2}), false},
      {"behind the first plane", Bounds({-5, 5, 5}, {2, 2, 2}), false},
      {"past two faces", Bounds({12, 12, 5}, {2, 2, 2}), false},
      {"over a corner", Bounds({10.9f, 10.9f, 5}, {2, 2, 2}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(GeometryUtility::TestPlanesAABB(kCube, c.box), c.kept) << c.what;
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB({}, Bounds({99, 99, 99}, {1, 1, 1}))) << "no planes keep all";
}

}  // namespace
