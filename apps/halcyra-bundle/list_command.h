#pragma once

#include <cstdint>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "command.h"

namespace bundle_tool {

// "list FILE [--offset N]": prints a bundle's name, its assets in bundle order and its scenes.
class ListCommand : public Command {
 public:
  explicit ListCommand(CLI::App& app);
  int Run() override;
  CLI::App* subcommand() const { return subcommand_; }

 private:
  CLI::App* subcommand_;
  std::filesystem::path file_;
  uint64_t offset_ = 0;
};

}  // namespace bundle_tool
