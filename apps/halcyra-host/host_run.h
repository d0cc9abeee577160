#pragma once

#include <filesystem>
#include <iosfwd>

#include "host_command_line.h"

namespace halcyra_host {

// One `halcyra-host run`: sets up the host settings and the console, steps the engine until the
// frame or game-time budget is spent or the game asks to quit, then shuts the game down.
class HostRun {
 public:
  static constexpr int kFailed = 1;

  explicit HostRun(RunOptions options);

  // Returns the process exit code; problems are reported on err.
  int Run(std::ostream& err);

 private:
  bool BudgetSpent(long long frames_run, double game_seconds) const;
  // Requests the content's first scene; the scheduler object is made once it has loaded.
  void BootContent(const std::filesystem::path& content);
  void StepFrames(std::ostream& err);
  void ShutDown();

  RunOptions options_;
};

}  // namespace halcyra_host
