// Render-quality profiles: what applying a level does to the scene and to one renderer's property
// block, which late cubemaps and materials are dropped, and the profile documents.
#include "render/quality.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/unreference_assets_field.h"
#include "engine/assets/asset_decoders.h"
#include "engine/assets/cubemap.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "engine/scene/field_codec.h"
#include "render/async_wait_queue.h"
#include "render/post_effect_bloom.h"
#include "render/quality_renderer.h"
#include "render/renderer_material_property_block.h"
#include "render/top_light_projector.h"

namespace {

using engine::Color;
using engine::Cubemap;
using engine::GameObject;
using engine::RenderSettings;
using engine::Shader;
using Vitrel::AsyncWaitQueue;
using Vitrel::Quality;
using Vitrel::QualitySetting;
using Vitrel::RendererMaterialPropertyBlock;

// The tests compare the returned pointer itself, so a match means the very cubemap object the test
// made, not one with equal content.
std::shared_ptr<engine::Texture> Global(const std::string& name) {
  return Shader::GetGlobalTexture(Shader::PropertyToID(name));
}

// Stands in for the resource manager behind lazily loaded fields: loads wait until the test delivers them.
class HeldLoads {
 public:
  // The hook is static and the lambda captures this, so the object has to stay at one address for
  // as long as the hook is set.
  HeldLoads() {
    Vitrel::UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc =
        [this](const std::string& key, Vitrel::UnreferenceAssetFieldFuncs::Completion completion) {
          pending_.emplace_back(key, std::move(completion));
        };
  }
  // Emptying the hook keeps a later load from calling into an object that is gone. As a fixture
  // member it is destroyed after TearDown, so loads asked for during TearDown still find it.
  ~HeldLoads() { Vitrel::UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc = nullptr; }
  // A copy would leave the hook pointing at the first object, and destroying either of the two
  // would empty the hook for both.
  HeldLoads(const HeldLoads&) = delete;
  HeldLoads& operator=(const HeldLoads&) = delete;

  // Registers the asset without completing anything. It has to run before Deliver of the same key,
  // because Deliver looks the asset up at that moment.
  template <class T>
  std::shared_ptr<T> Make(const std::string& key) {
    auto asset = std::make_shared<T>();
    asset->set_name(key);
    assets_[key] = asset;
    return asset;
  }
  // Completes the oldest waiting load of the key and no other, so two loads of one key need two
  // calls. The order of the calls is the order of arrival, which is how the tests make an older
  // request finish last.
  void Deliver(const std::string& key) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->first != key) continue;
      auto completion = std::move(it->second);
      // The entry leaves the list before its completion runs, since a completion may ask for
      // another load; that would append to the vector and could invalidate the iterator.
      pending_.erase(it);
      // A key that was never made yields null here, so the completion sees a load without a
      // result.
      completion(assets_[key]);
      return;
    }
    // Reached when the key was never asked for or has already been delivered. The failure keeps a
    // test from passing on an arrival that did not happen.
    ADD_FAILURE() << "no load of " << key << " is waiting";
  }
  std::size_t waiting() const { return pending_.size(); }

 private:
  std::map<std::string, std::shared_ptr<engine::Object>> assets_;
  // A list of pairs rather than a map, so that one key can wait several times and the order of the
  // requests is kept.
  std::vector<std::pair<std::string, Vitrel::UnreferenceAssetFieldFuncs::Completion>> pending_;
};

