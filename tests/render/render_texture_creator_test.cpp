// test-labels: threads
// Model previews in C++ over a rig template built by halcyra-bundle: the slot rule over take and
// release sequences, Release once per creator, run, the model deletions and lookups, the shared
// click handlers, the holder's pool reference, and what the creator does when the rig, the camera,
// the model parent, the widget or the follower is missing, or a model's height makes no scale.
#include "render/render_texture_creator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/game_object_pool.h"
#include "assets/resident_object_manager.h"
#include "assets/wait_load_asset.h"
#include "client/resource_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/foundation_fixture.h"
#include "luabridge/lua_object_pool.h"
#include "render/preview_rig_content.h"
#include "render/render_camer_holder.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "widgets/ui_event_listener.h"
#include "widgets/ui_texture.h"
#include "world/actor_object.h"
#include "world/camera_flow.h"

namespace {

using Vesk::RenderCamerHolder;
using Vesk::RenderTextureCreator;

// The boot scene has no objects. The rig template comes from the shared preview content, so its
// source path and its parts are defined in one place.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source(preview_testing::kRigSource, preview_testing::RigTemplate());
  }
};

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

constexpr double kFrame = 0.025;
// Slots are counted from one above this value, so the first creator to take one gets 11.
constexpr int kLayerStart = 10;
// Distance between rigs along x: slot 11 stands at 50 * (11 - 10) = 50 and slot 12 at 100, so two
// live rigs do not stand in the same place.
constexpr int kOffset = 50;

class RenderTextureCreatorTest : public foundation_testing::FoundationTest {
 protected:
  // The slot counter, the list of layers, the click handlers and the object pool are static and
  // outlive a test, so they are cleared here as well as in TearDown. Without this the first slot
  // of a test would depend on the tests before it.
  void SetUp() override {
    FoundationTest::SetUp();
    BrumelFramework::LuaObjectPool::Clear();
    RenderCamerHolder::ResetState();
    RenderTextureCreator::onClick.clear();
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), kFrame));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(kFrame));
    managers = engine::GameObject::Create("Managers");
    // The managers stay inactive while their components are added, so the pool has its default
    // strategy before the object becomes active.
    managers->SetActive(false);
    managers->AddComponent<Vesk::ResourceManager>();
    pool = managers->AddComponent<Vesk::GameObjectPool>();
    pool->defaultPoolStrategy = Vesk::GameObjectPool::PoolStrategy(0, -1, -1);
    managers->AddComponent<Vesk::ResidentObjectManager>();
    managers->SetActive(true);
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    RenderCamerHolder::ResetState();
    RenderTextureCreator::onClick.clear();
    BrumelFramework::LuaObjectPool::Clear();
    testing_support::ReleaseAllAssets(kFrame);
    FoundationTest::TearDown();
  }

  // Looks the pool up anew on each call, so a check sees its current state and not one remembered
  // from before a registration.
  std::shared_ptr<Vesk::GameObjectPool::Pool> RigPool() const {
    return pool->getPool(RenderCamerHolder::GetRenderCamera());
  }
  // Registering only starts the load, so the helper steps frames until the pool has stopped
  // loading and then requires a template, without which a show gets no rig. A failed ASSERT leaves
  // only this helper; the calling test carries on.
  void RegisterRig() {
    pool->RegisterPool(RenderCamerHolder::GetRenderCamera(), false, nullptr);
    ASSERT_TRUE(testing_support::FramesUntil([this] { return !RigPool()->Loading(); }, kFrame));
    ASSERT_NE(RigPool()->Template(), nullptr);
  }
  // A creator on a new widget object, its camera at layer 10 and rigs 50 apart.
  RenderTextureCreator* Creator(const std::string& type = "role", float width = 64, float height = 32) {
    engine::GameObject* owner = engine::GameObject::Create("Widget");
    owner->AddComponent<widgets::UITexture>();
    RenderTextureCreator* creator = RenderTextureCreator::create(owner, type, width, height, 0, 0, 0.2f);
    creator->SetCameraParam(60, 100, kLayerStart, kOffset);
    return creator;
  }
  // The object carries no ActorObject, so it has no height to scale by. Tests that do not look at
  // scaling therefore pass false as the third argument of ShowModel, which keeps the warning about
  // the scale out of their logs.
  static engine::GameObject* Model(const std::string& name = "Model") {
    return engine::GameObject::Create(name);
  }
  std::vector<std::string> Logged(engine::LogType type) const { return console->messages(type); }

  engine::GameObject* managers = nullptr;
  Vesk::GameObjectPool* pool = nullptr;
};

