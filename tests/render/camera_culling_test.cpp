// Per-camera culling by custom bounds: what each camera draws, and that every renderer is back the way
// it was after each render.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/math/quaternion.h"
#include "engine/render/frame_log.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_hooks.h"
#include "render/culling_camera.h"
#include "render/culling_manager.h"
#include "render/halcyra_renderer.h"

namespace {

using engine::Bounds;
using engine::FrameLog;
using Halcyra::CullingManager;
using Halcyra::HalcyraRenderer;

// Notes, before its camera draws, which of the watched renderers are switched on.
class EnabledProbe : public engine::Behaviour, public engine::CameraRenderHooks {
  ENGINE_OBJECT(EnabledProbe, engine::Behaviour)

 public:
  std::vector<engine::Renderer*> watched;
  std::vector<bool> seen;
  void OnPreRender() override {
    for (engine::Renderer* renderer : watched) seen.push_back(renderer->enabled());
  }
};

}  // namespace

ENGINE_DEFINE_TYPE(EnabledProbe, "Testing.EnabledProbe")

namespace {

class CameraCullingTest : public engine_testing::RenderTest {
 protected:
  // A culling camera at the origin looking along +z, or along -z when turned.
  static engine::Camera* CullingCameraNamed(const std::string& name, bool turned, float depth) {
    engine::Camera* camera = MakeCamera(name, depth);
    if (turned) camera->transform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));
    camera->gameObject()->AddComponent<Dovrin::CullingCamera>();
    return camera;
  }
  static engine::Renderer* Bounded(const std::string& name, std::vector<Bounds> boxes) {
    engine::MeshRenderer* renderer = MakeRendered(name, {MakeMaterial(name)});
    auto* wrapper = renderer->gameObject()->AddComponent<HalcyraRenderer>();
    wrapper->SetCustomBounds(std::move(boxes));
    return renderer;
  }
  static std::vector<std::string> DrawnBy(const engine::Camera* camera) {
    std::vector<std::string> names;
    for (const FrameLog::Draw* draw : FrameLog::DrawsOf(camera)) names.push_back(draw->renderer->name());
    return names;
  }
};

TEST_F(CameraCullingTest, EachCameraHidesWhatItsViewMissesForItsOwnRenderOnly) {
  engine::Camera* front = CullingCameraNamed("front", false, 0);
  engine::Camera* back = CullingCameraNamed("back", true, 1);
  engine::Renderer* ahead =
      Bounded("ahead", {Bounds({100, 0, 10}, {1, 1, 1}), Bounds({0, 0, 10}, {1, 1, 1})});
  engine::Renderer* behind =
      Bounded("behind", {Bounds({0, 0, -10}, {1, 1, 1}), Bounds({500, 0, 10}, {1, 1, 1})});
  engine::Renderer* nowhere =
      Bounded("nowhere", {Bounds({0, 500, 10}, {1, 1, 1}), Bounds({0, -500, -10}, {1, 1, 1})});
  engine::Renderer* unbounded = MakeRendered("unbounded", {MakeMaterial("unbounded")});
  engine::Renderer* emptyList = Bounded("empty list", {});
  auto* probe = back->gameObject()->AddComponent<EnabledProbe>();
  probe->watched = {ahead, behind, nowhere};

  Step();
  EXPECT_EQ(DrawnBy(front), (std::vector<std::string>{"ahead", "unbounded", "empty list"}));
  EXPECT_EQ(DrawnBy(back), (std::vector<std::string>{"behind", "unbounded", "empty list"}));
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, false})) << "hidden while the back camera draws";
  for (engine::Renderer* renderer : {ahead, behind, nowhere, unbounded, emptyList}) {
    EXPECT_TRUE(renderer->enabled()) << renderer->name() << " is back on after the frame";
  }
  EXPECT_TRUE(CullingManager::Instance().CulledRenderers().empty());
}

TEST_F(CameraCullingTest, ARendererSwitchedOffByOtherCodeStaysOff) {
  engine::Camera* camera = CullingCameraNamed("camera", false, 0);
  engine::Renderer* off = Bounded("off", {Bounds({0, 0, -10}, {1, 1, 1})});
  engine::Renderer* on = Bounded("on", {Bounds({0, 0, -10}, {1, 1, 1})});
  off->set_enabled(false);
  Step();
  EXPECT_TRUE(DrawnBy(camera).empty());
  EXPECT_FALSE(off->enabled()) << "the restore gives back only what the culling took";
  EXPECT_TRUE(on->enabled());
}

TEST_F(CameraCullingTest, CullingAgainBeforeTheRestoreIsReported) {
  Bounded("far", {Bounds({0, 0, -10}, {1, 1, 1})});
  std::array<engine::Plane, 1> facingForward = {engine::Plane(engine::Vector3(0, 0, 1), 0.0f)};
  CullingManager& culling = CullingManager::Instance();
  culling.CullingRenderers(facingForward);
  ASSERT_EQ(culling.CulledRenderers().size(), 1u);
  culling.CullingRenderers(facingForward);
  EXPECT_EQ(capture->messages(engine::LogType::Assert).size(), 1u);
  culling.RestoreRenderers();
  EXPECT_TRUE(culling.CulledRenderers().empty());
}

}  // namespace
