/*
 * Forwards each static call to one StreamingAssetsPackage that is opened on the first call and
 * kept for the run. Package() is the single gate: it returns the opened package or throws with the
 * reason the set-up failed. That outcome is not revisited, so an index changed on disk later is
 * not seen.
 */
#include "foundation/streaming_assets.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/console.h"
#include "foundation/streaming_assets_package.h"

namespace Halcyra {

namespace {

// The package read once, on first use, from the engine's package folder, or why it could not be.
struct SetUp {
  // Filled only when the set-up succeeded; otherwise the failure text holds the reason.
  std::optional<StreamingAssetsPackage> package;
  std::string failure;
};

SetUp MakeSetUp() {
  SetUp set_up;
  std::string root = engine::Application::streamingAssetsPath();
  // The package folder stands in for the package's asset manager.
  if (!std::filesystem::is_directory(root)) {
    engine::Debug::LogError("Can not get assetManager.");
    set_up.failure = "no package folder at " + root;
    return set_up;
  }
  // The error is kept as text because an exception leaving a static's initialiser would leave it
  // uninitialised, and the next call would run the set-up again.
  try {
    set_up.package = StreamingAssetsPackage::Open(root);
  } catch (const std::exception& error) {
    set_up.failure = error.what();
  }
  return set_up;
}

const StreamingAssetsPackage& Package() {
  static const SetUp set_up = MakeSetUp();
  if (!set_up.package) throw std::runtime_error("StreamingAssets has no index: " + set_up.failure);
  return *set_up.package;
}

}  // namespace

int32_t StreamingAssets::FileByteOffset() { return Package().Index().byteOffset; }

bool StreamingAssets::Existed(std::string_view filePath) { return Package().Existed(filePath); }

std::string StreamingAssets::ReadAllText(std::string_view filePath) {
  return Package().ReadAllText(filePath);
}

std::optional<std::vector<uint8_t>> StreamingAssets::ReadAllBytes(std::string_view filePath) {
  return Package().ReadAllBytes(filePath);
}

std::string StreamingAssets::GetPhysicPath(std::string_view filePath) {
  return Package().GetPhysicPath(filePath);
}

std::string StreamingAssets::FindFileStartWith(std::string_view filePrefix) {
  return Package().FindFileStartWith(filePrefix);
}

}  // namespace Halcyra
