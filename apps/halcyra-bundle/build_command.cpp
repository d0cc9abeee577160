/*
 * Runs the build subcommand: scans the sources, builds into a staging folder and commits it as the
 * last step. An exception from scanning or building leaves Run before Commit is reached.
 */
#include "build_command.h"

#include <iostream>

#include "content_builder.h"
#include "source_tree.h"
#include "staging_folder.h"

namespace bundle_tool {

BuildCommand::BuildCommand(CLI::App& app) {
  subcommand_ = app.add_subcommand("build", "Build a content folder from a source folder");
  subcommand_->add_option("SRC", source_, "Source folder (bundles/, scenes/, streaming/, host.json)")
      ->required();
  subcommand_->add_option("OUT", output_, "Content folder to write (replaced as a whole)")->required();
}

int BuildCommand::Run() {
  SourceTree tree = SourceTree::Scan(source_);
  StagingFolder staging(output_);
  // The builder keeps a reference to the tree, so the tree must outlive it.
  ContentBuilder builder(tree, staging.path());
  BuiltContent built = builder.Build();
  staging.Commit();
  std::cout << "built " << built.bundles.size() << " bundles and " << tree.scenes().size() << " scenes into "
            << output_.string() << "\n";
  return 0;
}

}  // namespace bundle_tool
