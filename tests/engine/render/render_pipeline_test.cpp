// Camera renders: what each frame's pass renders and in which order, the hooks around one render,
// renders inside renders, image effects over temporaries, blits, and the frame log they write.
#include "engine/render/render_pipeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/render/frame_log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_hooks.h"
#include "engine/render/render_settings.h"
#include "render_fixture.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::FrameLog;
using engine::RenderTexture;

// Shared by all probes, so that entries from different objects stand in one list in the order they
// happened. It outlives each test; the fixture empties it.
std::vector<std::string> journal;

// Notes the camera steps it hears as "<object>.<step>@<current camera>".
class CameraProbe : public engine::Behaviour, public engine::CameraRenderHooks {
  ENGINE_OBJECT(CameraProbe, engine::Behaviour)

 public:
  std::function<void()> onPreCull;
  void OnPreCull() override {
    Note("PreCull");
    if (onPreCull) onPreCull();
  }
  void OnPreRender() override { Note("PreRender"); }
  void OnPostRender() override { Note("PostRender"); }

 protected:
  // These two entries carry no object name. They mark where the camera steps fall within a frame,
  // and two probes add two equal entries.
  void LateUpdate() override { journal.push_back("LateUpdate"); }
  void OnGUI() override { journal.push_back("OnGUI"); }

 private:
  // The current camera is written beside the object's own name, so a step that runs while another
  // camera is current shows up as a mismatch.
  void Note(const char* step) {
    Camera* current = Camera::current();
    journal.push_back(name() + "." + step + "@" + (current ? current->name() : "none"));
  }
};

// Heard when a camera is about to draw the object's renderer; may render another camera there.
class WillRenderProbe : public engine::Behaviour, public engine::WillRenderHook {
  ENGINE_OBJECT(WillRenderProbe, engine::Behaviour)

 public:
  // Runs after the note, so whatever it renders is written to the journal behind this object's
  // entry. Left empty, it does nothing.
  std::function<void()> then;
  void OnWillRenderObject() override {
    Camera* current = Camera::current();
    journal.push_back(name() + ".WillRender@" + (current ? current->name() : "none"));
    if (then) then();
  }
};

// Blits its source into its destination through its material, noting both.
class BlitEffect : public engine::Behaviour, public engine::ImageEffect {
  ENGINE_OBJECT(BlitEffect, engine::Behaviour)

 public:
  std::shared_ptr<engine::Material> material;
  // One pair for each call, kept over frames: index 0 is the first frame, 1 the second. The
  // pointers do not own the textures.
  std::vector<std::pair<RenderTexture*, RenderTexture*>> seen;
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    seen.emplace_back(source, destination);
    engine::Graphics::Blit(source, destination, material.get(), 0);
  }
};

}  // namespace

ENGINE_DEFINE_TYPE(CameraProbe, "Testing.CameraProbe")
ENGINE_DEFINE_TYPE(WillRenderProbe, "Testing.WillRenderProbe")
ENGINE_DEFINE_TYPE(BlitEffect, "Testing.BlitEffect")

namespace {

using Lines = std::vector<std::string>;

class RenderPipelineTest : public engine_testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The base fixture resets the engine and render state but knows nothing of the journal, so
    // entries of an earlier test would remain without this.
    journal.clear();
  }
  // Gives the names in the order the draws were logged, so one comparison checks both what was
  // drawn and when.
  static std::vector<std::string> DrawnBy(const Camera* camera) {
    std::vector<std::string> names;
    for (const FrameLog::Draw* draw : FrameLog::DrawsOf(camera)) names.push_back(draw->renderer->name());
    return names;
  }
};

