/*
 * Writes small scene files into a temporary content folder, queues loads and unloads on the scene
 * manager and runs frames with Step. A request reports at once whether it was accepted, but scenes
 * change only in the next Step, so a test looks at the result after that. Unknown names, broken
 * JSON and bad navigation meshes are refused at the request, with a console error. The order of
 * waking is read from the log shared by all probes.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/find_game_object.h"
#include "engine/scene/probe_types.h"
#include "support/temp_dir.h"

namespace {

using engine::FindGameObject;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using scene_testing::Probe;

// Looks up another root's child while waking, and switches off the root named "Switched" when there is one.
class Finder : public engine::Behaviour {
  ENGINE_OBJECT(Finder, engine::Behaviour)
  engine::Ref<GameObject> found;

 protected:
  // "Later" must already be in the scene while this runs for found to be set. The null check is
  // needed because only one test's scene has a root named "Switched".
  void Awake() override {
    found = FindGameObject("Later/Child");
    if (GameObject* switched = FindGameObject("Switched")) switched->SetActive(false);
  }
};

}  // namespace

// The macro stands outside any namespace, so the unnamed one is closed before it and opened again
// after. No saved fields are registered: found only carries the result of Awake to the test.
ENGINE_DEFINE_TYPE(Finder, "Testing.Finder")

namespace {

std::string SceneOf(const std::string& objects) {
  return R"({"format": "halcyra-scene", "version": 1, "objects": [)" + objects + "]}";
}

// extra is pasted right before the closing brace, so it has to start with a comma, as in ,
// "active": false.
std::string ProbeObject(const std::string& name, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Testing.Probe"}])" + extra + "}";
}

class SceneManagerTest : public engine_testing::EngineTest {
 protected:
  // The manager is one instance for the whole program. It is reset once the engine is up, before
  // it gets this test's folder, and again in TearDown while the engine is still set up.
  void SetUp() override {
    EngineTest::SetUp();
    manager().Reset();
    manager().SetContentFolder(content.path());
    Probe::calls().clear();
  }
  void TearDown() override {
    manager().Reset();
    EngineTest::TearDown();
  }
  static SceneManager& manager() { return SceneManager::Instance(); }
  void WriteScene(const std::string& name, const std::string& objects) const {
    content.Write("Scenes/" + name + ".scene", SceneOf(objects));
  }
  static std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine::Engine::Instance().scenes()) names.push_back(scene->name());
    return names;
  }

  testing_support::TempDir content;
};

TEST_F(SceneManagerTest, TheFirstSceneLoadsAtTheFrameBoundaryAndItsHookRunsBetweenAwakeAndStart) {
  WriteScene("Boot", ProbeObject("A") + "," + ProbeObject("B"));
  // The hook writes to the probes' log, so its place between Awake and Start can be read from a
  // single list.
  manager().AddFirstSceneLoadedHook([] { Probe::calls().push_back("hook"); });
  ASSERT_TRUE(manager().LoadFirstScene());
  EXPECT_EQ(manager().GetSceneByName("Boot"), nullptr) << "nothing happens before the frame's scene phase";
  Step();
  ASSERT_NE(manager().GetSceneByName("Boot"), nullptr);
  EXPECT_EQ(&engine::Engine::Instance().activeScene(), manager().GetSceneByName("Boot"));
  EXPECT_EQ(Probe::calls(), (std::vector<std::string>{"Awake A", "Awake B", "hook"}));
  Step();
  EXPECT_EQ(Probe::calls(), (std::vector<std::string>{"Awake A", "Awake B", "hook", "Start A", "Start B"}));

  ASSERT_TRUE(manager().LoadScene("Boot"));
  Step();
  EXPECT_EQ(std::count(Probe::calls().begin(), Probe::calls().end(), "hook"), 1) << "the hook runs once";
}

TEST_F(SceneManagerTest, EveryObjectOfTheSceneIsPlacedBeforeTheFirstWakes) {
  // First wakes first, while Later stands behind it in the file. Were the roots placed and woken
  // one by one, the lookup in Awake would find nothing.
  WriteScene("Boot", R"({"name": "First", "components": [{"type": "Testing.Finder"}]},
                        {"name": "Later", "children": [{"name": "Child"}]})");
  manager().LoadFirstScene();
  Step();
  Finder* finder = FindGameObject("First")->GetComponent<Finder>();
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(finder->found.get(), FindGameObject("Later/Child"));
  EXPECT_EQ(GameObject::Find("Later/Child"), finder->found.get());
  // Rules out that the comparisons above passed with null on both sides.
  EXPECT_NE(finder->found.get(), nullptr);
}

TEST_F(SceneManagerTest, ARootSwitchedOffByAnEarlierOneAsItWakesStaysOff) {
  // The Finder on the first root switches off the second before its turn to wake, and loading must
  // not make it active again. Finder logs nothing itself, so only Other shows up in the calls.
  WriteScene("Boot", R"({"name": "First", "components": [{"type": "Testing.Finder"}]},)" +
                         ProbeObject("Switched") + "," + ProbeObject("Other"));
  manager().LoadFirstScene();
  Step();
  // A name lookup skips inactive objects, so the switched-off root has to be taken from the root
  // list.
  const std::vector<GameObject*> roots = engine::Engine::Instance().activeScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_FALSE(roots[1]->activeSelf()) << roots[1]->name();
  EXPECT_EQ(FindGameObject("Switched"), nullptr);
  EXPECT_EQ(Probe::calls(), (std::vector<std::string>{"Awake Other"}));
}

TEST_F(SceneManagerTest, SingleLoadsReplaceEveryLoadedSceneButKeepObjectsMarkedToSurvive) {
  WriteScene("A", ProbeObject("InA") + "," + ProbeObject("Keeper"));
  WriteScene("B", ProbeObject("InB"));
  WriteScene("C", ProbeObject("InC"));
  manager().LoadScene("A");
  Step();
  engine::Object::DontDestroyOnLoad(FindGameObject("Keeper"));
  manager().LoadScene("B", LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(engine::Engine::Instance().activeScene().name(), "A")
      << "an additive load leaves the active scene";

  // Probes start one frame after waking, so this extra frame lets InB's Start go by before the log
  // is cleared.
  Step();
  Probe::calls().clear();
  manager().LoadScene("C", LoadSceneMode::Single);
  Step();
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"C"}));
  EXPECT_EQ(engine::Engine::Instance().activeScene().name(), "C");
  EXPECT_EQ(FindGameObject("InA"), nullptr);
  EXPECT_EQ(FindGameObject("InB"), nullptr);
  ASSERT_NE(FindGameObject("Keeper"), nullptr);
  EXPECT_NE(FindGameObject("InC"), nullptr);
  // The old scenes are torn down in load order before the new one wakes. InC's Start would come a
  // frame later, and Keeper is missing because it is not destroyed.
  EXPECT_EQ(Probe::calls(), (std::vector<std::string>{"OnDestroy InA", "OnDestroy InB", "Awake InC"}));
}

TEST_F(SceneManagerTest, AsyncLoadsAndUnloadsFinishAtTheFrameBoundary) {
  WriteScene("A", ProbeObject("InA"));
  std::shared_ptr<engine::SceneOperation> load = manager().LoadSceneAsync("A", LoadSceneMode::Additive);
  ASSERT_NE(load, nullptr);
  bool completed = false;
  // The handler looks for the scene's object, so completed is true only if the scene was in place
  // when the handler ran.
  load->AddCompletedHandler([&](engine::AsyncOperation&) { completed = FindGameObject("InA") != nullptr; });
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(load->progress(), 0.0f);
  Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_TRUE(completed);

  std::shared_ptr<engine::SceneOperation> unload = manager().UnloadSceneAsync("A");
  ASSERT_NE(unload, nullptr);
  EXPECT_FALSE(unload->isDone());
  Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(manager().GetSceneByName("A"), nullptr);
  // No loaded or pending scene has this name any more, so there is no operation to return.
  EXPECT_EQ(manager().UnloadSceneAsync("A"), nullptr);

  manager().LoadScene("A", LoadSceneMode::Additive);
  // Both requests are queued before the Step and together leave nothing loaded.
  ASSERT_NE(manager().UnloadSceneAsync("A"), nullptr) << "a pending load can be unloaded again";
  Step();
  EXPECT_EQ(manager().GetSceneByName("A"), nullptr);
}

TEST_F(SceneManagerTest, UnknownAndMalformedScenesAreRefusedWithAConsoleError) {
  content.Write("Scenes/Broken.scene", "{\"format\": \"halcyra-scene\",\n \"objects\": [}");
  EXPECT_FALSE(manager().LoadScene("Nowhere"));
  EXPECT_EQ(manager().LoadSceneAsync("Broken"), nullptr);
  EXPECT_FALSE(manager().LoadScene("../Scenes/Broken"));
  Step();
  EXPECT_TRUE(capture->Contains("Scene 'Nowhere' couldn't be loaded"));
  EXPECT_TRUE(capture->Contains("Broken.scene: line 2, column 14: bad JSON"));
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Default"}));
}

TEST_F(SceneManagerTest, BundleScenesLoadThroughTheirSourceAndBuiltInScenesComeFirst) {
  WriteScene("Shared", ProbeObject("BuiltIn"));
  // The source returns nullopt for a name it does not have. It offers Shared as well as Game, so
  // the second load shows which side wins when both have the scene.
  manager().SetBundleSceneSource([](const std::string& name) -> std::optional<engine::SceneText> {
    if (name != "Game" && name != "Shared") return std::nullopt;
    return engine::SceneText{"scenes/game:" + name, SceneOf(ProbeObject("From" + name))};
  });
  EXPECT_TRUE(manager().LoadScene("Game"));
  Step();
  EXPECT_NE(FindGameObject("FromGame"), nullptr);
  manager().LoadScene("Shared");
  Step();
  EXPECT_NE(FindGameObject("BuiltIn"), nullptr);
  EXPECT_EQ(FindGameObject("FromShared"), nullptr);
}

TEST_F(SceneManagerTest, FindLooksUpActiveObjectsByNameAndPath) {
  // Texture exists twice: deep under the first root and as a root of its own.
  WriteScene("A", R"({"name": "UI Root", "children": [{"name": "Camera", "children": [
                        {"name": "Texture"}, {"name": "Hidden", "active": false}]}]},
                     {"name": "Texture"})");
  manager().LoadScene("A");
  Step();
  GameObject* deep = FindGameObject("UI Root/Camera/Texture");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->transform()->parent()->gameObject()->name(), "Camera");
  EXPECT_EQ(FindGameObject("/UI Root/Camera/Texture"), deep);
  EXPECT_EQ(FindGameObject("Texture"), deep) << "depth first from the first root";
  EXPECT_EQ(FindGameObject("Camera/Texture"), nullptr) << "a path starts at a root";
  EXPECT_EQ(FindGameObject("Hidden"), nullptr);
  EXPECT_EQ(FindGameObject("UI Root/Camera/Hidden"), nullptr);
  EXPECT_EQ(FindGameObject(""), nullptr);
  // A slash at the start or the end of a path makes no difference.
  EXPECT_EQ(FindGameObject("UI Root"), FindGameObject("/UI Root/"));
}

TEST_F(SceneManagerTest, FindWithTagTakesTheFirstActiveObjectInTheSameOrder) {
  // The first marked object is inactive and is passed over; switching Deep off later moves the
  // result on to the next one.
  WriteScene("A", R"({"name": "Off", "active": false, "tag": "Marker"},
                     {"name": "Root", "children": [{"name": "Deep", "tag": "Marker"}]},
                     {"name": "Later", "tag": "Marker"})");
  manager().LoadScene("A");
  Step();
  ASSERT_NE(engine::FindGameObjectWithTag("Marker"), nullptr);
  EXPECT_EQ(engine::FindGameObjectWithTag("Marker")->name(), "Deep");
  FindGameObject("Deep")->SetActive(false);
  EXPECT_EQ(engine::FindGameObjectWithTag("Marker")->name(), "Later");
  EXPECT_EQ(engine::FindGameObjectWithTag("None"), nullptr);
}

TEST_F(SceneManagerTest, AScenesNavigationMeshIsInUseWhileTheSceneIsLoaded) {
  const std::string square = R"("navMesh": {"vertices": [[0,0,0],[4,0,0],[4,0,4],[0,0,4]],
                                            "triangles": [[0,1,2],[0,2,3]]})";
  content.Write("Scenes/Walk.scene",
                R"({"format": "halcyra-scene", "version": 1, "objects": [], )" + square + "}");
  content.Write("Scenes/High.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [],
      "navMesh": {"vertices": [[0,9,0],[4,9,0],[4,9,4]], "triangles": [[0,1,2]]}})");
  engine::NavMeshHit hit;
  ASSERT_TRUE(manager().LoadScene("Walk"));
  EXPECT_FALSE(engine::NavMesh::SamplePosition({2, 1, 2}, hit, 5)) << "not before the scene phase";
  Step();
  // The nearest point of the flat mesh lies straight below, one unit away and within the range of
  // 5.
  ASSERT_TRUE(engine::NavMesh::SamplePosition({2, 1, 2}, hit, 5));
  EXPECT_EQ(hit.position, engine::Vector3(2, 0, 2));

  manager().LoadScene("High", LoadSceneMode::Additive);
  Step();
  // Each triangle has three indices: two triangles from Walk and one from High make 9.
  EXPECT_EQ(engine::NavMesh::CalculateTriangulation().indices.size(), 9u);
  manager().UnloadSceneAsync("Walk");
  Step();
  // The point lies 8 units below the High triangle, which covers the half of the square where x is
  // at least z; hence the wider range of 10.
  ASSERT_TRUE(engine::NavMesh::SamplePosition({3, 1, 1}, hit, 10));
  EXPECT_EQ(hit.position, engine::Vector3(3, 9, 1)) << "only the high scene's mesh is left";
  manager().LoadScene("Walk");
  Step();
  EXPECT_EQ(engine::NavMesh::CalculateTriangulation().indices.size(), 6u) << "a single load unloads the rest";
}

TEST_F(SceneManagerTest, ABadNavigationMeshRefusesTheScene) {
  // Two vertices allow only the indices 0 and 1, and the third index of the first triangle is 2.
  content.Write("Scenes/Bad.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [],
      "navMesh": {"vertices": [[0,0,0],[1,0,0]], "triangles": [[0,1,2]]}})");
  EXPECT_FALSE(manager().LoadScene("Bad"));
  EXPECT_TRUE(
      capture->Contains("Bad.scene: navMesh.triangles[0][2]: a vertex index is a whole number from 0 to 1"));
  // The three points lie on one line, so the triangle has no area.
  content.Write("Scenes/Flat.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [],
      "navMesh": {"vertices": [[0,0,0],[1,0,0],[2,0,0]], "triangles": [[0,1,2]]}})");
  EXPECT_FALSE(manager().LoadScene("Flat"));
  EXPECT_TRUE(
      capture->Contains("Flat.scene: navMesh: triangle 0 (vertices 0 (0.000000, 0.000000, 0.000000)"));
}

TEST_F(SceneManagerTest, ObjectsOfATypeComeFromActiveObjectsSceneBySceneTheKeptSceneLast) {
  WriteScene("A", ProbeObject("A1", R"(, "children": [)" + ProbeObject("A1a") + "," +
                                        ProbeObject("A1b", R"(, "active": false)") + "]") +
                      "," + ProbeObject("A2"));
  WriteScene("B", ProbeObject("B1"));
  manager().LoadScene("A");
  // Both loads are queued before the one Step, which carries out both.
  manager().LoadScene("B", LoadSceneMode::Additive);
  Step();
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Probe>();
  engine::Object::DontDestroyOnLoad(kept);
  // Loose joins the active scene A as its last root, which puts it after A2 and before B1.
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<Probe>()->set_enabled(false);
  // A second probe on the same object is listed separately, hence A2 twice.
  FindGameObject("A2")->AddComponent<Probe>();

  std::vector<std::string> found;
  for (Probe* probe : engine::FindObjectsOfType<Probe>()) found.push_back(probe->gameObject()->name());
  EXPECT_EQ(found, (std::vector<std::string>{"A1", "A1a", "A2", "A2", "Loose", "B1", "Kept"}))
      << "depth first, inactive objects left out, disabled components kept";
  EXPECT_EQ(engine::FindObjectsOfType(engine::Behaviour::StaticType()).size(), 7u) << "derived classes count";
}

TEST_F(SceneManagerTest, KeepsTheBackgroundLoadingPriority) {
  EXPECT_EQ(manager().backgroundLoadingPriority(), engine::ThreadPriority::BelowNormal);
  manager().set_backgroundLoadingPriority(engine::ThreadPriority::High);
  EXPECT_EQ(manager().backgroundLoadingPriority(), engine::ThreadPriority::High);
}

}  // namespace
