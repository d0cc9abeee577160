#pragma once

#include <cstdint>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "command.h"

namespace bundle_tool {

// "build SRC OUT [--byte-offset N] [--use-path-map]": turns a source folder into a content folder whose
// package files are listed in the packed-file index "StreamAssetsFile.txt".
class BuildCommand : public Command {
 public:
  explicit BuildCommand(CLI::App& app);
  int Run() override;
  CLI::App* subcommand() const { return subcommand_; }

 private:
  CLI::App* subcommand_;
  std::filesystem::path source_;
  std::filesystem::path output_;
  int32_t byte_offset_ = 0;
  bool use_path_map_ = false;
};

}  // namespace bundle_tool