// Steps are "a+" (a shows a model: its first show takes a rig and a slot) and "a-" (a is released).
struct SlotCase {
  // Steps are separated by spaces, and a letter stands for one creator through the whole case. A
  // letter may be released without ever showing, as x is in the last case.
  const char* steps;
  std::vector<int> slots;  // of each first show, in order
  // Number of creators still holding a slot after the last step; compared with now_layer.
  int counter;
  // The slots still held after the last step, in the order they were taken.
  std::vector<int> layers;
};

// A new slot is one above the last one held, or 11 when none is held; the count of holders is not
// used for it. In "a+ b+ a- c+" a has 11 and b has 12. After a is released one holder is left, and
// counting would give c 10 + 2 = 12, which b still has. Going by the list, {12}, c gets 13. Slot
// 11 is not reused while b lives, but in "a+ a- b+" the list is empty again and b gets 11.
TEST_F(RenderTextureCreatorTest, NoTwoLiveCreatorsShareASlotWhateverTheOrderOfTakesAndReleases) {
  RegisterRig();
  const SlotCase cases[] = {
      {"a+ b+", {11, 12}, 2, {11, 12}},
      {"a+ b+ a- c+", {11, 12, 13}, 2, {12, 13}},
      {"a+ b+ c+ b- d+", {11, 12, 13, 14}, 3, {11, 13, 14}},
      {"a+ a- b+", {11, 11}, 1, {11}},
      {"a+ a+ b+", {11, 12}, 2, {11, 12}},
      {"a+ a- a- a+ b+", {11, 11}, 1, {11}},
      {"a+ b+ a- x- c+ c-", {11, 12, 13}, 1, {12}},
  };
  for (const SlotCase& test : cases) {
    SCOPED_TRACE(test.steps);
    // The creators of the previous case still exist, so only this reset makes each case start from
    // slot 11.
    RenderCamerHolder::ResetState();
    std::map<char, RenderTextureCreator*> creators;
    std::vector<int> slots;
    std::istringstream steps(test.steps);
    for (std::string step; steps >> step;) {
      // A reference into the map: a new letter inserts a null pointer, and the assignment on the
      // next line stores the new creator under it.
      RenderTextureCreator*& creator = creators[step[0]];
      if (!creator) creator = Creator();
      if (step[1] == '-') {
        creator->Release();
        continue;
      }
      // Has to be worked out before ShowModel, which gives the creator its rig. The haveRelease
      // test leaves out a show after a release: in "a+ a- a- a+ b+" the second show of a takes no
      // slot, so only the first a and b are recorded, both with 11.
      const bool first = creator->rig() == nullptr && !creator->haveRelease();
      creator->ShowModel(Model(), "m", false, 2);
      if (first) slots.push_back(creator->slot());
    }
    EXPECT_EQ(slots, test.slots);
    EXPECT_EQ(RenderCamerHolder::now_layer, test.counter);
    EXPECT_EQ(RenderCamerHolder::layers, test.layers);
    for (auto& [name, creator] : creators) {
      // A creator that never showed, such as x, has no rig to place. For the others the position
      // follows from the slot, for example 50 * (13 - 10) = 150 for slot 13.
      if (creator->rig()) {
        EXPECT_EQ(creator->rig()->localPosition().x, kOffset * (creator->slot() - kLayerStart)) << name;
      }
    }
  }
}

