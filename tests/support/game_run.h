#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace testing_support {

// Builds the sources under dir/src with halcyra-bundle into dir/content, then runs that with
// halcyra-host (`run CONTENT --fast OPTIONS`, persistent data in dir/data) and gives its console.
// Fails with the tool's output when either does not exit 0.
inline ::testing::AssertionResult BuildAndRunGame(const TempDir& dir, const std::string& options,
                                                  std::string& console) {
  std::string output;
  const std::string content = (dir / "content").string();
  if (RunCommand(
          std::string(HALCYRA_BUNDLE_TOOL) + " build '" + (dir / "src").string() + "' '" + content + "'",
          output) != 0)
    return ::testing::AssertionFailure() << output;
  const int exitCode = RunCommand(std::string(HALCYRA_HOST_TOOL) + " run '" + content + "' --fast " +
                                      options + " --persistent '" + (dir / "data").string() + "' </dev/null",
                                  console);
  if (exitCode != 0) return ::testing::AssertionFailure() << "exit code " << exitCode << "\n" << console;
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
