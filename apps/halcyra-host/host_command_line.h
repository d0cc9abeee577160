#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace halcyra_host {

enum class LogLevel { Debug, Info, Warning, Error };

// What `halcyra-host run` was asked to do.
struct RunOptions {
  std::optional<std::filesystem::path> content;
  std::optional<int64_t> frames;
  std::optional<double> seconds;  // of game time
  bool fast = false;
  bool strict = false;  // fail the run when anything was logged at error level
  double fps = 40.0;
  std::optional<double> max_delta;
  std::optional<std::filesystem::path> persistent;
  LogLevel log_level = LogLevel::Info;
  std::vector<std::string> settings;  // "key=value", in command-line order
};

// The command line: either options to run with, or an exit code (after help text or an error message).
struct ParsedCommandLine {
  std::optional<RunOptions> run;
  int exit_code = 0;
};

class HostCommandLine {
 public:
  static constexpr int kBadOptions = 2;

  // Parses the arguments. Help goes to out; a bad option gets a one-line message on err and kBadOptions.
  static ParsedCommandLine Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace halcyra_host
