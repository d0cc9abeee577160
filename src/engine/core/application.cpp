/*
 * Reports facts about the running application and keeps its small process-wide state. Names and
 * folders are looked up in the current host settings on every call, with a built-in default for
 * each, so nothing is cached here. The quit flag is atomic and the URL list has its own lock; the
 * playing flag and frame rate are plain variables.
 */
#include "engine/core/application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "base/host_config.h"

namespace engine {

namespace {

std::atomic<bool> quit_requested{false};
bool playing = true;
int target_frame_rate = -1;

std::mutex opened_lock;
// Built on first use, so it exists whenever it is asked for. Hold opened_lock for as long as the
// returned reference is used.
std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}

// Resolves a relative path against the working folder and folds "." and ".." by text alone,
// without looking at links on disk. "/data/app/../game/" becomes "/data/game/", and the loop then
// drops the last slash; the size check keeps a bare "/" intact.
std::string NormalizedFolder(const std::filesystem::path& folder) {
  std::string text = std::filesystem::absolute(folder).lexically_normal().generic_string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// An empty setting counts as unset.
std::string ConfiguredFolder(const char* key, const std::filesystem::path& fallback) {
  std::string configured = base::HostConfig::Current().GetString(key, "");
  return NormalizedFolder(configured.empty() ? fallback : std::filesystem::path(configured));
}

// An environment variable that is set but empty is passed over like a missing one; the temporary
// folder is the last resort.
std::filesystem::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return xdg;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share";
  }
  return std::filesystem::temp_directory_path();
}

}  // namespace

bool Application::isPlaying() { return playing; }

void Application::set_isPlaying(bool isPlaying) { playing = isPlaying; }

int Application::targetFrameRate() { return target_frame_rate; }

void Application::set_targetFrameRate(int rate) { target_frame_rate = rate; }

std::string Application::dataPath() { return ConfiguredFolder("application.dataPath", std::filesystem::current_path()); }

// The default follows a configured data folder: "/srv/game" gives "/srv/game/StreamingAssets".
std::string Application::streamingAssetsPath() {
  return ConfiguredFolder("application.streamingAssetsPath", std::filesystem::path(dataPath()) / "StreamingAssets");
}

std::string Application::persistentDataPath() {
  return ConfiguredFolder("application.persistentDataPath", UserDataFolder() / "halcyra-host");
}

std::string Application::temporaryCachePath() {
  return ConfiguredFolder("application.temporaryCachePath",
                          std::filesystem::temp_directory_path() / "halcyra-host-cache");
}

std::string Application::version() { return base::HostConfig::Current().GetString("application.version", "1.0"); }

std::string Application::identifier() {
  return base::HostConfig::Current().GetString("application.identifier", "com.halcyra.host");
}

std::string Application::engineVersion() {
  return base::HostConfig::Current().GetString("application.engineVersion", "1.0.0");
}

std::string Application::productName() {
  return base::HostConfig::Current().GetString("application.productName", "Halcyra");
}

std::string Application::companyName() {
  return base::HostConfig::Current().GetString("application.companyName", "Halcyra");
}

std::string Application::systemLanguage() {
  return base::HostConfig::Current().GetString("application.systemLanguage", "English");
}

void Application::OpenURL(const std::string& url) {
  std::lock_guard lock(opened_lock);
  Opened().push_back(url);
}

// Returns a copy made under the lock, so callers can walk it while more URLs are recorded.
std::vector<std::string> Application::openedURLs() {
  std::lock_guard lock(opened_lock);
  return Opened();
}

void Application::Quit() { quit_requested = true; }

bool Application::isQuitRequested() { return quit_requested; }

void Application::ClearQuitRequest() { quit_requested = false; }

}  // namespace engine
