/*
 * Declares the options to CLI11, which checks each value and writes it into a local variable, then
 * copies those locals into RunOptions. Options that may be absent are copied only if they were
 * given, so an explicit value stays distinct from none. Early successful exits such as --help
 * travel as exceptions and come back as an empty run with code 0, while other parse errors come
 * back with kBadOptions.
 */
#include "host_command_line.h"

#include <cmath>
#include <map>
#include <ostream>

#include <CLI/CLI.hpp>

#include "luabind/class_registry.h"

namespace halcyra_host {

namespace {

const std::map<std::string, LogLevel> kLogLevels = {{"debug", LogLevel::Debug},
                                                    {"info", LogLevel::Info},
                                                    {"warning", LogLevel::Warning},
                                                    {"error", LogLevel::Error}};

// A number check with a plain message (CLI11 reads "inf" and "nan" as numbers; no option here means either).
CLI::Validator NumberAtLeast(double lowest, bool lowest_allowed) {
  // For a lowest of 0 this reads "a finite number of 0 or more" when 0 itself is allowed and "a
  // finite number above 0" when it is not.
  std::string wanted = std::string("a finite number ") + (lowest_allowed ? "of " : "above ") +
                       CLI::detail::to_string(lowest) + (lowest_allowed ? " or more" : "");
  // CLI11 takes an empty string as acceptance and other text as the error message. The lambda
  // captures by value because it runs during parsing, after this function has returned.
  return CLI::Validator(
      [=](const std::string& text) {
        double value = 0.0;
        bool fits = CLI::detail::lexical_cast(text, value) && std::isfinite(value) &&
                    (lowest_allowed ? value >= lowest : value > lowest);
        return fits ? std::string() : "must be " + wanted + ", not " + text;
      },
      lowest_allowed ? "NONNEGATIVE" : "POSITIVE");
}

}  // namespace

ParsedCommandLine HostCommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                         std::ostream& err) {
  CLI::App app{"Runs Halcyra content headless.", "halcyra-host"};
  app.require_subcommand(1);
  // CLI11 runs this callback before it checks for a missing subcommand, and throwing Success ends
  // the parse there, so --lua-api works without "run".
  app.add_flag_callback(
      "--lua-api",
      [&out] {
        luabind::ClassRegistry::Instance().WriteApiText(out);
        throw CLI::Success();
      },
      "Print the classes, functions, properties and enums published to Lua");
  CLI::App* run = app.add_subcommand("run", "Run a content folder (or an empty engine without one).");

  RunOptions options;
  std::string content;
  int64_t frames = 0;
  double seconds = 0.0;
  double max_delta = 0.0;
  std::string persistent;
  std::string level = "info";

  run->add_option("CONTENT", content, "Content folder written by halcyra-bundle")
      ->check(CLI::ExistingDirectory);
  CLI::Option* frames_option =
      run->add_option("--frames", frames, "Stop after N frames")->check(NumberAtLeast(0, true));
  CLI::Option* seconds_option = run->add_option("--seconds", seconds, "Stop after S seconds of game time")
                                    ->check(NumberAtLeast(0, true));
  // At most one of the two budgets can be set, so HostRun::BudgetSpent never has to combine them.
  frames_option->excludes(seconds_option);
  run->add_flag("--fast", options.fast, "Run frames back to back on a clock advancing 1/F per frame");
  run->add_flag("--strict", options.strict, "Exit with 1 when anything was logged at error level");
  run->add_option("--fps", options.fps, "Frames per second (default 40)")->check(NumberAtLeast(0, false));
  CLI::Option* max_delta_option =
      run->add_option("--max-delta", max_delta, "Cap each frame's delta at D seconds")
          ->check(NumberAtLeast(0, false));
  CLI::Option* persistent_option = run->add_option("--persistent", persistent, "Persistent data folder");
  // These names must stay the same as the keys of kLogLevels, or the lookup with at() below throws
  // for a level accepted here.
  run->add_option("--log-level", level, "debug, info, warning or error (default info)")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  run->add_option("--set", options.settings, "Override a host setting: key=value")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // The key must not be empty but the value may be: "a=" passes, while "=b" and "a" are
            // rejected.
            size_t equals = text.find('=');
            return equals == std::string::npos || equals == 0 ? "a setting is key=value, not \"" + text + "\""
                                                              : std::string();
          },
          "KEY=VALUE"))
      ->take_all();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {  // --help
      // Prints the help text for --help and adds nothing after --lua-api, which has already
      // written its output.
      app.exit(error, out, err);
      return {};
    }
    err << "halcyra-host: " << error.what() << "\nRun 'halcyra-host run --help' for the options.\n";
    return {std::nullopt, kBadOptions};
  }

  if (!content.empty()) options.content = content;
  // The test is on the count and not on the value, because --frames 0 is a real request to run no
  // frames, whereas leaving it out sets no frame limit.
  if (frames_option->count() > 0) options.frames = frames;
  if (seconds_option->count() > 0) options.seconds = seconds;
  if (max_delta_option->count() > 0) options.max_delta = max_delta;
  if (persistent_option->count() > 0) options.persistent = persistent;
  options.log_level = kLogLevels.at(level);
  return {options, 0};
}

}  // namespace halcyra_host