TEST_F(RenderPipelineTest, DrawsFollowTheRenderQueueAndOnlyWhatTheCameraSees) {
  Camera* camera = MakeCamera("main");
  // Layers 0 and 8 are seen. The sky on 8 is drawn, the hero on 9 is not.
  camera->cullingMask = (1 << 0) | (1 << 8);
  MakeRendered("glass", {MakeMaterial("glass", 3000)});
  MakeRendered("wall", {MakeMaterial("wall", 2000)});
  MakeRendered("bare", {nullptr});
  MakeRendered("sky", {MakeMaterial("sky", 1000)}, 8);
  MakeRendered("hero", {MakeMaterial("hero", 2000)}, 9);
  MakeRendered("off", {MakeMaterial("off")})->set_enabled(false);
  MakeRendered("away", {MakeMaterial("away")})->gameObject()->SetActive(false);
  // A detached object has a renderer but must not be drawn; its name is missing from the list
  // below.
  engine::GameObject* templateObject = engine::GameObject::CreateDetached("template");
  templateObject->AddComponent<engine::MeshRenderer>();

  Step();
  // Queues sort as 1000, 2000, 2000, 3000. Wall comes before bare because it was made first, and
  // the glass made before all of them goes last.
  EXPECT_EQ(DrawnBy(camera), (Lines{"sky", "wall", "bare", "glass"}))
      << "by queue, stable; a renderer without material counts as geometry";
  // Read before the next Step, which replaces the logged draws with those of its own frame.
  const FrameLog::Draw& glass = *FrameLog::DrawsOf(camera).back();
  EXPECT_EQ(glass.frame, engine::Time::frameCount());
  ASSERT_EQ(glass.materials.size(), 1u);
  EXPECT_EQ(glass.materials[0].renderQueue, 3000);
  EXPECT_EQ(FrameLog::DrawsOf(camera)[2]->materials[0].material, nullptr);
  ASSERT_EQ(FrameLog::renders().size(), 1u);
  EXPECT_EQ(FrameLog::renders()[0].target, nullptr) << "the screen";

  Step();
  // Two frames of four draws each would make 8 if the log were not emptied between them.
  EXPECT_EQ(FrameLog::draws().size(), 4u) << "the log keeps one frame";
}

TEST_F(RenderPipelineTest, EveryEnabledCameraRendersByDepthBetweenLateUpdatesAndTheGuiPass) {
  // Made before the scene camera but with the higher depth, so creation order and depth order
  // differ, and the journal shows that depth decides.
  Camera* ui = MakeCamera("ui", 5.0f);
  Camera* scene = MakeCamera("scene", -1.0f);
  Camera* off = MakeCamera("off", 0.0f);
  off->set_enabled(false);
  ui->gameObject()->AddComponent<CameraProbe>();
  scene->gameObject()->AddComponent<CameraProbe>();
  Step();
  // Both late updates finish before the first camera starts, and each camera completes its three
  // steps before the next one begins.
  EXPECT_EQ(journal, (Lines{"LateUpdate", "LateUpdate", "scene.PreCull@scene", "scene.PreRender@scene",
                            "scene.PostRender@scene", "ui.PreCull@ui", "ui.PreRender@ui", "ui.PostRender@ui",
                            "OnGUI", "OnGUI"}));
  // Outside a render no camera is current.
  EXPECT_EQ(Camera::current(), nullptr);
  off->Render();
  EXPECT_EQ(FrameLog::renders().back().camera.get(), off) << "a disabled camera renders when told";
}

