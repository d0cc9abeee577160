/*
 * Prints what a bundle file holds as plain lines: the bundle name, then one line per asset with
 * its type, then one per scene. All of it comes from the archive's description; no asset payload
 * is requested here.
 */
#include "list_command.h"

#include <iostream>

#include "engine/assets/bundle_archive.h"
#include "tool_error.h"

namespace bundle_tool {

ListCommand::ListCommand(CLI::App& app) {
  subcommand_ = app.add_subcommand("list", "Print a bundle's assets in bundle order");
  subcommand_->add_option("FILE", file_, "Bundle file")->required();
  subcommand_->add_option("--offset", offset_, "Byte offset of the bundle inside the file");
}

int ListCommand::Run() {
  std::string error;
  std::unique_ptr<engine::BundleArchive> archive = engine::BundleArchive::OpenFile(file_, offset_, &error);
  // A null archive is the failure signal, and the text left in error goes into the message.
  if (!archive) throw ToolError(file_.string() + ": not a bundle (" + error + ")");
  const engine::BundleDescription& description = archive->description();
  std::cout << "bundle " << description.name << "\n";
  for (const engine::BundleAssetEntry& asset : description.assets) {
    std::cout << "asset " << asset.name << " " << asset.type << "\n";
  }
  for (const engine::BundleSceneEntry& scene : description.scenes)
    std::cout << "scene " << scene.name << "\n";
  return 0;
}

}  // namespace bundle_tool
