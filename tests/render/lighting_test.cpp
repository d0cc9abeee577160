// The top-light projector and the addition lights: the shader globals they publish and what they
// write into property blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/shader.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector3_near.h"
#include "engine/render/render_fixture.h"
#include "render/addition_direction_light.h"
#include "render/addition_light.h"
#include "render/renderer_material_property_block.h"
#include "render/top_light_projector.h"

namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Shader;
using engine::Vector3;
using engine::Vector4;
using Vitrel::AdditionLight;
using Vitrel::TopLightProjector;

// The id is looked up by name on each call and the global is read back from the shader state, so a
// test sees what was really published and not a value the projector merely holds.
Matrix4x4 ProjectorGlobal() {
  return Shader::GetGlobalMatrix(Shader::PropertyToID("VTL_SceneTopLightWorld2ProjectorMatrix"));
}
// The slot number is appended as decimal text: slot 2 reads VTL_GAdditionLightColor2, the global a
// light on LightLayer::Light2 publishes to.
Color SlotColor(int slot) {
  return Shader::GetGlobalColor(Shader::PropertyToID("VTL_GAdditionLightColor" + std::to_string(slot)));
}
Vector4 SlotDirection(int slot) {
  return Shader::GetGlobalVector(Shader::PropertyToID("VTL_GAdditionLightDir" + std::to_string(slot)));
}

class LightingTest : public engine_testing::RenderTest {
 protected:
  // Some tests switch play mode off. It goes back on before the base teardown, so neither that
  // cleanup nor the next test runs in editor mode.
  void TearDown() override {
    engine::Application::set_isPlaying(true);
    RenderTest::TearDown();
  }
  // The object is inactive while the component is added, so layer is already set when the light is
  // enabled for the first time. Enabling publishes at once; on an active object the light would
  // first write into the slot of its default layer.
  static AdditionLight* MakeLight(const char* name, Vitrel::LightLayer layer,
                                  Quaternion rotation = Quaternion::identity) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->set_rotation(rotation);
    object->SetActive(false);
    auto* light = object->AddComponent<AdditionLight>();
    light->layer = layer;
    object->SetActive(true);
    return light;
  }
};

TEST_F(LightingTest, TheProjectorLooksDownFollowsItsTargetAndPublishesItsMatrix) {
  TopLightProjector& projector = TopLightProjector::singleton();
  EXPECT_EQ(&TopLightProjector::singleton(), &projector);
  engine::GameObject* object = projector.gameObject();
  EXPECT_EQ(object->name(), "P_TopLightProjector");
  EXPECT_TRUE(engine::HasHideFlags(object->hideFlags(), engine::HideFlags::HideInHierarchy));
  EXPECT_EQ(object->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());
  engine_testing::ExpectNear(object->transform()->forward(), -Vector3::up, 1e-5f);

  engine::GameObject* hero = engine::GameObject::Create("hero");
  hero->transform()->set_position({4, 1, -2});
  TopLightProjector::SetPosTracking(hero);
  TopLightProjector::SetRange(15.0f);
  // The new target and range reach the transform and the global matrix when a frame is stepped, so
  // both are read after it.
  Step();
  engine_testing::ExpectNear(object->transform()->position(), {4, 1, -2}, 1e-5f);
  Matrix4x4 published = ProjectorGlobal();
  EXPECT_EQ(published, TopLightProjector::GetProjectorMatrix());
  // The range is the full width, so the edge lies at half of it: 7.5 / (15 / 2) = 1 in projector
  // space.
  Vector3 alongLocalX = object->transform()->TransformPoint({7.5f, 0, 0});
  EXPECT_NEAR(published.MultiplyPoint3x4(alongLocalX).x, 1.0f, 1e-5f) << "range 15: 7.5 units map to 1";

  // A zero matrix is planted as a marker. If the projector published in a frame without movement,
  // the marker would be overwritten; the move by one unit below then shows that publishing still
  // works.
  Shader::SetGlobalMatrix(Shader::PropertyToID("VTL_SceneTopLightWorld2ProjectorMatrix"), Matrix4x4::zero);
  Step();
  EXPECT_EQ(ProjectorGlobal(), Matrix4x4::zero) << "nothing moved, nothing published";
  hero->transform()->set_position({5, 1, -2});
  Step();
  EXPECT_NE(ProjectorGlobal(), Matrix4x4::zero);

  // The identity is expected with no Step between, so SetEnable(false) has to publish it itself.
  TopLightProjector::SetEnable(false);
  EXPECT_EQ(ProjectorGlobal(), Matrix4x4::identity) << "disabled: the identity";
  // The hero has not moved since the last publish, so the matrix comes back because of the
  // enabling and not because of a movement.
  TopLightProjector::SetEnable(true);
  Step();
  EXPECT_EQ(ProjectorGlobal(), TopLightProjector::GetProjectorMatrix()) << "published again at once";
}

