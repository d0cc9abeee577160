// Planar reflection water: one reflection camera per viewing camera, one texture per surface, no
// reflections inside reflections, and the mirror and clip-plane numbers.
#include "render/reflection_water.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/layer_mask.h"
#include "engine/core/math/vector3_near.h"
#include "engine/render/frame_log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_fixture.h"

namespace {

using engine::FrameLog;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

class ReflectionWaterTest : public engine_testing::RenderTest {
 protected:
  // A surface at height y on the layer "Default", its material ready for the reflection.
  ReflectionWater* MakeWater(const std::string& name, float y, int configuredLayers = -1) {
    engine::MeshRenderer* renderer = MakeRendered(name, {MakeMaterial(name + " water")});
    engine::GameObject* object = renderer->gameObject();
    object->transform()->set_position({0, y, 0});
    // Inactive while the component is added, so that the configured layers are already set when it
    // becomes active and replaces them.
    object->SetActive(false);
    auto* water = object->AddComponent<ReflectionWater>();
    water->reflectLayers = configuredLayers;
    object->SetActive(true);
    return water;
  }
  // A camera above and behind the water, looking along +z.
  static engine::Camera* Viewer(const std::string& name, float depth, float x = 0) {
    engine::Camera* camera = MakeCamera(name, depth);
    camera->transform()->set_position({x, 5, -10});
    return camera;
  }
  // The largest nesting in the frame log: 0 if no camera rendered inside another one, and also 0
  // for an empty log.
  static int MaxNesting() {
    int deepest = 0;
    for (const FrameLog::CameraRender& render : FrameLog::renders())
      deepest = std::max(deepest, render.nesting);
    return deepest;
  }
};

TEST_F(ReflectionWaterTest, EachViewingCameraGetsItsOwnReflectionCameraAndTheSurfaceOneTexture) {
  // The mask 0xFF00 covers layers 8 to 15 but not layer 0. If it were honoured, the scenery on
  // layer 8 would be reflected and the rock would not.
  ReflectionWater* water = MakeWater("lake", 2.0f, 0xFF00);
  engine::Camera* first = Viewer("first", 0);
  engine::Camera* second = Viewer("second", 1, 3);
  // Values set apart from the second camera's, so that finding them on the reflection camera shows
  // they were copied from its viewer.
  first->fieldOfView = 45;
  first->farClipPlane = 300;
  MakeRendered("rock", {MakeMaterial("rock")});
  MakeRendered("scenery", {MakeMaterial("scenery")}, 8);
  EXPECT_EQ(water->reflectLayers, engine::LayerMask::GetMask({"Default"})) << "whatever was configured";

  Step();
  ASSERT_EQ(water->reflectionCameraCount(), 2u);
  engine::Camera* reflectFirst = water->ReflectionCameraFor(*first);
  engine::Camera* reflectSecond = water->ReflectionCameraFor(*second);
  ASSERT_NE(reflectFirst, nullptr);
  ASSERT_NE(reflectSecond, nullptr);
  const std::string id = std::to_string(water->GetInstanceID());
  EXPECT_EQ(reflectFirst->gameObject()->name(),
            "Water Refl Camera id" + id + " for " + std::to_string(first->GetInstanceID()));
  EXPECT_EQ(reflectSecond->gameObject()->name(),
            "Water Refl Camera id" + id + " for " + std::to_string(second->GetInstanceID()));
  EXPECT_EQ(reflectFirst->gameObject()->hideFlags(), engine::HideFlags::HideAndDontSave);
  // Disabled, so the frame does not render it as a camera of its own; the water renders it while
  // its viewer is rendering.
  EXPECT_FALSE(reflectFirst->enabled());
  EXPECT_EQ(reflectFirst->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(reflectFirst->backgroundColor, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(reflectFirst->fieldOfView, 45);
  EXPECT_EQ(reflectFirst->farClipPlane, 300);
  EXPECT_FLOAT_EQ(reflectFirst->aspect(), first->aspect());
  // A mask of 1 is bit 0 alone, the layer "Default".
  EXPECT_EQ(reflectFirst->cullingMask, 1);

  const std::shared_ptr<engine::RenderTexture>& texture = water->reflectionTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name(), "__WaterReflection" + id);
  EXPECT_EQ(texture->width(), 1024);
  EXPECT_EQ(texture->depth(), 16);
  EXPECT_TRUE(texture->isPowerOfTwo());
  EXPECT_EQ(texture->hideFlags(), engine::HideFlags::DontSave);
  EXPECT_EQ(reflectFirst->targetTexture(), texture);
  EXPECT_EQ(reflectSecond->targetTexture(), texture) << "one texture for the surface";
  engine::Renderer* surface = water->GetComponent<engine::Renderer>();
  EXPECT_EQ(surface->sharedMaterial()->GetTexture(ReflectionWater::kReflectionTexture), texture);

  std::vector<std::string> reflected;
  for (const FrameLog::Draw* draw : FrameLog::DrawsOf(reflectFirst)) {
    reflected.push_back(draw->renderer->name());
    EXPECT_TRUE(draw->invertCulling) << "the mirror flips the winding";
  }
  // The surface appears in its own reflection pass, as it lies on the reflected layer too. The
  // scenery on layer 8 is missing.
  EXPECT_EQ(reflected, (std::vector<std::string>{"lake", "rock"})) << "the layer Default only";
  EXPECT_FALSE(FrameLog::DrawsOf(first).front()->invertCulling);
  // Both are global state that the reflection pass changes, and both must be restored by the end
  // of the frame, or later cameras would draw with flipped culling or skip their reflections.
  EXPECT_FALSE(engine::GL::invertCulling());
  EXPECT_FALSE(ReflectionWater::insideWater());
  // Two viewers and one reflection for each of them make four renders.
  EXPECT_EQ(FrameLog::renders().size(), 4u);
}

// Both surfaces lie on the reflected layer, so each is drawn in the other's reflection pass.
// Without the guard that would start a further reflection, and so on.
TEST_F(ReflectionWaterTest, ASurfaceSeenInsideAReflectionRendersNoReflectionOfItsOwn) {
  ReflectionWater* lake = MakeWater("lake", 2.0f);
  ReflectionWater* pond = MakeWater("pond", 1.0f);
  engine::Camera* camera = Viewer("camera", 0);
  Step();
  EXPECT_EQ(MaxNesting(), 1) << "no reflection inside a reflection";
  EXPECT_EQ(FrameLog::renders().size(), 3u) << "the camera and one reflection per surface";
  // One entry per surface: the other surface's reflection camera did not count as a viewer.
  EXPECT_EQ(lake->reflectionCameraCount(), 1u);
  EXPECT_EQ(pond->reflectionCameraCount(), 1u);
  EXPECT_EQ(FrameLog::DrawsOf(lake->ReflectionCameraFor(*camera)).size(), 2u) << "the pond is in the lake's";
}

TEST_F(ReflectionWaterTest, TheMirrorIsThePlaneOfTheSurfacePushedByTheClipOffset) {
  ReflectionWater* water = MakeWater("lake", 2.0f);
  engine::Camera* camera = Viewer("camera", 0);
  Step();
  engine::Camera* reflection = water->ReflectionCameraFor(*camera);
  ASSERT_NE(reflection, nullptr);

  Matrix4x4 mirror;
  // The surface is at height 2 and the clip offset is 0.07, so the plane is y = 2.07 and its last
  // component -2.07. Mirroring gives y - 2 * (y - 2.07) = 4.14 - y.
  ReflectionWater::CalculateReflectionMatrix(mirror, Vector4(0, 1, 0, -2.07f));
  EXPECT_FLOAT_EQ(mirror(1, 1), -1.0f);
  EXPECT_FLOAT_EQ(mirror(1, 3), 4.14f) << "y becomes 4.14 - y";
  EXPECT_EQ(mirror.GetRow(0), Vector4(1, 0, 0, 0));
  // The mirror stands on the right, so world points are mirrored first and then taken into the
  // viewer's camera space.
  EXPECT_EQ(reflection->worldToCameraMatrix(), camera->worldToCameraMatrix() * mirror)
      << "the plane (0, 1, 0, -2.07)";

  // Traced in camera space: the point (0, 2.07, 0) lies on the mirror plane and stays there, 2.93
  // below the viewer's eye at 5. The up normal is mirrored to (0, -1, 0), and w is minus the dot
  // product of point and normal, -(-2.93 * -1) = -2.93.
  const Vector4 clip = ReflectionWater::CameraSpacePlane(*reflection, {0, 2, 0}, Vector3::up, 1.0f, 0.07f);
  EXPECT_NEAR(clip.x, 0.0f, 1e-5f);
  EXPECT_NEAR(clip.y, -1.0f, 1e-5f);
  EXPECT_NEAR(clip.z, 0.0f, 1e-5f);
  EXPECT_NEAR(clip.w, -2.93f, 1e-4f) << "the offset point (0, 2.07, 0) is 2.93 below the mirrored eye";
  // The oblique matrix is computed from a camera whose projection is untouched, since the
  // reflection camera's own projection already contains the clip plane.
  engine::Camera* same = MakeCamera("same settings");
  same->set_aspect(camera->aspect());
  EXPECT_EQ(reflection->projectionMatrix(), same->CalculateObliqueMatrix(clip));

  Matrix4x4 tilted;
  // The normal (0.6, 0.8, 0) has length 1. The point (3, 4, 0) is 1.8 + 3.2 - 1 = 4 in front of
  // the plane, so it moves 8 against the normal to (3 - 4.8, 4 - 6.4, 0) = (-1.8, -2.4, 0).
  ReflectionWater::CalculateReflectionMatrix(tilted, Vector4(0.6f, 0.8f, 0, -1));
  engine_testing::ExpectNear(tilted.MultiplyPoint3x4({3, 4, 0}), {-1.8f, -2.4f, 0}, 1e-5f);
}

TEST_F(ReflectionWaterTest, DisablingDropsTextureAndCamerasWhichTheNextRenderMakesAgain) {
  ReflectionWater* water = MakeWater("lake", 2.0f);
  engine::Camera* camera = Viewer("camera", 0);
  Step();
  // Holding the shared pointer keeps the texture object alive after it is destroyed, so its state
  // can be asked, and its address cannot be reused by the new texture compared with it later.
  std::shared_ptr<engine::RenderTexture> oldTexture = water->reflectionTexture();
  // The Ref does not keep the object; it compares equal to null once the object is destroyed.
  engine::Ref<engine::GameObject> oldCamera(water->ReflectionCameraFor(*camera)->gameObject());
  water->set_enabled(false);
  EXPECT_TRUE(oldTexture->destroyed());
  EXPECT_EQ(oldCamera, nullptr);
  EXPECT_EQ(water->reflectionCameraCount(), 0u);
  water->set_enabled(true);
  Step();
  ASSERT_NE(water->reflectionTexture(), nullptr);
  EXPECT_NE(water->reflectionTexture(), oldTexture);
  EXPECT_FALSE(water->ReflectionCameraFor(*camera)->destroyed());
}

TEST_F(ReflectionWaterTest, EntriesOfCamerasThatAreGoneAreDroppedAndMadeAgainWhenNeeded) {
  ReflectionWater* water = MakeWater("lake", 2.0f);
  engine::Camera* stays = Viewer("stays", 0);
  engine::Camera* goes = Viewer("goes", 1);
  Step();
  ASSERT_EQ(water->reflectionCameraCount(), 2u);
  // The two entries break in different ways: one loses its viewer and leaves an orphaned
  // reflection camera, the other keeps its viewer but loses the reflection camera. The next frame
  // has to sort out both.
  engine::Ref<engine::GameObject> orphan(water->ReflectionCameraFor(*goes)->gameObject());
  engine::Object::DestroyImmediate(goes->gameObject());
  engine::Object::DestroyImmediate(water->ReflectionCameraFor(*stays)->gameObject());
  Step();
  EXPECT_EQ(orphan, nullptr) << "the reflection camera of a viewer that went";
  EXPECT_EQ(water->reflectionCameraCount(), 1u);
  ASSERT_NE(water->ReflectionCameraFor(*stays), nullptr) << "made again";
  // The lake is the one surface in the scene, so a single draw shows that the new camera really
  // rendered.
  EXPECT_EQ(FrameLog::DrawsOf(water->ReflectionCameraFor(*stays)).size(), 1u);
}

TEST_F(ReflectionWaterTest, ATextureSizeBelowOneRendersNoReflectionWithOneError) {
  ReflectionWater* water = MakeWater("lake", 2.0f);
  water->textureSize = 0;
  Viewer("camera", 0);
  Step();
  // The second frame meets the same bad size again and must not add a second error.
  Step();
  EXPECT_EQ(FrameLog::renders().size(), 1u);
  EXPECT_EQ(water->reflectionTexture(), nullptr);
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1u);
  // Giving up on the reflection must not leave this flag set, or surfaces rendered later would
  // take themselves to be inside a reflection.
  EXPECT_FALSE(ReflectionWater::insideWater());
}

}  // namespace
