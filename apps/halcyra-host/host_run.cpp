/*
 * Drives one run from the content check to the exit code. Settings are applied before the console
 * sinks are added and the engine is used; then the first scene is requested, frames are stepped,
 * and the game is shut down even when it failed to start. The shared watch_ is both a console sink
 * and the object polled after each step, which is how errors logged inside the engine reach the
 * exit code.
 */
#include "host_run.h"

#include <memory>
#include <ostream>
#include <stdexcept>

#include "audio/audio_recorder.h"
#include "client/game_manager.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scheduler.h"
#include "frame_pacer.h"
#include "host_settings.h"
#include "platform/to_main_thread.h"

namespace halcyra_host {

namespace {

engine::LogType LeastSevereShown(LogLevel level) {
  switch (level) {
    // Debug and Info show the same console entries; Debug differs only in the extra progress lines
    // that StepFrames writes.
    case LogLevel::Debug:
    case LogLevel::Info: return engine::LogType::Log;
    case LogLevel::Warning: return engine::LogType::Warning;
    case LogLevel::Error: return engine::LogType::Error;
  }
  return engine::LogType::Log;
}

}  // namespace

HostRun::HostRun(RunOptions options) : options_(std::move(options)) {}

std::optional<std::string> HostRun::ContentProblem(const std::filesystem::path& content) {
  // Both paths are relative to the content folder, and the first one missing is the one named in
  // the message.
  const char* const required[] = {"Scenes/Boot.scene", "StreamingAssets/AssetBundle/AssetBundle"};
  for (const char* relative : required) {
    if (!std::filesystem::is_regular_file(content / relative)) {
      return content.string() + " is not a content folder written by halcyra-bundle: it has no " + relative;
    }
  }
  return std::nullopt;
}

int HostRun::Run(std::ostream& err) {
  if (options_.content) {
    if (std::optional<std::string> problem = ContentProblem(*options_.content)) {
      err << "halcyra-host: " << *problem << '\n';
      return kFailed;
    }
  }
  try {
    ApplyHostSettings(options_);
  } catch (const std::invalid_argument& problem) {
    err << "halcyra-host: " << problem.what() << '\n';
    return HostCommandLine::kBadOptions;
  } catch (const std::exception& problem) {
    err << "halcyra-host: " << problem.what() << '\n';
    return kFailed;
  }
  engine::Console::Instance().AddSink(std::make_shared<engine::StderrSink>(LeastSevereShown(options_.log_level)));
  engine::Console::Instance().AddSink(watch_);
  // The quit request is static state, so one left from earlier would end the loop before its first
  // frame.
  engine::Application::ClearQuitRequest();
  if (options_.content) BootContent(*options_.content);
  const bool started = StepFrames(err);
  ShutDown();
  // The watch stays registered through ShutDown, so errors logged while the game quits still count
  // for --strict.
  engine::Console::Instance().RemoveSink(watch_);
  if (!started) {
    err << "halcyra-host: the game failed to start (an error came out of running \"main\")\n";
    return kFailed;
  }
  if (options_.strict && watch_->errorCount() > 0) {
    err << "halcyra-host: " << watch_->errorCount() << " error-level message(s) were logged (--strict)\n";
    return kFailed;
  }
  return 0;
}

bool HostRun::BudgetSpent(long long frames_run, double game_seconds) const {
  // A frame limit is decided on frames alone. With neither limit set, the run goes on until the
  // game asks to quit or fails to start.
  if (options_.frames) return frames_run >= *options_.frames;
  // The manual clock adds 1/F each frame; the tolerance keeps rounding from adding a frame.
  if (options_.seconds) return game_seconds >= *options_.seconds - 1e-9;
  return false;
}

bool HostRun::StepFrames(std::ostream& err) {
  bool debug = options_.log_level == LogLevel::Debug;
  if (debug) err << "halcyra-host: running " << (options_.fast ? "fast" : "in real time") << " at " << options_.fps
                 << " frames a second\n";
  // The pacer starts measuring when it is constructed, so in a paced run the first delta counts
  // from here and not from the start of the boot.
  FramePacer pacer(options_.fast, options_.fps, options_.max_delta);
  // Paced runs report real elapsed time; fast runs stay on the manual clock so they repeat.
  engine::Time::UseRealClock(!options_.fast);
  long long frames_run = 0;
  double game_seconds = 0.0;
  bool started = true;
  while (started && !BudgetSpent(frames_run, game_seconds) && !engine::Application::isQuitRequested()) {
    double delta = pacer.NextDelta();
    engine::Engine::Instance().Step(delta);
    ++frames_run;
    // The sum uses the capped delta, so with --max-delta a paced run can take longer in real time
    // than --seconds says.
    game_seconds += delta;
    // Polled after every step, so the frame in which the start failed is counted and no further
    // one runs.
    started = !watch_->TakeGameFailure();
  }
  if (debug) err << "halcyra-host: stopped after " << frames_run << " frames, " << game_seconds << " s of game time\n";
  return started;
}

void HostRun::BootContent(const std::filesystem::path& content) {
  engine::SceneManager& scenes = engine::SceneManager::Instance();
  scenes.SetContentFolder(content);
  // The hooks are added before the load is requested, so they are in place when the first scene
  // finishes loading.
  scenes.AddFirstSceneLoadedHook(&Halcyra::Scheduler::CreateSchedulerObject);
  scenes.AddFirstSceneLoadedHook(&Halcyra::AudioRecorder::CreateRecorderObject);
  scenes.AddFirstSceneLoadedHook(&Halcyra::ToMainThread::CreateHostObject);
  scenes.LoadFirstScene();
}

void HostRun::ShutDown() {
  engine::Engine::Instance().ApplicationQuit();
  // Saving after ApplicationQuit includes preferences changed while quitting.
  engine::PlayerPrefs::Save();
  // The game manager's teardown closes the Lua state and lets networking go.
  if (Vesk::GameManager* game = Vesk::GameManager::Singleton()) engine::Object::DestroyImmediate(game->gameObject());
}

}  // namespace halcyra_host
