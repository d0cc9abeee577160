// The scene data holder's entries and ground heights, and the height grid's cells and editor bake.
#include "world/scene_data_holder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/find_game_object.h"
#include "foundation/foundation_fixture.h"
#include "world/terrain_nav_data.h"

namespace Vesk {
namespace {

// Shared fixture for the holder and grid tests. The static helpers build scene objects in code,
// and HolderLines reads back what the holder logged through the base fixture's log.
// CollectDataTest derives from it to bake in editor mode.
class SceneDataHolderTest : public foundation_testing::FoundationTest {
 protected:
  // The playing flag and the host configuration are global, and CollectDataTest changes both. They
  // are put back before the base teardown, so that the next test starts in play mode with no layer
  // names set.
  void TearDown() override {
    engine::Application::set_isPlaying(true);
    base::HostConfig::Current().Clear();
    FoundationTest::TearDown();
  }

  // An object placed at `position` with `scale`.
  static engine::GameObject* Placed(const std::string& name, engine::Vector3 position, engine::Vector3 scale,
                                    engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The parent is set before the position, so `position` is a world position whatever the
    // parent's own transform is. The scale stays local.
    if (parent) object->transform()->SetParent(parent->transform());
    object->transform()->set_position(position);
    object->transform()->set_localScale(scale);
    return object;
  }
  // A holder whose entries are stored before it wakes, as the scene's are.
  static SceneDataHolder* Holder(const std::vector<std::pair<std::string, engine::GameObject*>>& objects) {
    engine::GameObject* object = engine::GameObject::Create("SceneData");
    // Adding a component to an inactive object holds back its wake-up. The start-up look-ups
    // therefore run at SetActive(true) below, when the entries are already stored.
    object->SetActive(false);
    auto* holder = object->AddComponent<SceneDataHolder>();
    for (const auto& [key, stored] : objects) holder->AddGameObjectData(key, stored);
    object->SetActive(true);
    return holder;
  }
  // "TerHeight" with two overlapping boxes: x and z 3 to 7 at height 2, then 4 to 8 at height 4.
  static engine::GameObject* HeightBoxes() {
    engine::GameObject* boxes = engine::GameObject::Create("TerHeight");
    // A box covers its position plus or minus half its scale: 5 - 2 = 3 to 5 + 2 = 7. Its height
    // is the y of its position, not its upper face, so this box answers 2 and not 2.5.
    Placed("A", {5, 2, 5}, {4, 1, 4}, boxes);
    Placed("B", {6, 4, 6}, {4, 1, 4}, boxes);
    return boxes;
  }
  // Makes a grid with a single cell. The outer key is x and the inner key is z. Both casts cut off
  // fractions, unlike the rounding in GetHeight, so pass whole coordinates.
  static TerrainNavData* Grid(float x, float z, float height) {
    auto* grid = engine::GameObject::Create("TerNavData")->AddComponent<TerrainNavData>();
    TerrainNavData::YToHeight column;
    column.Add(static_cast<int32_t>(z), height);
    grid->heightData.Add(static_cast<int32_t>(x), column);
    return grid;
  }
  // Keeps the messages of the holder's module alone, in log order, so that lines from other
  // modules can't upset the exact comparisons in the tests.
  std::vector<std::string> HolderLines() const {
    std::vector<std::string> lines;
    for (const Halcyra::LogItem& item : log->items()) {
      if (item.ModuleName == "SceneDataHolder") lines.push_back(item.Message);
    }
    return lines;
  }
};

TEST_F(SceneDataHolderTest, GroundHeightsComeFromTheGridElseTheFirstBoxElseTheDefaultHeight) {
  struct Case {
    const char* name;
    // A function rather than a ready list, so that each case creates its objects after the engine
    // reset in the loop.
    std::vector<std::pair<std::string, engine::GameObject*>> (*objects)();
    float x, z, height;
  };
  auto boxes = [] {
    return std::vector<std::pair<std::string, engine::GameObject*>>{
        {"TerSize", Placed("TerSize", {0, 1.5f, 0}, {20, 1, 30})}, {"TerHeight", HeightBoxes()}};
  };
  // With a grid present the boxes are not consulted at all: (6, 6) lies in both boxes, yet the
  // answer is 0 because the grid has no cell there.
  auto gridAndBoxes = [] {
    return std::vector<std::pair<std::string, engine::GameObject*>>{
        {"TerHeight", HeightBoxes()}, {"TerNavData", Grid(5, 5, 7)->gameObject()}};
  };
  auto noSize = [] {
    return std::vector<std::pair<std::string, engine::GameObject*>>{{"TerHeight", HeightBoxes()}};
  };
  auto childless = [] {
    return std::vector<std::pair<std::string, engine::GameObject*>>{
        {"TerSize", Placed("TerSize", {0, 1.5f, 0}, {20, 1, 30})},
        {"TerHeight", engine::GameObject::Create("TerHeight")}};
  };
  // Box edges count as inside: (7, 3) sits on the first box's largest x and smallest z and still
  // gives 2. At (7.5, 8) the first box ends at 7, so the second one, reaching 8, answers 4. The
  // unary plus turns each captureless lambda into a plain function pointer.
  const Case cases[] = {
      {"inside the first box only", +boxes, 3.5f, 3.5f, 2},
      {"on the first box's edge", +boxes, 7, 3, 2},
      {"where the boxes overlap the first wins", +boxes, 6, 6, 2},
      {"inside the second box only", +boxes, 7.5f, 8, 4},
      {"outside every box: TerSize's height", +boxes, 20, 20, 1.5f},
      {"the grid's cell, not the box", +gridAndBoxes, 5, 5, 7},
      {"a point without a cell answers 0 inside a box", +gridAndBoxes, 6, 6, 0},
      {"without TerSize the default height is 0", +noSize, 20, 20, 0},
      {"TerHeight without boxes", +childless, 5, 5, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty engine, so that the objects and the holder of the previous
    // case play no part.
    engine::Engine::Instance().Reset();
    SceneDataHolder* holder = Holder(c.objects());
    ASSERT_EQ(SceneDataHolder::singleton(), holder);
    EXPECT_EQ(holder->GetSceneHeight(c.x, c.z), c.height);
  }
}

TEST_F(SceneDataHolderTest, AbsentStartUpKeysAreLoggedAndTheStartUpGoesOn) {
  SceneDataHolder* holder = Holder({{"TerHeight", HeightBoxes()}});
  EXPECT_EQ(HolderLines(),
            (std::vector<std::string>{"GetGameObjectData error!key not exist!key===TerSize",
                                      "GetGameObjectData error!key not exist!key===TerNavData"}));
  // The point lies in both boxes, so the first one's height is expected.
  EXPECT_EQ(holder->GetSceneHeight(5, 5), 2) << "the boxes were still read";
  // This reads the unfiltered log, so it checks the very first line logged by any module.
  EXPECT_EQ(log->items().front().Severity, Halcyra::LogSeverity::Error);
}

TEST_F(SceneDataHolderTest, EntriesAnswerByKeyAndRefuseDuplicates) {
  // The three keys read at start-up are stored with null objects. That keeps the log empty, so the
  // later comparisons see just the lines this test causes.
  SceneDataHolder* holder = Holder({{"TerSize", nullptr}, {"TerHeight", nullptr}, {"TerNavData", nullptr}});
  engine::GameObject* role = engine::GameObject::Create("Role");
  holder->AddGameObjectData("MainRole", role);
  holder->AddVector3Data("Spawn", {1, 2, 3});
  holder->AddIntData("Level", 7);
  holder->AddStringData("Title", "Vale");
  EXPECT_EQ(holder->GetGameObjectData("MainRole"), role);
  EXPECT_EQ(holder->GetVector3Data("Spawn"), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(holder->GetIntData("Level"), 7);
  EXPECT_EQ(holder->GetStringData("Title"), "Vale");
  EXPECT_TRUE(HolderLines().empty()) << "stored null objects are present keys";

  // Missing objects and vectors are logged and answered with null or zero, while missing ints and
  // strings throw, as the loop below checks.
  EXPECT_EQ(holder->GetGameObjectData("Nope"), nullptr);
  EXPECT_EQ(holder->GetVector3Data("Nope"), engine::Vector3::zero);
  EXPECT_EQ(HolderLines(), (std::vector<std::string>{"GetGameObjectData error!key not exist!key===Nope",
                                                     "GetVector3Data error!key not exist!key===Nope"}));
  // Each lambda has its own type, so the unary plus is needed to give both the same function
  // pointer type; without it the braced list has no common element type to deduce.
  for (auto lookup : {+[](SceneDataHolder& h) { h.GetIntData("Nope"); },
                      +[](SceneDataHolder& h) { h.GetStringData("Nope"); }}) {
    try {
      lookup(*holder);
      // Reached when the look-up returns normally. An exception of another type passes the catch
      // and fails the test as well.
      ADD_FAILURE() << "a missing key must fail";
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "The given key 'Nope' was not present in the dictionary.");
    }
  }
  // A second add under a present key throws and leaves the first value, 7, in place. The key alone
  // decides, so adding a null object is refused too.
  EXPECT_THROW(holder->AddIntData("Level", 8), std::invalid_argument);
  EXPECT_THROW(holder->AddGameObjectData("MainRole", nullptr), std::invalid_argument);
  EXPECT_EQ(holder->GetIntData("Level"), 7);

  // DestroyImmediate is used so that the object is already gone at the next line. Its key was
  // stored, but the look-up must not hand out the dead object.
  engine::Object::DestroyImmediate(role);
  EXPECT_EQ(holder->GetGameObjectData("MainRole"), nullptr) << "a gone object reads as none";
}

// The older holder is destroyed first, which shows that a holder clears the singleton on
// destruction just when it is the current one. In the opposite order that check would go untested.
TEST_F(SceneDataHolderTest, TheLastHolderToWakeIsCurrentUntilItIsDestroyed) {
  SceneDataHolder* first = Holder({});
  SceneDataHolder* second = Holder({});
  EXPECT_EQ(SceneDataHolder::singleton(), second);
  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(SceneDataHolder::singleton(), second) << "the older one does not clear the newer one";
  engine::Object::DestroyImmediate(second->gameObject());
  EXPECT_EQ(SceneDataHolder::singleton(), nullptr);
}

TEST_F(SceneDataHolderTest, GridCellsRoundHalvesToEvenAndOnlyRealCoordinatesHaveOne) {
  TerrainNavData* grid = Grid(2, 2, 1.25f);
  TerrainNavData::YToHeight column;
  column.Add(-2, 6);
  column.Add(2, 3);
  grid->heightData.Add(4, column);
  grid->heightData.Add(-2, column);
  EXPECT_EQ(grid->gameObject()->layer(), 13) << "the grid's object goes to ColliderScene";
  struct Case {
    float x, z, height;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4, and -2.5 and -1.5 both become
  // -2. NaN, infinities and values beyond int32 such as 3e9 answer 0. The last x is stored as
  // 2147483520, the largest float below 2^31, so it still fits an int32 and simply has no column.
  const Case cases[] = {{2, 2, 1.25f}, {2.5f, 2, 1.25f},  {3.5f, 2, 3},  {2.4f, 1.6f, 1.25f}, {3, 2, 0},
                        {2, 3, 0},     {-2.5f, -2.5f, 6}, {-1.5f, 2, 3}, {nan, 2, 0},         {2, inf, 0},
                        {-inf, 2, 0},  {3e9f, 2, 0},      {4, -3e9f, 0}, {2.1474835e9f, 2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(grid->GetHeight(c.x, c.z), c.height) << "(" << c.x << ", " << c.z << ")";
  }
}

// A bake over a navigation mesh with a floor at y = 0 over x and z from -0.5 to 2.5 and 3.5, and a deck at
// y = 5 over x and z from -0.5 to 1.5, for a "TerSize" of 4.9 x 3: rays at x 3 and 4 find nothing.
class CollectDataTest : public SceneDataHolderTest {
 protected:
  // Baking needs editor mode and a name for layer 13, so both are set here. The grid starts with
  // one cell at (9, 9), outside the baked area, and with a moved and doubled transform, so the
  // tests can tell whether a bake replaced the cells and reset the transform.
  void SetUp() override {
    SceneDataHolderTest::SetUp();
    engine::Application::set_isPlaying(false);
    base::HostConfig::Current().Set("layers.13", "ColliderScene");
    grid = Grid(9, 9, 9);
    grid->transform()->set_position({1, 2, 3});
    grid->transform()->set_localScale({2, 2, 2});
  }
  void AddMesh() {
    const std::vector<engine::Vector3> vertices = {{-0.5f, 0, -0.5f}, {2.5f, 0, -0.5f},  {2.5f, 0, 3.5f},
                                                   {-0.5f, 0, 3.5f},  {-0.5f, 5, -0.5f}, {1.5f, 5, -0.5f},
                                                   {1.5f, 5, 1.5f},   {-0.5f, 5, 1.5f}};
    // The first two triangles are the floor and the last two the deck.
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    mesh = engine::NavMesh::AddNavMeshData(std::make_shared<engine::NavMeshData>(vertices, indices));
  }
  // The object is called "Size" on purpose of the look-up: the bake finds it by its tag, not by
  // its name.
  void AddSize(float x, float z) { Placed("Size", {}, {x, 1, z})->set_tag("TerSize"); }
  // Writes the grid as text for comparison. Heights are cut to whole numbers, which is enough to
  // tell the floor's 0 from the deck's 5. A column without cells would still show as "x:;", so the
  // text also proves that such columns are left out.
  std::string Cells() const {
    std::string text;
    for (const auto& [x, column] : grid->heightData) {
      text += std::to_string(x) + ":";
      for (const auto& [z, height] : column)
        text += " " + std::to_string(z) + "=" + std::to_string(int(height));
      text += ";";
    }
    return text;
  }
  TerrainNavData* grid = nullptr;
  std::shared_ptr<void> mesh;
};

TEST_F(CollectDataTest, RaysDownTheNavigationMeshFillTheGridWhereTheyHit) {
  AddMesh();
  AddSize(4.9f, 3);
  // The size 4.9 x 3 gives rays at x 0 to 4 and z 0 to 3. At x 0 and 1 the deck is hit for z 0 and
  // 1, and the floor for z 2 and 3, past the deck's edge at 1.5. At x 2 the floor alone is left.
  grid->CollectData();
  EXPECT_EQ(Cells(), "0: 0=5 1=5 2=0 3=0;1: 0=5 1=5 2=0 3=0;2: 0=0 1=0 2=0 3=0;")
      << "the deck above the floor wins, and columns without hits are left out";
  // The collider sits on the grid's own object, so the offset and scale given in SetUp would shift
  // and double the mesh if they stayed.
  EXPECT_EQ(grid->transform()->position(), engine::Vector3::zero);
  EXPECT_EQ(grid->transform()->localScale(), engine::Vector3::one);
  auto* collider = grid->GetComponent<engine::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->sharedMesh->triangles().size(), 12u);
  EXPECT_EQ(grid->GetHeight(0.4f, 1), 5);

  grid->CollectData();
  EXPECT_EQ(grid->GetComponents<engine::MeshCollider>().size(), 1u) << "the collider is taken again";
  EXPECT_TRUE(console->entries().empty());
}

TEST_F(CollectDataTest, ANegativeSizeOrAnUnnamedLayerLeavesTheGridEmpty) {
  AddMesh();
  AddSize(-1, 3);
  grid->CollectData();
  EXPECT_EQ(Cells(), "");
  base::HostConfig::Current().Clear();
  // The size is made valid again, so that the unnamed layer is the one reason left for the second
  // bake to find nothing.
  engine::FindGameObjectWithTag("TerSize")->transform()->set_localScale({4, 1, 3});
  grid->CollectData();
  EXPECT_EQ(Cells(), "") << "rays see the grid's layer only by its name";
}

// Each call gets one check further: the playing check, then the mesh, then the size. All three
// stop before the cells are cleared, which is why the starting cell survives.
TEST_F(CollectDataTest, ItIsRefusedWhilePlayingAndStopsWithoutAMeshOrASize) {
  engine::Application::set_isPlaying(true);
  grid->CollectData();
  engine::Application::set_isPlaying(false);
  grid->CollectData();
  AddMesh();
  grid->CollectData();
  const std::vector<engine::LogEntry> entries = console->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].message, "TerrainNavData  CollectData can only be called in Editor mode");
  EXPECT_EQ(entries[0].type, engine::LogType::Warning);
  EXPECT_EQ(entries[1].message, "Can't get nav mesh data!");
  EXPECT_EQ(entries[1].type, engine::LogType::Error);
  EXPECT_EQ(entries[1].contextInstanceId, grid->GetInstanceID());
  EXPECT_EQ(entries[2].message, "Can't get ter size data!");
  EXPECT_EQ(entries[2].type, engine::LogType::Error);
  EXPECT_EQ(Cells(), "9: 9=9;") << "the grid stays as it was";
  EXPECT_NE(grid->GetComponent<engine::MeshCollider>(), nullptr)
      << "the collider was made before the size check";
}

}  // namespace
}  // namespace Vesk