TEST_F(LightingTest, InvalidRangesAreKeptOutAndNegativeOnesKept) {
  TopLightProjector::SetRange(8.0f);
  // Each of the three values is refused and leaves the 8 in place. NaN needs care in such a check,
  // since every ordered comparison with it is false.
  for (float bad : {0.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    TopLightProjector::SetRange(bad);
    EXPECT_EQ(TopLightProjector::singleton().range(), 8.0f);
  }
  // One warning for each refused value; the valid 8 logged none.
  EXPECT_EQ(capture->messages(engine::LogType::Warning).size(), 3u);
  TopLightProjector::SetRange(-4.0f);
  EXPECT_EQ(TopLightProjector::singleton().range(), -4.0f);
}

TEST_F(LightingTest, OutsidePlayModeTheProjectorIgnoresItsSwitchesButNotIntensityAndPower) {
  // With play mode off, the range, the target and the switch keep their defaults, while intensity
  // and power go straight to their globals without a Step.
  engine::Application::set_isPlaying(false);
  TopLightProjector::SetRange(3.0f);
  TopLightProjector::SetPosTracking(engine::GameObject::Create("ignored"));
  TopLightProjector::SetEnable(false);
  TopLightProjector::SetIntensity(0.4f);
  TopLightProjector::SetPower(2.0f);
  EXPECT_EQ(TopLightProjector::singleton().range(), TopLightProjector::kDefaultRange);
  EXPECT_EQ(TopLightProjector::singleton().trackingObject(), nullptr);
  EXPECT_TRUE(TopLightProjector::singleton().enabled());
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("VTL_SceneTopLightIntensity")), 0.4f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("VTL_SceneTopLightPower")), 2.0f);
}

TEST_F(LightingTest, AdditionLightsPublishTheirSlotAndTurnItBlackWhenDisabled) {
  // A turn of 90 degrees about y takes the forward axis from +z to +x. The slot holds the opposite
  // direction, towards the light, so about (-1, 0, 0) is published, with w 0.
  AdditionLight* light = MakeLight("rim", Vitrel::LightLayer::Light2, Quaternion::Euler(0, 90, 0));
  light->set_Color(Color(1, 0.5f, 0, 1));
  light->set_Intensity(2.0f);
  // (1, 0.5, 0, 1) x 2 gives (2, 1, 0, 2); alpha is scaled as well.
  EXPECT_EQ(SlotColor(2), Color(2, 1, 0, 2)) << "every channel times the intensity";
  engine_testing::ExpectNear(Vector3(SlotDirection(2)), -light->transform()->forward(), 1e-5f);
  EXPECT_EQ(SlotDirection(2).w, 0.0f);

  // Turning the light changes nothing in the global until Refresh is called, so code that rotates
  // a light must call it.
  light->transform()->set_rotation(Quaternion::identity);
  Step();
  EXPECT_NE(Vector3(SlotDirection(2)), Vector3(0, 0, -1)) << "the direction is not published every frame";
  light->Refresh();
  EXPECT_EQ(Vector3(SlotDirection(2)), Vector3(0, 0, -1));

  light->set_enabled(false);
  // The slot of a disabled light turns black with alpha 1, not to the clear colour.
  EXPECT_EQ(SlotColor(2), Color(0, 0, 0, 1));
  light->set_enabled(true);
  EXPECT_EQ(SlotColor(2), Color(2, 1, 0, 2));

  // The second light has the default colour and intensity, which publish as white as soon as it is
  // activated.
  MakeLight("fill", Vitrel::LightLayer::Light2);
  EXPECT_EQ(SlotColor(2), Color::white) << "two lights on one slot: the last to publish wins";
  light->set_Layer(Vitrel::LightLayer::Light3);
  EXPECT_EQ(SlotColor(3), Color(2, 1, 0, 2));
  // Moving a light to another layer does not blacken the slot it leaves: slot 2 still shows the
  // white of the other light.
  EXPECT_EQ(SlotColor(2), Color::white);

  engine::Application::set_isPlaying(false);
  // Slot 2 is cleared first, so the white found below must have been published again by the second
  // light, although the layer of the first one was changed.
  Shader::SetGlobalColor(Shader::PropertyToID("VTL_GAdditionLightColor2"), Color::clear);
  light->set_Layer(Vitrel::LightLayer::Light0);
  EXPECT_EQ(SlotColor(2), Color::white) << "in the editor every addition light publishes";
  EXPECT_EQ(SlotColor(0), Color(2, 1, 0, 2));
}

