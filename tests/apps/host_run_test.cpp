/*
 * Runs the host inside the test process with a component that asks to quit, and checks that the
 * requesting frame is the last one and that a setting stored during shutdown reaches the saved
 * store. The component counts its updates, so the test can compare them with the frame number it
 * saved.
 */
#include "halcyra-host/host_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/host_config.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "support/temp_dir.h"

namespace {

// Asks to quit in its third Update and stores a setting when told the application quits.
class QuitsOnTheThirdFrame : public engine::Behaviour {
  ENGINE_OBJECT(QuitsOnTheThirdFrame, engine::Behaviour)
  int updates = 0;
  bool told_of_quit = false;

 protected:
  void Update() override {
    if (++updates == 3) engine::Application::Quit();
  }
  void OnApplicationQuit() override {
    told_of_quit = true;
    engine::PlayerPrefs::SetInt("quitAtFrame", engine::Time::frameCount());
  }
};

}  // namespace

ENGINE_DEFINE_TYPE(QuitsOnTheThirdFrame, "Testing.QuitsOnTheThirdFrame")

namespace {

TEST(HostRunInProcess, QuitEndsTheRunAfterTheFrameAndTheSettingsStoreIsSaved) {
  testing_support::TempDir dir;
  // Starts from a clean engine, since its state is shared across the process.
  engine::Engine::Instance().Reset();
  auto* quitter = engine::GameObject::Create("quitter")->AddComponent<QuitsOnTheThirdFrame>();

  halcyra_host::RunOptions options;
  options.fast = true;
  options.persistent = dir / "data";
  std::ostringstream err;
  EXPECT_EQ(halcyra_host::HostRun(options).Run(err), 0) << err.str();

  EXPECT_EQ(quitter->updates, 3) << "no frame runs after the one that asked to quit";
  EXPECT_TRUE(quitter->told_of_quit);
  // Reloading first makes the next read come from the saved store and not from the value still in
  // memory.
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("quitAtFrame"), 3) << "the host saves the store when it shuts down";

  // Undoes the process-wide state the run touched, so later tests see no quit request, settings or
  // stored values. It comes after the checks because quitter is still read there.
  engine::Engine::Instance().Reset();
  engine::Application::ClearQuitRequest();
  base::HostConfig::Current().Clear();
  engine::PlayerPrefs::Reload();
}

}  // namespace
