#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/mono_singleton.h"
#include "foundation/scheduler.h"
#include "foundation/zorin_singleton.h"
#include "foundation_fixture.h"
#include "support/temp_dir.h"

namespace survival_testing {

engine::Coroutine CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_yield nullptr;
  }
}

// Starts a routine on the scheduler from its start step, as the boot component does.
class Booter : public engine::Behaviour {
  ENGINE_OBJECT(Booter, engine::Behaviour)

 public:
  static inline int frames = 0;
  static inline bool started = false;

 protected:
  void Start() override {
    Halcyra::Scheduler::RunCoroutine(CountFrames(frames));
    started = true;
  }
};

class ResidentManager : public Vesk::MonoSingleton<ResidentManager> {
  ENGINE_OBJECT(ResidentManager, Vesk::MonoSingleton<ResidentManager>)
};

class AudioManager : public Halcyra::ZorinSingleton<AudioManager> {
  ENGINE_OBJECT(AudioManager, Halcyra::ZorinSingleton<AudioManager>)
};

}  // namespace survival_testing

ENGINE_DEFINE_TYPE(survival_testing::Booter, "Testing.Booter")
ENGINE_DEFINE_TYPE(survival_testing::ResidentManager, "Vesk.ResidentManager")
ENGINE_DEFINE_TYPE(survival_testing::AudioManager, "Halcyra.AudioManager")

namespace {

using engine::SceneManager;
using Halcyra::Scheduler;
using survival_testing::AudioManager;
using survival_testing::Booter;
using survival_testing::ResidentManager;

std::string SceneOf(const std::string& objects) {
  return R"({"format": "halcyra-scene", "version": 1, "objects": [)" + objects + "]}";
}

class SceneSurvivalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    SceneManager::Instance().Reset();
    SceneManager::Instance().SetContentFolder(content.path());
  }
  void TearDown() override {
    SceneManager::Instance().Reset();
    engine::Engine::Instance().Reset();
  }
  static void Step() { engine::Engine::Instance().Step(0.02); }

  testing_support::TempDir content;
};

TEST_F(SceneSurvivalTest, TheSchedulerAndTheSingletonsOutliveSingleSceneLoads) {
  content.Write("Scenes/Boot.scene", SceneOf(R"({"name": "Boot", "components": [{"type": "Testing.Booter"}]},
                                               {"name": "Resident", "components": [{"type": "Vesk.ResidentManager"}]})"));
  content.Write("Scenes/Game.scene", SceneOf(R"({"name": "Game"})"));
  Scheduler::InstallFirstSceneHook();
  ASSERT_TRUE(SceneManager::Instance().LoadFirstScene());
  EXPECT_EQ(Scheduler::instance(), nullptr) << "made only once the first scene has loaded";
  Step();
  ASSERT_NE(Scheduler::instance(), nullptr);
  Step();
  ASSERT_TRUE(Booter::started) << "the boot component's start step can already run coroutines";
  AudioManager* audio = AudioManager::Instance();
  Scheduler* scheduler = Scheduler::instance();
  ResidentManager* resident = ResidentManager::Singleton();
  ASSERT_NE(resident, nullptr);

  const int frames_before = Booter::frames;
  ASSERT_TRUE(SceneManager::Instance().LoadScene("Game"));
  Step();
  Step();
  EXPECT_EQ(SceneManager::Instance().GetSceneByName("Boot"), nullptr);
  EXPECT_NE(SceneManager::Instance().GetSceneByName("Game"), nullptr);
  EXPECT_EQ(Scheduler::instance(), scheduler);
  EXPECT_EQ(ResidentManager::Singleton(), resident);
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_EQ(Booter::frames, frames_before + 2) << "its coroutines keep running";
}

}  // namespace
