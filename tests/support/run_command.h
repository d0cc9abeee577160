#pragma once

#include <string>

namespace testing_support {

// Runs a shell command with its standard error joined to its output, appends that output to `output`
// and returns the exit code (-1 when it did not exit normally).
int RunCommand(const std::string& command, std::string& output);

}  // namespace testing_support