class QualityTest : public engine_testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    root = GameObject::Create("Quality");
    // Inactive until Start, so that a test can fill in lights and profiles before the component
    // applies a level.
    root->SetActive(false);
    quality = root->AddComponent<Quality>();
  }
  void TearDown() override {
    RenderTest::TearDown();
    // Names and level are static and outlive the component, so a test that replaces the names or
    // ends at "High" would otherwise change the starting point of the next one.
    Quality::QualityNames = {"Low", "Middle", "High"};
    Quality::set_CurrentQuality("Middle");
  }
  // A fresh component without profiles, on an inactive object, the level back at "Middle".
  void NewQuality() {
    // Immediate destruction means the old component is already gone when the level is reset, so
    // none of its profiles is applied by the reset. Lights parented to the old root go with it.
    engine::Object::DestroyImmediate(root);
    Quality::set_CurrentQuality("Middle");
    root = GameObject::Create("Quality");
    root->SetActive(false);
    quality = root->AddComponent<Quality>();
  }
  // Starts the component: it applies the current level at its first frame.
  void Start() {
    root->SetActive(true);
    Step();
  }
  // The default mask of -1 has all bits set, which reaches every layer. Narrower masks matter
  // where a renderer's layer decides which sun lights it.
  engine::Light* Sun(const std::string& name, int cullingMask = -1) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(root->transform());
    auto* light = object->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->cullingMask = cullingMask;
    return light;
  }
  // The slot, not the position in a profile's list, ends up in the shader property name: a light
  // with Light2 is written as VTL_GAdditionLightColor2.
  Vitrel::AdditionLight* Addition(const std::string& name, Vitrel::LightLayer slot) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(root->transform());
    auto* light = object->AddComponent<Vitrel::AdditionLight>();
    light->layer = slot;
    return light;
  }
  // The profiles stay where they are: the arrays never grow past their reserve in a test.
  QualitySetting& Profile(const std::string& name) {
    // Tests keep the returned reference while they add more profiles. A ninth profile would
    // reallocate the vector and leave those references dangling.
    quality->qualitySettingValues.reserve(8);
    // Keys and values are parallel arrays matched by index, so each name is pushed together with
    // its value.
    quality->qualitySettingKeys.push_back(name);
    quality->qualitySettingValues.emplace_back();
    return quality->qualitySettingValues.back();
  }
  // Sets just the key. The cubemap arrives through HeldLoads once something asks the field for its
  // asset.
  std::shared_ptr<Vitrel::QualityScene> SceneWithCubemap(const std::string& key) {
    auto scene = std::make_shared<Vitrel::QualityScene>();
    scene->enableReflectionCubemap = true;
    scene->reflectionCubemap.assetKey = key;
    return scene;
  }
  // The layer is what gets matched against the culling masks of the suns, so it selects the sun
  // and the cubemap the renderer receives.
  static RendererMaterialPropertyBlock* BlockOn(const std::string& name, int layer) {
    engine::MeshRenderer* renderer = MakeRendered(name, {MakeMaterial(name)}, layer);
    return renderer->gameObject()->AddComponent<RendererMaterialPropertyBlock>();
  }
  // Reads the block back from the renderer instead of the component, so values still held back do
  // not show up here.
  static const engine::MaterialPropertyBlock& Drawn(RendererMaterialPropertyBlock* block) {
    return block->RendererCache()->propertyBlock();
  }

  // Constructed with the fixture and therefore before SetUp, so the load hook is in place before
  // the first Quality component exists.
  HeldLoads loads;
  GameObject* root = nullptr;
  Quality* quality = nullptr;
};