TEST_F(LightingTest, AdditionLightsWriteAndCleanTheirSlotInAPropertyBlock) {
  AdditionLight* light = MakeLight("rim", Vitrel::LightLayer::Light1);
  light->set_Intensity(0.5f);
  auto* block = MakeRendered("model", {MakeMaterial("model")})
                    ->gameObject()
                    ->AddComponent<Vitrel::RendererMaterialPropertyBlock>();
  // Filling records the values in the block's own maps: white x 0.5 gives 0.5 in each channel, and
  // the unrotated light gives (0, 0, -1, 0). The renderer has no property block yet at this point.
  light->FillMaterialPropertyBlock(*block);
  const int color = Shader::PropertyToID("VTL_GAdditionLightColor1");
  const int direction = Shader::PropertyToID("VTL_GAdditionLightDir1");
  EXPECT_EQ(block->colors().at(color), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(block->vectors().at(direction), Vector4(0, 0, -1, 0));
  EXPECT_FALSE(block->RendererCache()->HasPropertyBlock()) << "not activated";
  // Cleaning is static and takes a slot number, so it needs no light. The 1 must match the layer
  // the block was filled from.
  AdditionLight::CleanMaterialPropertyBlock(1, *block);
  EXPECT_TRUE(block->colors().empty());
  EXPECT_TRUE(block->vectors().empty());
  EXPECT_TRUE(block->needsRebuild());
}

TEST_F(LightingTest, TheExtraDirectionalLightPublishesEveryFrame) {
  engine::GameObject* object = engine::GameObject::Create("sun2");
  auto* light = object->AddComponent<Halcyra::AdditionDirectionLight>();
  light->color = Color::yellow;
  light->intensity = 0.8f;
  // Ids come from the exact text, so both names must stay letter for letter those the light
  // publishes under.
  const int color = Shader::PropertyToID("_GlobalDirColor0");
  const int parameter = Shader::PropertyToID("_GlobalDirParamter0");
  Step();
  EXPECT_EQ(Shader::GetGlobalColor(color), Color::yellow);
  // The xyz part is the reversed forward axis and w carries the intensity. After the rotation a
  // Step is enough here, with no Refresh as for the addition lights.
  EXPECT_EQ(Shader::GetGlobalVector(parameter), Vector4(0, 0, -1, 0.8f));
  object->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
  Step();
  EXPECT_EQ(Shader::GetGlobalVector(parameter), Vector4(-1, 0, 0, 0.8f));
  light->set_enabled(false);
  // Disabling clears the parameter at once, without waiting for a frame.
  EXPECT_EQ(Shader::GetGlobalVector(parameter), Vector4(0, 0, 0, 0));
}

}  // namespace