TEST_F(RenderPipelineTest, ARenderRunsItsHooksAroundTheDrawsAndClearsItsTarget) {
  Camera* camera = MakeCamera("cam");
  camera->gameObject()->AddComponent<CameraProbe>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::green;
  auto target = std::make_shared<RenderTexture>(32, 16, 24);
  camera->set_targetTexture(target);
  EXPECT_EQ(camera->pixelWidth(), 32) << "the target's size";
  engine::MeshRenderer* cube = MakeRendered("cube", {MakeMaterial("cube")});
  // The hook sits on the rendered object and not on the camera, so it is heard once the camera has
  // picked that object to draw.
  cube->gameObject()->AddComponent<WillRenderProbe>();
  engine::RenderSettings::set_ambientLight(Color::red);
  engine::GL::set_invertCulling(true);

  // A direct call runs the camera alone, without a frame step, which is why no LateUpdate or OnGUI
  // stands in the journal.
  camera->Render();
  // The object's hook falls between PreCull and PreRender, after the choice of what to draw and
  // before the drawing.
  EXPECT_EQ(journal,
            (Lines{"cam.PreCull@cam", "cube.WillRender@cam", "cam.PreRender@cam", "cam.PostRender@cam"}));
  EXPECT_EQ(target->GetPixel(3, 3), engine::Color32(Color::green));
  ASSERT_EQ(FrameLog::renders().size(), 1u);
  EXPECT_EQ(FrameLog::renders()[0].target, target);
  EXPECT_EQ(FrameLog::renders()[0].clearColor, Color::green);
  const FrameLog::Draw& draw = FrameLog::draws().at(0);
  // The culling switch and the ambient light are global state; each logged draw carries the values
  // that held for it.
  EXPECT_TRUE(draw.invertCulling);
  EXPECT_EQ(draw.ambient.ambientLight, Color::red);
}

TEST_F(RenderPipelineTest, ARenderInsideAnotherCamerasHookWritesFirstAndRestoresTheCurrentCamera) {
  Camera* main = MakeCamera("main");
  Camera* mirror = MakeCamera("mirror");
  // Disabled, so that the frame's own pass skips it and its one render comes from the water's
  // hook.
  mirror->set_enabled(false);
  mirror->cullingMask = 1 << 4;
  mirror->gameObject()->AddComponent<CameraProbe>();
  MakeRendered("reflected", {MakeMaterial("reflected")}, 4);
  auto* water = MakeRendered("water", {MakeMaterial("water")})->gameObject()->AddComponent<WillRenderProbe>();
  // Inverted culling is switched on just for the inner render and off again before the outer
  // camera draws. The captured mirror pointer is a local, which is fine as the hook runs within
  // Step below.
  water->then = [&] {
    engine::GL::set_invertCulling(true);
    mirror->Render();
    engine::GL::set_invertCulling(false);
    // Reads the name without a null check: the outer camera must be current again as soon as the
    // inner render returns.
    journal.push_back("back@" + Camera::current()->name());
  };

  Step();
  // The mirror's probe still gets LateUpdate and OnGUI, because its object is active and just the
  // camera component is disabled.
  EXPECT_EQ(journal, (Lines{"LateUpdate", "water.WillRender@main", "mirror.PreCull@mirror",
                            "mirror.PreRender@mirror", "mirror.PostRender@mirror", "back@main", "OnGUI"}));
  ASSERT_EQ(FrameLog::renders().size(), 2u);
  // The inner render is logged first although the outer one began earlier; nesting 1 tells it
  // apart from the outer render at 0.
  EXPECT_EQ(FrameLog::renders()[0].camera.get(), mirror);
  EXPECT_EQ(FrameLog::renders()[0].nesting, 1);
  EXPECT_EQ(FrameLog::renders()[1].nesting, 0);
  EXPECT_EQ(DrawnBy(mirror), Lines{"reflected"});
  EXPECT_TRUE(FrameLog::DrawsOf(mirror)[0]->invertCulling);
  // The main camera sees layer 4 too, so "reflected" is logged under both cameras, with inverted
  // culling for the mirror and without it here.
  EXPECT_EQ(DrawnBy(main), (Lines{"reflected", "water"}));
  EXPECT_FALSE(FrameLog::DrawsOf(main)[0]->invertCulling);
}