// One component goes from "Middle" without a profile to "Low", to "High" and to "High" again. The
// steps check both what a level switches on and that it switches off what the level before had on.
TEST_F(QualityTest, ALevelSwitchesAmbientLightsTopLightCubemapsAndBloom) {
  engine::Camera* camera = MakeCamera("Main Camera");
  camera->gameObject()->set_tag("MainCamera");
  engine::Light* lowSun = Sun("low sun");
  engine::Light* highSun = Sun("high sun");
  engine::Light* heroSun = Sun("hero sun");
  // No profile names this light, so it shows that lights outside the active profile are switched
  // off too.
  engine::Light* lamp = Sun("lamp");
  Vitrel::AdditionLight* rim = Addition("rim", Vitrel::LightLayer::Light0);
  Vitrel::AdditionLight* fill = Addition("fill", Vitrel::LightLayer::Light1);
  auto heroCubemap = loads.Make<Cubemap>("cubemaps/hero.cubemap");

  QualitySetting& low = Profile("Low");
  low.ambientLight = Color(1, 0, 0, 1);
  low.sun = engine::Ref<engine::Light>(lowSun);
  low.additionLights = {engine::Ref<Vitrel::AdditionLight>(rim)};
  low.scene = std::make_shared<Vitrel::QualityScene>();
  low.scene->enableTopLight = true;
  low.scene->topLightRange = 10;
  low.scene->topLightIntensity = 0.7f;
  low.scene->topLightPower = 3;
  low.bloom = std::make_shared<Vitrel::QualityBloom>();
  // Zero is a real setting here and has to reach the effect as 0 instead of being taken for a
  // missing value.
  low.bloom->blurIterations = 0;
  low.bloom->downSampleMultiple = 2;
  low.bloom->threshhold = 0.5f;
  QualitySetting& high = Profile("High");
  high.ambientLight = Color(0, 0, 1, 1);
  high.sun = engine::Ref<engine::Light>(highSun);
  high.characterSun = engine::Ref<engine::Light>(heroSun);
  // The null entry must be passed over without keeping the fill light from coming on.
  high.additionLights = {engine::Ref<Vitrel::AdditionLight>(fill), nullptr};
  high.character = std::make_shared<Vitrel::QualityCharacter>();
  high.character->enableReflectionCubemap = true;
  high.character->reflectionCubemap.assetKey = "cubemaps/hero.cubemap";

  Start();
  EXPECT_EQ(Quality::CurrentQuality(), "Middle");
  EXPECT_EQ(Quality::GetActiveQualitySetting(), QualitySetting::defaultSetting()) << "Middle has no profile";
  EXPECT_EQ(RenderSettings::ambientLight(), Color::white);
  for (engine::Light* light : {lowSun, highSun, heroSun, lamp})
    EXPECT_FALSE(light->gameObject()->activeSelf());
  EXPECT_EQ(camera->GetComponent<Vitrel::PostEffectBloom>(), nullptr);

  Quality::set_CurrentQuality("Low");
  // Comparing addresses works because the active setting points into the component's own array,
  // which is another reason the array must not reallocate.
  EXPECT_EQ(Quality::GetActiveQualitySetting().get(), &low);
  EXPECT_EQ(RenderSettings::ambientLight(), Color(1, 0, 0, 1));
  EXPECT_TRUE(lowSun->gameObject()->activeSelf());
  EXPECT_FALSE(highSun->gameObject()->activeSelf());
  EXPECT_TRUE(rim->gameObject()->activeSelf());
  EXPECT_FALSE(fill->gameObject()->activeSelf());
  EXPECT_TRUE(Vitrel::TopLightProjector::singleton().enabled());
  EXPECT_EQ(Vitrel::TopLightProjector::singleton().range(), 10);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("VTL_SceneTopLightIntensity")), 0.7f);
  auto* bloom = camera->GetComponent<Vitrel::PostEffectBloom>();
  ASSERT_NE(bloom, nullptr) << "added to the main camera";
  EXPECT_TRUE(bloom->enabled());
  EXPECT_EQ(bloom->blurIterations, 0);
  EXPECT_EQ(bloom->downSampleMultiple, 2);
  EXPECT_EQ(bloom->threshhold, 0.5f);
  // Applying a level clears the change marks of the profile and of its scene part.
  EXPECT_FALSE(low.IsDirty());
  EXPECT_FALSE(low.scene->dirty);

  Quality::set_CurrentQuality("High");
  EXPECT_TRUE(highSun->gameObject()->activeSelf());
  EXPECT_TRUE(heroSun->gameObject()->activeSelf());
  EXPECT_FALSE(lowSun->gameObject()->activeSelf());
  EXPECT_FALSE(lamp->gameObject()->activeSelf());
  EXPECT_TRUE(fill->gameObject()->activeSelf());
  EXPECT_FALSE(rim->gameObject()->activeSelf());
  // High has no bloom part: the effect is disabled but stays on the camera, so the pointer taken
  // under "Low" remains valid.
  EXPECT_FALSE(bloom->enabled());
  EXPECT_TRUE(Vitrel::TopLightProjector::singleton().enabled()) << "a profile without scene leaves it";
  EXPECT_EQ(Global(QualitySetting::CharacterCubeMapPropertyName), nullptr) << "still loading";
  loads.Deliver("cubemaps/hero.cubemap");
  EXPECT_EQ(Global(QualitySetting::CharacterCubeMapPropertyName), heroCubemap);
  // High has no scene part and Low's scene did not enable a cubemap, so nothing was ever published
  // under the scene name.
  EXPECT_EQ(Global(QualitySetting::SceneCubeMapPropertyName), nullptr);

  // Green belongs to no profile. If setting "High" again applied it once more, the ambient light
  // would turn back to blue.
  RenderSettings::set_ambientLight(Color::green);
  Quality::set_CurrentQuality("High");
  EXPECT_EQ(RenderSettings::ambientLight(), Color::green) << "the same level again applies nothing";
  EXPECT_EQ(loads.waiting(), 0u);

  engine::Object::DestroyImmediate(root);
  // Without a component the active setting is null, unlike a level without a profile, which yields
  // the default setting.
  EXPECT_EQ(Quality::GetActiveQualitySetting(), nullptr);
  EXPECT_EQ(Quality::CurrentQuality(), "High") << "the level outlives the component";
}

