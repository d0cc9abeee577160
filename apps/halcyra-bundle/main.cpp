/*
 * Registers both subcommands, parses the command line and runs the chosen one, turning its
 * exceptions into exit code 1.
 */
#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "build_command.h"
#include "list_command.h"

int main(int argc, char** argv) {
  CLI::App app{"halcyra-bundle: builds content folders and inspects bundles"};
  app.require_subcommand(1);
  bundle_tool::BuildCommand build(app);
  bundle_tool::ListCommand list(app);
  // The macro returns from main itself on a parse error or a help request.
  CLI11_PARSE(app, argc, argv);
  bundle_tool::Command* chosen =
      build.subcommand()->parsed() ? static_cast<bundle_tool::Command*>(&build) : &list;
  try {
    return chosen->Run();
  } catch (const std::exception& error) {
    std::cerr << "halcyra-bundle: error: " << error.what() << "\n";
    return 1;
  }
}