TEST_F(RenderTextureCreatorTest, ReleaseRunsOnceAndGivesTheRigBackOnce) {
  RegisterRig();
  RenderTextureCreator* first = Creator();
  RenderTextureCreator* second = Creator();
  first->ShowModel(Model(), "hero", false, 2);
  second->ShowModel(Model(), "pet", false, 2);
  // The rig, the camera and the texture are fetched while the creator still has them, since the
  // checks after the release look at the same objects. The shared pointer also keeps the texture
  // object in memory, so it can still be asked whether it was destroyed.
  engine::GameObject* rig = first->rig()->gameObject();
  engine::Camera* camera = first->renderCamera();
  const std::shared_ptr<engine::RenderTexture> texture = camera->targetTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(first->uiTexture()->mainTexture(), texture);

  first->Release();
  EXPECT_EQ(RenderCamerHolder::now_layer, 1);
  EXPECT_EQ(RenderCamerHolder::layers, std::vector<int>{12});
  EXPECT_EQ(camera->targetTexture(), nullptr);
  // One idle object is the returned rig. The checks further down expect 1 again, since a second
  // return would make it 2 or disturb the rig.
  EXPECT_EQ(RigPool()->IdleCount(), 1u);
  EXPECT_FALSE(rig->activeSelf());
  EXPECT_TRUE(first->renderDict().empty());
  EXPECT_TRUE(first->models().empty());

  // Neither a second release, nor enabling, disabling and destroying afterwards touch the rig.
  first->Release();
  // Toggling the component and destroying its object are the other ways a clean-up could run
  // again. Destroy takes effect at the end of the frame, so Step is needed before the results are
  // read.
  first->set_enabled(false);
  first->set_enabled(true);
  engine::Object::Destroy(first->gameObject());
  Step(kFrame);
  EXPECT_TRUE(texture->destroyed());
  EXPECT_EQ(RenderCamerHolder::now_layer, 1);
  EXPECT_EQ(RenderCamerHolder::layers, std::vector<int>{12});
  EXPECT_EQ(RigPool()->IdleCount(), 1u);
  EXPECT_FALSE(rig->activeSelf());
  // The second creator took slot 12 and must keep both its slot and its active rig through
  // everything done to the first.
  EXPECT_EQ(second->slot(), 12);
  EXPECT_TRUE(second->rig()->gameObject()->activeSelf());
  EXPECT_TRUE(Logged(engine::LogType::Warning).empty());
}

// The model's parent, layer and name are checked because a show that fails for want of a rig must
// stop before it changes any of them.
TEST_F(RenderTextureCreatorTest, ACreatorThatNeverTookASlotReleasesNoneAndAShowWithoutARigLeavesTheModel) {
  // The pool has no template: no rig, so no slot.
  RenderTextureCreator* lonely = Creator();
  engine::GameObject* model = Model();
  model->set_layer(3);
  lonely->ShowModel(model, "hero", true, 2);
  EXPECT_EQ(lonely->rig(), nullptr);
  EXPECT_EQ(model->transform()->parent(), nullptr);
  EXPECT_EQ(model->layer(), 3);
  EXPECT_EQ(model->name(), "Model");
  EXPECT_EQ(Logged(engine::LogType::Error),
            std::vector<std::string>{"RenderTextureCreator::ShowModel error!no preview rig!model=Model"});

  RegisterRig();
  RenderTextureCreator* taker = Creator();
  taker->ShowModel(Model(), "a", false, 2);
  // Released only now, when another creator holds slot 11. A release that lowered the counter
  // without having taken a slot would leave 0 here and could free a slot that is in use.
  lonely->Release();
  EXPECT_EQ(RenderCamerHolder::now_layer, 1);
  EXPECT_EQ(RenderCamerHolder::layers, std::vector<int>{11});
  EXPECT_EQ(taker->slot(), 11);
}

