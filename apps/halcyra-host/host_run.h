#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "host_command_line.h"
#include "run_watch.h"

namespace halcyra_host {

// One `halcyra-host run`: checks the content folder, sets up the host settings and the console, steps
// the engine until the frame or game-time budget is spent or the game asks to quit, then shuts the
// game down. The run fails when starting the game raised an error (a Lua error out of "main"), and
// with --strict when anything was logged at error level.
class HostRun {
 public:
  static constexpr int kFailed = 1;

  explicit HostRun(RunOptions options);

  // What a content folder lacks to be run, or nothing when it has the boot scene and the manifest.
  static std::optional<std::string> ContentProblem(const std::filesystem::path& content);

  // Returns the process exit code; problems are reported on err.
  int Run(std::ostream& err);

 private:
  bool BudgetSpent(long long frames_run, double game_seconds) const;
  // Requests the content's first scene; the scheduler object is made once it has loaded.
  void BootContent(const std::filesystem::path& content);
  // Returns false when the game failed to start.
  bool StepFrames(std::ostream& err);
  void ShutDown();

  RunOptions options_;
  std::shared_ptr<RunWatch> watch_ = std::make_shared<RunWatch>();
};

}  // namespace halcyra_host
