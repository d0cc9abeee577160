/*
 * Starts the built host as a child process and checks its exit code and error text for
 * command-line mistakes, frame budgets, content folders and settings. Tests pass an argument list
 * to RunHost, which quotes it, runs it through the shell and returns the two output streams
 * separately. The tests expect 2 for rejected arguments, 1 for a run that is refused or fails, and
 * 0 for success. Content folders are built in temporary folders, with only the files a test needs.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

struct HostResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Quotes an argument for the shell. A single quote cannot appear inside single quotes, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the built host with the arguments, capturing its exit code and both output streams.
HostResult RunHost(const std::vector<std::string>& arguments) {
  TempDir capture;
  std::string command = Quoted(HALCYRA_HOST_TOOL);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  // The streams go to separate files so that tests can check the error text alone, and standard
  // input is /dev/null so the host cannot wait for input. The files are read before capture goes
  // out of scope.
  command += " >" + Quoted((capture / "out").string()) + " 2>" + Quoted((capture / "err").string()) + " </dev/null";
  int status = std::system(command.c_str());
  HostResult result;
  // A command that did not exit normally gives -1, which matches none of the exit codes the tests
  // expect.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = TempDir::Read(capture / "out");
  result.err = TempDir::Read(capture / "err");
  return result;
}

// The files the host checks for before it runs a content folder.
void WriteLeastContent(const TempDir& dir, const std::string& content) {
  dir.Write(content + "/Scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  // An empty manifest file is enough to pass the check for its presence, and the runs that use it
  // still exit with 0.
  dir.Write(content + "/StreamingAssets/AssetBundle/AssetBundle", "");
}

TEST(HostCommandLine, BadOptionsFailWithAClearMessage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // The first row passes no arguments, so the missing subcommand is the error. The number rows
  // cover negative, fractional, zero, infinite and not-a-number values, since an option may accept
  // some of these and refuse others: 0 is allowed for --frames but not for --fps.
  const Case cases[] = {
      {{}, "subcommand"},
      {{"run", "--frames", "5", "--seconds", "2"}, "--frames excludes --seconds"},
      {{"run", "--frames", "-5"}, "--frames: must be a finite number of 0 or more, not -5"},
      {{"run", "--frames", "1.5"}, "--frames"},
      {{"run", "--seconds", "-0.5"}, "--seconds: must be"},
      {{"run", "--fps", "0"}, "--fps: must be a finite number above 0"},
      {{"run", "--fps", "inf"}, "--fps: must be"},
      {{"run", "--max-delta", "nan"}, "--max-delta: must be"},
      {{"run", "--log-level", "loud"}, "loud not in {debug,info,warning,error}"},
      {{"run", "--set", "novalue"}, "a setting is key=value"},
      {{"run", "/no/such/content"}, "Directory does not exist: /no/such/content"},
      {{"run", "--no-such-option"}, "--no-such-option"},
  };
  for (const Case& c : cases) {
    HostResult result = RunHost(c.arguments);
    // Calling back() on an empty vector is undefined, so the row without arguments gets a label of
    // its own.
    std::string shown = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(result.exit_code, 2) << shown;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << shown << ": " << result.err;
  }
}

TEST(HostCommandLine, HelpListsTheOptions) {
  HostResult result = RunHost({"run", "--help"});
  EXPECT_EQ(result.exit_code, 0);
  for (const char* option : {"--frames", "--seconds", "--fast", "--fps", "--max-delta", "--persistent", "--log-level",
                             "--set"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

TEST(HostRun, StepsAnEmptyEngineUntilTheBudgetIsSpent) {
  struct Case {
    std::vector<std::string> arguments;
    std::string summary;
  };
  // A budget in seconds is spent in simulated frame time. One second takes 40 frames by default
  // and 10 at --fps 10. With --max-delta 0.05 each step of 0.1 seconds is cut to 0.05, so the same
  // second takes 20 frames. The last row leaves out --fast, and its high frame rate keeps the
  // real-time run short.
  const Case cases[] = {
      {{"--fast", "--frames", "3"}, "stopped after 3 frames"},
      {{"--fast", "--frames", "0"}, "stopped after 0 frames"},
      {{"--fast", "--seconds", "1"}, "stopped after 40 frames"},
      {{"--fast", "--fps", "10", "--seconds", "1"}, "stopped after 10 frames"},
      {{"--fast", "--fps", "10", "--max-delta", "0.05", "--seconds", "1"}, "stopped after 20 frames"},
      {{"--fps", "500", "--frames", "4"}, "stopped after 4 frames"},
  };
  for (const Case& c : cases) {
    // The summary line is a debug note, so without this level the search below would find nothing.
    std::vector<std::string> arguments = {"run", "--log-level", "debug"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    HostResult result = RunHost(arguments);
    EXPECT_EQ(result.exit_code, 0) << c.summary << ": " << result.err;
    EXPECT_NE(result.err.find(c.summary), std::string::npos) << result.err;
  }
  HostResult quiet = RunHost({"run", "--fast", "--frames", "2"});
  EXPECT_EQ(quiet.exit_code, 0);
  EXPECT_EQ(quiet.err, "") << "the host's own notes show only at debug level";
}

TEST(HostRun, ReadsTheContentFoldersSettingsAndMakesThePersistentFolder) {
  TempDir dir;
  dir.Write("content/host.json", R"({"screen": {"width": 800}})");
  WriteLeastContent(dir, "content");
  // Neither "data" nor "nested" exists yet, so the host has to create both levels. The height set
  // on the command line joins the width read from host.json.
  HostResult result = RunHost({"run", (dir / "content").string(), "--fast", "--frames", "1", "--persistent",
                               (dir / "data/nested").string(), "--set", "screen.height=600"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data/nested"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data/nested/prefs.json")) << "nothing was stored, nothing is written";
}

TEST(HostRun, BootsTheContentsFirstScene) {
  TempDir dir;
  // The scene names a component type that is not registered. The resulting message proves that the
  // scene was loaded, and the run itself still succeeds.
  dir.Write("content/Scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [
    {"id": 1, "name": "Boot", "components": [{"type": "Demo.NotRegistered", "fields": {}}]}]})");
  dir.Write("content/StreamingAssets/AssetBundle/AssetBundle", "");
  HostResult result = RunHost({"run", (dir / "content").string(), "--fast", "--frames", "2", "--persistent",
                               (dir / "data").string()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.err.find("no component class is registered as Demo.NotRegistered"), std::string::npos)
      << result.err;

  // The same content and frame count as before, so --strict alone turns the logged error into exit
  // code 1.
  HostResult strict = RunHost({"run", (dir / "content").string(), "--fast", "--frames", "2", "--persistent",
                               (dir / "data").string(), "--strict"});
  EXPECT_EQ(strict.exit_code, 1) << "--strict fails a run that logged an error";
  EXPECT_NE(strict.err.find("error-level message(s) were logged (--strict)"), std::string::npos) << strict.err;
}

TEST(HostRun, AFolderWithoutTheBootSceneOrTheManifestIsRefused) {
  struct Case {
    const char* missing;
  };
  const Case cases[] = {{"Scenes/Boot.scene"}, {"StreamingAssets/AssetBundle/AssetBundle"}};
  for (const Case& c : cases) {
    TempDir dir;
    WriteLeastContent(dir, "content");
    // Starts from a complete folder and removes one file, so the message must name exactly that
    // file.
    std::filesystem::remove(dir / "content" / c.missing);
    HostResult result = RunHost({"run", (dir / "content").string(), "--frames", "1"});
    EXPECT_EQ(result.exit_code, 1) << c.missing;
    EXPECT_NE(result.err.find(std::string("is not a content folder written by halcyra-bundle: it has no ") + c.missing),
              std::string::npos)
        << result.err;
  }
}

TEST(HostRun, BadSettingsStopTheRunWithAClearMessage) {
  TempDir dir;
  dir.Write("content/host.json", "{bad");
  WriteLeastContent(dir, "content");
  // The required content files are present, so the broken host.json is the reason for the refusal,
  // and the message has to name that file.
  HostResult bad_file = RunHost({"run", (dir / "content").string(), "--frames", "1"});
  EXPECT_EQ(bad_file.exit_code, 1);
  EXPECT_NE(bad_file.err.find("bad host settings in"), std::string::npos) << bad_file.err;
  EXPECT_NE(bad_file.err.find("host.json"), std::string::npos) << bad_file.err;

  // The key has an empty part between its two dots. As a bad argument it exits with 2, while the
  // broken settings file above exits with 1.
  HostResult bad_key = RunHost({"run", "--frames", "1", "--set", "a..b=1"});
  EXPECT_EQ(bad_key.exit_code, 2);
  EXPECT_NE(bad_key.err.find("bad host setting key: a..b"), std::string::npos) << bad_key.err;

  // A regular file stands where the parent folder would be, so creating "data" below it fails
  // whatever the permissions are.
  dir.Write("not-a-folder", "x");
  HostResult bad_persistent = RunHost({"run", "--frames", "1", "--persistent", (dir / "not-a-folder/data").string()});
  EXPECT_EQ(bad_persistent.exit_code, 1);
  EXPECT_NE(bad_persistent.err.find("cannot create the persistent data folder"), std::string::npos)
      << bad_persistent.err;
}

}  // namespace