// The scale is the base divided by the height: 2.0 / 1.6 = 1.25, and 2.5 / 2 = 1.25 for an actor
// without a top point. A height of 0, a negative one or NaN gives no usable quotient, and an
// object without an ActorObject has no height at all; these fall back to a scale of 1 with one
// warning.
TEST_F(RenderTextureCreatorTest, AHeightThatMakesNoScaleScalesOneWithAWarning) {
  RegisterRig();
  RenderTextureCreator* creator = Creator();
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  // Without a top point the height is 2.
  const struct {
    // Serves as the trace label and as the name the model is shown under, so it must be unique:
    // renderScale is looked up by it.
    const char* name;
    bool actor;
    bool topPoint;
    // Read only when topPoint is true; the rows without a top point leave it at 0.
    float height;
    float base;
    float scale;
    bool warned;
  } cases[] = {
      {"tall", true, true, 1.6f, 2.0f, 1.25f, false}, {"none", true, false, 0, 2.5f, 1.25f, false},
      {"flat", true, true, 0.0f, 2.0f, 1.0f, true},   {"under", true, true, -1.0f, 2.0f, 1.0f, true},
      {"nan", true, true, kNaN, 2.0f, 1.0f, true},    {"plain", false, false, 0, 2.0f, 1.0f, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Warnings are counted per case, so those of earlier cases have to go first.
    console->Clear();
    engine::GameObject* model = Model();
    if (test.actor) {
      auto* actor = model->AddComponent<ActorObject>();
      if (test.topPoint) {
        engine::GameObject* top = engine::GameObject::Create("Top");
        top->transform()->SetParent(model->transform(), false);
        // The top point is a child of the model, so its local y is the height above the model's
        // origin.
        top->transform()->set_localPosition({0, test.height, 0});
        actor->topPoint = engine::Ref<engine::Transform>(top->transform());
      }
    }
    creator->ShowModel(model, test.name, true, test.base);
    // An exact comparison is possible because 2 / 1.6 rounds to exactly 1.25 in float and the
    // other results are exact.
    EXPECT_EQ(creator->renderScale().at(test.name), test.scale);
    // The scale is put on the parent the model was hung under, equally on the three axes, and not
    // on the model itself.
    EXPECT_EQ(model->transform()->parent()->localScale(),
              engine::Vector3(test.scale, test.scale, test.scale));
    EXPECT_EQ(Logged(engine::LogType::Warning).size(), test.warned ? 1u : 0u);
  }
}

TEST_F(RenderTextureCreatorTest, RunDeletionsAndLookupsWorkOnTheRigsParts) {
  RegisterRig();
  RenderTextureCreator* creator = Creator();
  EXPECT_FALSE(creator->run()) << "no camera yet";
  // Setting run without a camera must be harmless; the camera arrives with the first show.
  creator->set_run(true);
  EXPECT_EQ(creator->FindModel("hero"), nullptr) << "no model parent yet";
  creator->ShowModel(Model(), "hero", false, 2);
  creator->ShowModel(Model(), "pet", false, 2);
  EXPECT_TRUE(creator->run());
  creator->set_run(false);
  // run follows the active state of the camera's object, so switching it off stops the camera
  // while the rig and its models stay.
  EXPECT_FALSE(creator->renderCamera()->gameObject()->activeSelf());
  EXPECT_FALSE(creator->run());
  creator->set_run(true);

  // A Ref and not a raw pointer, because it turns false once the object is destroyed and can still
  // be tested after that.
  const engine::Ref<engine::GameObject> hero(creator->FindModel("hero"));
  ASSERT_TRUE(hero);
  EXPECT_EQ(creator->FindModel(""), nullptr);
  EXPECT_FALSE(creator->DelModel(""));
  EXPECT_FALSE(creator->DelModel("nobody"));
  EXPECT_TRUE(creator->DelModel("hero"));
  EXPECT_TRUE(hero) << "destroyed at the end of the frame";
  Step(kFrame);
  EXPECT_FALSE(hero);

  // The parent is fetched through the pet while that model can still be found. Deletion is
  // deferred, so the child count stays 1 until the frame ends; the hero went in the step before.
  engine::Transform* modelParent = creator->FindModel("pet")->transform()->parent();
  creator->DelModels();
  EXPECT_EQ(modelParent->childCount(), 1);
  Step(kFrame);
  EXPECT_EQ(modelParent->childCount(), 0);

  engine::Transform* cameraObject = creator->renderCamera()->transform();
  for (const char* name : {"one", "two"}) Model(name)->transform()->SetParent(cameraObject, false);
  // Unlike DelModels, this removes the children under the camera immediately, so the count is 0
  // without a step.
  creator->DelModelsZPADD();
  EXPECT_EQ(cameraObject->childCount(), 0) << "at once";

  // The rig has no model parent for the type "nowhere". The show still takes a rig and records the
  // model, but lookups and deletions work through the parent, so they find nothing and the record
  // stays at one entry.
  RenderTextureCreator* parentless = Creator("nowhere");
  parentless->ShowModel(Model(), "lost", false, 2);
  EXPECT_NE(parentless->rig(), nullptr);
  EXPECT_EQ(parentless->FindModel("lost"), nullptr);
  EXPECT_FALSE(parentless->DelModel("lost"));
  parentless->DelModels();
  EXPECT_EQ(parentless->models().size(), 1u);
}

// The handlers sit in one static table by name, so they belong to no single creator: a click on
// either widget runs whatever is stored under key at that moment.
TEST_F(RenderTextureCreatorTest, ClickHandlersAreSharedByNameAndTheLastOneWins) {
  RegisterRig();
  RenderTextureCreator* first = Creator();
  RenderTextureCreator* second = Creator();
  first->ShowModel(Model(), "a", false, 2);
  second->ShowModel(Model(), "b", false, 2);
  std::string heard;
  // The handlers refer to the local string and stay in the static table after the test body ends,
  // until TearDown clears it. No click may come in between.
  RenderTextureCreator::SetOnClick("other", [&] { heard += "o"; });
  UIEventListener::Get(first->gameObject())->OnClick();
  EXPECT_EQ(heard, "") << "only the handler under \"click\" runs";
  RenderTextureCreator::SetOnClick(RenderTextureCreator::key, [&] { heard += "1"; });
  // Replaces the handler set just before it. Two clicks on two different widgets therefore give
  // "22", with no "1" in it.
  RenderTextureCreator::SetOnClick(RenderTextureCreator::key, [&] { heard += "2"; });
  UIEventListener::Get(first->gameObject())->OnClick();
  UIEventListener::Get(second->gameObject())->OnClick();
  EXPECT_EQ(heard, "22");
}

TEST_F(RenderTextureCreatorTest, MissingPartsOfTheRigMakeTheStepsThatReachThemDoNothing) {
  RegisterRig();
  engine::GameObject* owner = engine::GameObject::Create("Bare");  // no texture widget
  // A width of 0 and an owner without a UITexture leave the camera with no target texture. The
  // show still goes through and logs a single error.
  RenderTextureCreator* creator = RenderTextureCreator::create(owner, "role", 0, 16, 0, 0, 0);
  creator->SetCameraParam(60, 100, kLayerStart, kOffset);
  creator->SetRenderTextureParam(1, 7, 16, 9, -1);
  creator->ShowModel(Model(), "hero", false, 2);
  EXPECT_EQ(creator->renderCamera()->targetTexture(), nullptr);
  EXPECT_EQ(Logged(engine::LogType::Error), std::vector<std::string>{"Camera targetTexture is Null"});
  EXPECT_TRUE(Logged(engine::LogType::Warning).empty()) << "no texture, so no numbers read";
  EXPECT_EQ(creator->uiTexture(), nullptr);

  RenderTextureCreator* other = Creator();
  // The sample count 2 and the depth 24 are taken over as given. The remaining numbers, 7, 9 and
  // -1, match the three warnings counted below, and the format, wrap and filter modes come out as
  // ARGB32, Repeat and Point. The first creator was given the same three numbers but had no
  // texture to apply them to, so it warned about none.
  other->SetRenderTextureParam(2, 7, 24, 9, -1);
  other->ShowModel(Model(), "pet", false, 2);
  const std::shared_ptr<engine::RenderTexture> texture = other->renderCamera()->targetTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->format(), engine::RenderTextureFormat::ARGB32);
  EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Repeat);
  EXPECT_EQ(texture->filterMode(), engine::FilterMode::Point);
  EXPECT_EQ(texture->antiAliasing(), 2);
  EXPECT_EQ(texture->depth(), 24);
  EXPECT_EQ(Logged(engine::LogType::Warning).size(), 3u);

  // Without the follower and then without the camera, the camera steps do nothing.
  engine::GameObject* target = Model("Target");
  // DestroyImmediate and not Destroy, so that the follower is already gone when the next line
  // runs. The camera's object is removed the same way two lines later.
  engine::Object::DestroyImmediate(other->renderCamera()->gameObject()->GetComponent<CameraFlow>());
  other->SetModelCameraFlow(target, 1, 2);
  engine::Object::DestroyImmediate(other->renderCamera()->gameObject());
  other->SetModelCameraFlow(target, 1, 2);
  other->RemoveModelCameraFlow();
  other->ShowModel(Model(), "third", false, 2);
  EXPECT_FALSE(other->run());
  other->DelModelsZPADD();
  // The slot is given back even though the camera no longer exists: 12 leaves the list and the
  // first creator's 11 stays.
  other->Release();
  EXPECT_EQ(RenderCamerHolder::layers, std::vector<int>{11});
}

TEST_F(RenderTextureCreatorTest, ADestroyedHolderDropsOneReferenceOfTheRigPoolAndNoneWithoutThePool) {
  RegisterRig();
  // A second registration of the same path adds a reference to the existing pool. With two
  // references, the loss of exactly one can be seen while the pool still exists.
  pool->RegisterPool(RenderCamerHolder::GetRenderCamera(), false, nullptr);
  EXPECT_EQ(RigPool()->RefCount(), 2);
  auto* holder = engine::GameObject::Create("Holder")->AddComponent<RenderCamerHolder>();
  engine::Object::DestroyImmediate(holder->gameObject());
  EXPECT_EQ(RigPool()->RefCount(), 1);

  // This holder outlives the managers, so on its own destruction there is no pool left to give a
  // reference back to. An exception raised there would show up in the log that is checked last.
  auto* orphan = engine::GameObject::Create("Orphan")->AddComponent<RenderCamerHolder>();
  engine::Object::DestroyImmediate(managers);
  engine::Object::DestroyImmediate(orphan->gameObject());
  EXPECT_TRUE(Logged(engine::LogType::Exception).empty());
}

}  // namespace
