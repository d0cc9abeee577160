#pragma once

namespace bundle_tool {

// One subcommand of the tool: it adds its options to the command line and runs when chosen.
class Command {
 public:
  virtual ~Command() = default;
  // The process exit code; faults are thrown and reported by the caller.
  virtual int Run() = 0;
};

}  // namespace bundle_tool
