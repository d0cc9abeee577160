/*
 * Makes a uniquely named hidden sibling of the output folder on construction and moves it to the
 * output's name on Commit, setting any earlier output aside first. The sibling lives in the
 * target's own parent folder because a rename cannot cross file systems. Until committed_ is set,
 * the destructor treats path_ as disposable.
 */
#include "staging_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "tool_error.h"

namespace bundle_tool {
namespace fs = std::filesystem;
namespace {

fs::path MakeFolderBeside(const fs::path& target, const std::string& tag) {
  // mkdtemp replaces the X's inside this string, so the returned text is the real path: /out/game
  // with tag "old" becomes /out/.game.old- plus six characters.
  std::string pattern =
      (target.parent_path() / ("." + target.filename().string() + "." + tag + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw ToolError(target.parent_path().string() + ": cannot create a folder beside the output folder");
  }
  return pattern;
}

}  // namespace

StagingFolder::StagingFolder(const fs::path& target) : target_(fs::absolute(target).lexically_normal()) {
  // "out/game/" keeps its trailing slash after normalizing and so has an empty filename; dropping
  // it makes parent_path mean the folder beside the target, not the target itself.
  if (target_.filename().empty()) target_ = target_.parent_path();
  if (fs::exists(target_) && !fs::is_directory(target_)) {
    throw ToolError(target_.string() + ": the output exists and is not a folder");
  }
  std::error_code error;
  fs::create_directories(target_.parent_path(), error);
  if (error) throw ToolError(target_.parent_path().string() + ": " + error.message());
  path_ = MakeFolderBeside(target_, "building");
}

StagingFolder::~StagingFolder() {
  if (committed_) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void StagingFolder::Commit() {
  std::error_code error;
  if (!fs::exists(target_)) {
    fs::rename(path_, target_, error);
    if (error) throw ToolError(target_.string() + ": " + error.message());
    committed_ = true;
    return;
  }
  fs::path old = MakeFolderBeside(target_, "old");
  fs::remove(old);
  fs::rename(target_, old, error);
  if (error) throw ToolError(target_.string() + ": " + error.message());
  fs::rename(path_, target_, error);
  if (error) {
    // The earlier output goes back to its name before the failure is reported.
    fs::rename(old, target_);
    throw ToolError(target_.string() + ": " + error.message());
  }
  // Set before the cleanup, whose error is ignored: the new output is already in place.
  committed_ = true;
  fs::remove_all(old, error);
}

}  // namespace bundle_tool