TEST_F(RenderPipelineTest, ImageEffectsRunInComponentOrderOverTemporariesTheLastWritingTheTarget) {
  Camera* camera = MakeCamera("post");
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::blue;
  auto target = std::make_shared<RenderTexture>(8, 8, 0);
  camera->set_targetTexture(target);
  auto* first = camera->gameObject()->AddComponent<BlitEffect>();
  auto* second = camera->gameObject()->AddComponent<BlitEffect>();
  first->material = MakeMaterial("bright");
  first->material->SetFloat("_Threshold", 0.25f);
  second->material = MakeMaterial("composite");

  Step();
  // Asserted, as the lines below index the first entry of both lists.
  ASSERT_EQ(first->seen.size(), 1u);
  ASSERT_EQ(second->seen.size(), 1u);
  RenderTexture* image = first->seen[0].first;
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image, target.get()) << "the camera renders into a temporary";
  EXPECT_EQ(image->width(), 8);
  // With effects present the log names the temporary as the render's target, not the texture set
  // on the camera.
  EXPECT_EQ(FrameLog::renders()[0].target.get(), image);
  // The chain is image to first effect, first effect's destination to second effect, and from
  // there to the camera's target.
  EXPECT_EQ(second->seen[0].first, first->seen[0].second) << "each over the previous result";
  EXPECT_EQ(second->seen[0].second, target.get());
  EXPECT_EQ(target->GetPixel(0, 0), engine::Color32(Color::blue)) << "the clear reached the target";
  EXPECT_EQ(RenderTexture::temporaryCount(), 0) << "the temporaries went back";

  // Changed after the frame was logged. The blit entry must still read 0.25, so it needs values of
  // its own, while its material pointer leads to the live object that now holds 0.75.
  first->material->SetFloat("_Threshold", 0.75f);
  const FrameLog::Blit& blit = FrameLog::blits().at(0);
  EXPECT_EQ(blit.material.get(), first->material.get());
  EXPECT_FLOAT_EQ(blit.materialValues->GetFloat("_Threshold"), 0.25f) << "the values at the blit";
  EXPECT_EQ(blit.pass, 0);
  EXPECT_EQ(RenderTexture::active(), target.get()) << "a blit makes its target active";

  Step();
  // The temporary was handed back at the end of the first frame; a request of the same kind in the
  // second gets the same object.
  EXPECT_EQ(first->seen[1].first, image) << "the pool gives the same temporary again";
}

TEST_F(RenderPipelineTest, AnObliqueProjectionPutsTheNearPlaneOnTheClipPlane) {
  Camera* camera = MakeCamera("oblique");
  const engine::Vector4 plane(0.0f, 0.6f, -0.8f, -2.0f);  // view space: y * 0.6 - z * 0.8 = 2
  engine::Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);
  // Both points satisfy the plane: 0.8 * 2.5 = 2, and 0.6 * 2 + 0.8 * 1 = 2.
  for (engine::Vector3 onPlane : {engine::Vector3(0.0f, 0.0f, -2.5f), engine::Vector3(1.0f, 2.0f, -1.0f)}) {
    engine::Vector4 clip = oblique * engine::Vector4(onPlane, 1.0f);
    // After division by w the near plane lies at z = -1, so points on the clip plane must land
    // there.
    EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f);
  }
  camera->set_projectionMatrix(oblique);
  EXPECT_EQ(camera->projectionMatrix(), oblique);
  camera->ResetProjectionMatrix();
  // A set matrix holds until the reset, after which the projection is computed from the camera's
  // fields again.
  EXPECT_NE(camera->projectionMatrix(), oblique);
  camera->set_worldToCameraMatrix(engine::Matrix4x4::Translate({1, 2, 3}));
  EXPECT_EQ(camera->worldToCameraMatrix(), engine::Matrix4x4::Translate({1, 2, 3}));
  camera->ResetWorldToCameraMatrix();
  // With no move or turn, what is left is the flip of z from a world that looks along +z to a view
  // that looks along -z.
  EXPECT_EQ(camera->worldToCameraMatrix(), engine::Matrix4x4::Scale({1, 1, -1}))
      << "at the origin, unrotated";
}

}  // namespace
