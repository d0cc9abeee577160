#pragma once

#include <filesystem>

#include <CLI/CLI.hpp>

#include "command.h"

namespace bundle_tool {

// "build SRC OUT": turns a source folder into a content folder.
class BuildCommand : public Command {
 public:
  explicit BuildCommand(CLI::App& app);
  int Run() override;
  CLI::App* subcommand() const { return subcommand_; }

 private:
  CLI::App* subcommand_;
  std::filesystem::path source_;
  std::filesystem::path output_;
};

}  // namespace bundle_tool