// Each start hands out a ticket, and a completion counts only with the ticket of the latest start
// of that key. The steps are replayed with letters standing for requests.
TEST_F(QualityTest, OnlyTheLatestRequestOfAKeyIsAccepted) {
  struct Step {
    char op;  // 's' start, 'c' complete
    char request;
    bool accepted;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // In the second case nothing waits once B has completed. If the numbering then restarted at 0, C
  // would get the ticket A holds, and A's late result would pass as C's.
  const Case cases[] = {
      {"a newer request voids an older one",
       {{'s', 'A', true}, {'s', 'B', true}, {'c', 'A', false}, {'c', 'B', true}}},
      {"A waiting, B completed, then C: A's late result is still dropped",
       {{'s', 'A', true},
        {'s', 'B', true},
        {'c', 'B', true},
        {'s', 'C', true},
        {'c', 'A', false},
        {'c', 'C', true}}},
      {"a result counts once", {{'s', 'A', true}, {'c', 'A', true}, {'c', 'A', false}}},
  };
  int caseNumber = 0;
  for (const Case& c : cases) {
    // The queue is a singleton that lives on between cases, so each case needs a key without
    // earlier tickets.
    const std::string key = "key " + std::to_string(++caseNumber);
    std::map<char, int> tickets;
    for (const Step& step : c.steps) {
      if (step.op == 's') {
        tickets[step.request] = AsyncWaitQueue::Singleton().AsyncStart(key);
      } else {
        EXPECT_EQ(AsyncWaitQueue::Singleton().AsyncComplete(key, tickets[step.request]), step.accepted)
            << c.what << ": completing " << step.request;
      }
    }
    // Each case ends with its latest request completed, so nothing may be left waiting.
    EXPECT_FALSE(AsyncWaitQueue::Singleton().IsWaiting(key)) << c.what;
  }
  // Tickets are counted per key: the first one is 0 even though other keys have been used before.
  EXPECT_EQ(AsyncWaitQueue::Singleton().AsyncStart("fresh key"), 0);
  // The key was never started, so even 0, the number its first request would get, is refused.
  EXPECT_FALSE(AsyncWaitQueue::Singleton().AsyncComplete("other key", 0));
}

// Whatever the order of arrival, the cubemap of the level asked for last has to be the one that
// stays.
TEST_F(QualityTest, ACubemapArrivingAfterANewerLevelWasAskedForIsDropped) {
  struct Case {
    const char* what;
    std::vector<std::string> levels;
    std::vector<std::string> arrivals;
  };
  const Case cases[] = {
      {"the first arrives after the second was asked for", {"Low", "High"}, {"low", "high"}},
      {"the second arrives first", {"Low", "High"}, {"high", "low"}},
      {"a level without cubemap between them", {"Low", "Middle", "High"}, {"low", "high"}},
  };
  int round = 0;
  for (const Case& c : cases) {
    // The loads object outlives NewQuality and keeps its assets, so keys such as round1/low and
    // round2/low keep the rounds apart.
    const std::string prefix = "round" + std::to_string(++round) + "/";
    NewQuality();
    Profile("Low").scene = SceneWithCubemap(prefix + "low");
    Profile("Middle");
    Profile("High").scene = SceneWithCubemap(prefix + "high");
    loads.Make<Cubemap>(prefix + "low");
    auto highCubemap = loads.Make<Cubemap>(prefix + "high");
    Start();
    // All levels are requested before any cubemap is delivered, so the loads of "Low" and "High"
    // wait side by side. "Middle" has no scene and adds none.
    for (const std::string& level : c.levels) Quality::set_CurrentQuality(level);
    for (const std::string& arrival : c.arrivals) loads.Deliver(prefix + arrival);
    // The high cubemap is new in each round, so a texture left over from the round before cannot
    // satisfy this check.
    EXPECT_EQ(Global(QualitySetting::SceneCubeMapPropertyName), highCubemap) << c.what;
  }
}

TEST_F(QualityTest, AProfileLightsOneRendererThroughItsPropertyBlock) {
  // The masks split the renderers: bit 8 gives layer 8 the scene sun, while bits 9 and 0 give
  // layers 9 and 0 the hero sun.
  engine::Light* sceneSun = Sun("scene sun", 1 << 8);
  sceneSun->color = Color(1, 1, 0.5f, 1);
  engine::Light* heroSun = Sun("hero sun", (1 << 9) | 1);
  heroSun->color = Color(0.5f, 0.5f, 0.5f, 1);
  heroSun->intensity = 2;
  // Turning 90 degrees about x points the light's forward axis from +z to straight down, so its
  // backward direction is (0, 1, 0).
  heroSun->transform()->set_rotation(engine::Quaternion::Euler(90, 0, 0));
  Vitrel::AdditionLight* fill = Addition("fill", Vitrel::LightLayer::Light2);
  QualitySetting& high = Profile("High");
  high.ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  high.sun = engine::Ref<engine::Light>(sceneSun);
  high.characterSun = engine::Ref<engine::Light>(heroSun);
  // The fill light sits at index 1 behind a null but carries Light2. Finding its colour under
  // number 2 shows that the index plays no part.
  high.additionLights = {nullptr, engine::Ref<Vitrel::AdditionLight>(fill)};
  high.scene = SceneWithCubemap("cubemaps/scene.cubemap");
  high.character = std::make_shared<Vitrel::QualityCharacter>();
  high.character->enableReflectionCubemap = true;
  high.character->reflectionCubemap.assetKey = "cubemaps/hero.cubemap";
  auto sceneCubemap = loads.Make<Cubemap>("cubemaps/scene.cubemap");
  loads.Make<Cubemap>("cubemaps/hero.cubemap");
  // The level stays at "Middle", which has no profile, so "High" takes effect just through the
  // calls below that name it.
  Start();
  const int cubemap0 = Shader::PropertyToID("VTL_GReflectionCubemap0");
  const int cubemap1 = Shader::PropertyToID("VTL_GReflectionCubemap1");

  RendererMaterialPropertyBlock* prop = BlockOn("prop", 0);
  // A value of the block's own, which has to survive both applying the profile and taking it away
  // again.
  prop->SetFloat("_Kept", 1, false);
  Quality::ActivityRendererQuality("High", prop);
  const engine::MaterialPropertyBlock& drawn = Drawn(prop);
  EXPECT_EQ(drawn.GetColor(Shader::PropertyToID("glstate_lightmodel_ambient")), Color(0.2f, 0.2f, 0.2f, 1));
  // The colour is multiplied by the intensity, alpha included: 0.5 * 2 = 1 for red, green and
  // blue, and 1 * 2 = 2 for alpha.
  EXPECT_EQ(drawn.GetColor(Shader::PropertyToID("_LightColor0")), Color(1, 1, 1, 2)) << "from the hero sun";
  const engine::Vector4 direction = drawn.GetVector(Shader::PropertyToID("_WorldSpaceLightPos0"));
  EXPECT_NEAR(direction.y, 1.0f, 1e-5f) << "the light's backward direction";
  // A w of 0 marks the vector as a direction, the convention for directional lights.
  EXPECT_EQ(direction.w, 0.0f);
  EXPECT_TRUE(drawn.HasColor(Shader::PropertyToID("VTL_GAdditionLightColor2")));
  // A renderer on layer 0 takes neither cubemap, which is why its values were applied at once
  // without waiting for a load.
  EXPECT_FALSE(drawn.HasTexture(cubemap0));
  EXPECT_FALSE(drawn.HasTexture(cubemap1));
  EXPECT_EQ(drawn.size(), 6u) << "ambient, sun direction and colour, the fill light's two, and its own";

  RendererMaterialPropertyBlock* house = BlockOn("house", 8);
  Quality::ActivityRendererQuality("High", house);
  EXPECT_EQ(house->delayActiveCount(), 1) << "held back for the cubemap";
  // Nothing is applied piecemeal: ambient and sun wait together with the cubemap, so the renderer
  // has no block at all yet.
  EXPECT_FALSE(house->RendererCache()->HasPropertyBlock());
  loads.Deliver("cubemaps/scene.cubemap");
  EXPECT_EQ(Drawn(house).GetTexture(cubemap0), sceneCubemap);
  EXPECT_EQ(Drawn(house).GetColor(Shader::PropertyToID("_LightColor0")), Color(1, 1, 0.5f, 1))
      << "the scene sun";

  RendererMaterialPropertyBlock* hero = BlockOn("hero", 9);
  Quality::ActivityRendererQuality("High", hero);
  // Destroyed while its cubemap is still loading, so the completion below runs for a block that no
  // longer exists.
  engine::Object::DestroyImmediate(hero->gameObject());
  loads.Deliver("cubemaps/hero.cubemap");
  EXPECT_TRUE(capture->messages(engine::LogType::Exception).empty())
      << "a cubemap for a destroyed block does nothing";

  RendererMaterialPropertyBlock* late = BlockOn("late", 9);
  Quality::ActivityRendererQuality("High", late);
  Quality::DeactivityRendererQuality(late);
  // The block has no values of its own, so taking the profile away, cubemap included, leaves it
  // empty.
  EXPECT_TRUE(Drawn(late).isEmpty());
  EXPECT_EQ(late->delayActiveCount(), 0) << "the cubemap was at hand";
  Quality::DeactivityRendererQuality(prop);
  EXPECT_EQ(Drawn(prop).size(), 1u) << "only the block's own value is left";
  Quality::ActivityRendererQuality("Ultra", prop);
  EXPECT_EQ(Drawn(prop).size(), 1u) << "a level without profile changes nothing";
}

TEST_F(QualityTest, AQualityRendererTakesTheLevelsMaterialAndDropsALateOne) {
  auto config = std::make_shared<Vitrel::QualityMaterialConfig>();
  // The third key has no value at its index, so the arrays differ in length on purpose.
  config->matKeys = {"Low", "High", "Ignored"};
  config->matValues = {Vitrel::UnreferenceMaterialField("mats/low.mat"),
                       Vitrel::UnreferenceMaterialField("mats/high.mat")};
  auto lowMaterial = loads.Make<engine::Material>("mats/low.mat");
  auto highMaterial = loads.Make<engine::Material>("mats/high.mat");
  QualitySetting& high = Profile("High");
  high.ambientLight = Color(0, 1, 0, 1);
  Start();

  engine::MeshRenderer* renderer = MakeRendered("statue", {MakeMaterial("stone")});
  std::shared_ptr<engine::Material> authored = renderer->sharedMaterial();
  GameObject* object = renderer->gameObject();
  // Kept inactive while the components are added, so that the chooser has its configuration before
  // it becomes active.
  object->SetActive(false);
  auto* block = object->AddComponent<RendererMaterialPropertyBlock>();
  auto* chooser = object->AddComponent<Vitrel::QualityRenderer>();
  chooser->materialConfig = config;
  object->SetActive(true);
  EXPECT_EQ(chooser->CurrentQuality(), "Middle");
  EXPECT_TRUE(chooser->IsLoading()) << "Middle has no material";
  // Without a material for the level, the renderer keeps the one it was authored with.
  EXPECT_EQ(renderer->sharedMaterial(), authored);

  // Both loads are now waiting, and the newer one is delivered first.
  Quality::set_CurrentQuality("Low");
  Quality::set_CurrentQuality("High");
  loads.Deliver("mats/high.mat");
  EXPECT_EQ(renderer->sharedMaterial(), highMaterial);
  EXPECT_FALSE(chooser->IsLoading());
  // The late result is not shown but is kept in its field, which is why fixing the level to "Low"
  // further down needs no second delivery.
  loads.Deliver("mats/low.mat");
  EXPECT_EQ(renderer->sharedMaterial(), highMaterial)
      << "the low material came for a level no longer asked for";

  chooser->set_FixedQuality("Low");
  EXPECT_EQ(renderer->sharedMaterial(), lowMaterial) << "already loaded, applied at once";
  // The global level is "High" at this point. The chooser applies profile values to the block when
  // its fixed level equals the current level, so here they are removed.
  EXPECT_TRUE(block->RendererCache()->propertyBlock().isEmpty())
      << "a fixed level other than the current one";
  chooser->set_FixedQuality("High");
  EXPECT_EQ(
      block->RendererCache()->propertyBlock().GetColor(Shader::PropertyToID("glstate_lightmodel_ambient")),
      Color(0, 1, 0, 1));
  Quality::set_CurrentQuality("Low");
  EXPECT_EQ(renderer->sharedMaterial(), highMaterial) << "a fixed level ignores the global one";
}

// The default is found by position, not by the name "Middle": index 1 of whatever list is set. A
// list of one name has no such entry, and asking for the default throws.
TEST_F(QualityTest, TheNamesCanBeReplacedAndTheDefaultIsTheSecond) {
  EXPECT_EQ(Quality::DefaultQuality(), "Middle");
  Quality::QualityNames = {"Fast", "Fancy", "Fabulous"};
  EXPECT_EQ(Quality::DefaultQuality(), "Fancy");
  Quality::QualityNames = {"Only"};
  EXPECT_THROW(Quality::DefaultQuality(), std::out_of_range);
}

TEST_F(QualityTest, ProfileDocumentsKeepTheirCubemapsAndMaterialsAsResourcePaths) {
  // Resolves every reference to null. The documents below still decode, because cubemaps and
  // materials are stored as path strings and not as object references.
  struct References : engine::ReferenceSource, engine::ReferenceNamer {
    engine::Object* LocalObject(int64_t) override { return nullptr; }
    engine::Object* LocalComponent(int64_t) override { return nullptr; }
    engine::Object* Asset(const std::string&, const std::string&, const engine::TypeInfo&) override {
      return nullptr;
    }
    nlohmann::json Name(engine::Object*) override { return nullptr; }
  } references;
  const std::string document = R"({"type": "Vitrel.QualityScene", "fields": {
      "enableReflectionCubemap": true, "reflectionCubemap": "Cubemaps/Sky.cubemap", "topLightPower": 2}})";
  std::string error;
  auto payload = std::make_shared<const std::string>(document);
  auto scene = std::dynamic_pointer_cast<Vitrel::QualityScene>(
      engine::DecodeAsset("ScriptableObject", {payload, *payload}, "sky.asset", &error));
  ASSERT_NE(scene, nullptr) << error;
  // Decoding stores just the path; no cubemap was made for it and none is delivered.
  EXPECT_EQ(scene->reflectionCubemap.assetKey, "Cubemaps/Sky.cubemap");
  EXPECT_EQ(scene->topLightPower, 2.0f);
  EXPECT_EQ(scene->topLightIntensity, 0.5f) << "a field left out keeps its default";
  nlohmann::json written = engine::FieldWriter(references).WriteObject(scene->GetType(), *scene);
  EXPECT_EQ(written["reflectionCubemap"], "Cubemaps/Sky.cubemap");

  // The second material entry is a number where a path is expected, to see how one bad element is
  // treated.
  auto config = std::make_shared<const std::string>(
      R"({"type": "Vitrel.QualityMaterialConfig", "fields": {"matKeys": ["Low"], "matValues": ["mats/low.mat", 3]}})");
  auto read = std::dynamic_pointer_cast<Vitrel::QualityMaterialConfig>(
      engine::DecodeAsset("ScriptableObject", {config, *config}, "mats.asset", &error));
  ASSERT_NE(read, nullptr) << error;
  // The bad entry is reported but keeps its place, so values after it would still line up with
  // their keys.
  ASSERT_EQ(read->matValues.size(), 2u);
  EXPECT_EQ(read->matValues[0].assetKey, "mats/low.mat");
  EXPECT_TRUE(capture->Contains("mats.asset: fields.matValues[1]: expected a string"));

  auto cubemap = std::make_shared<const std::string>(R"({"size": 32})");
  auto decoded =
      std::dynamic_pointer_cast<Cubemap>(engine::DecodeAsset("Cubemap", {cubemap, *cubemap}, "c", &error));
  ASSERT_NE(decoded, nullptr) << error;
  EXPECT_EQ(decoded->width(), 32);
  // Zero lies just below the accepted range. The decoder then returns null and gives the reason
  // through the error argument.
  auto bad = std::make_shared<const std::string>(R"({"size": 0})");
  EXPECT_EQ(engine::DecodeAsset("Cubemap", {bad, *bad}, "c", &error), nullptr);
  EXPECT_EQ(error, "a cubemap's \"size\" must be a whole number from 1 to 16384");
}

}  // namespace
