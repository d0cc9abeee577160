#pragma once

#include <string>
#include <vector>

namespace engine {

// The platforms the engine can report; the numbers are the engine's own, which content may store.
enum class RuntimePlatform { OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2, WindowsEditor = 7,
                             IPhonePlayer = 8, Android = 11, LinuxPlayer = 13, LinuxEditor = 16 };

// Facts about the running application. Folders and names come from the host settings
// ("application.persistentDataPath", "application.streamingAssetsPath", "application.dataPath",
// "application.temporaryCachePath", "application.version", "application.identifier",
// "application.productName", "application.companyName", "application.systemLanguage",
// "application.engineVersion"). Folders are
// absolute, with "/" separators and no trailing separator.
class Application {
 public:
  // The host runs content as it runs on the phone.
  static RuntimePlatform platform() { return RuntimePlatform::Android; }
  static bool isMobilePlatform() { return true; }

  // The content folder; the working folder when none is set.
  static std::string dataPath();
  // The package folder; dataPath + "/StreamingAssets" when none is set.
  static std::string streamingAssetsPath();
  // Where the game keeps what survives restarts; "halcyra-host" under the user's data folder by default.
  static std::string persistentDataPath();
  static std::string temporaryCachePath();

  static std::string version();
  static std::string identifier();
  static std::string productName();
  static std::string companyName();
  static std::string systemLanguage();
  // The version text of the engine the game runs on.
  static std::string engineVersion();

  // True while the game runs, which is always in the host; tests clear it to reach the branches that
  // content takes in the editor.
  static bool isPlaying();
  static void set_isPlaying(bool playing);
  // Opens the URL in the device's browser. Headless, the URL is only recorded.
  static void OpenURL(const std::string& url);
  // The URLs opened so far, oldest first.
  static std::vector<std::string> openedURLs();

  // The frame rate the game asks for; kept only, the host's frame pace does not follow it. -1 (the
  // platform's default) until set.
  static int targetFrameRate();
  static void set_targetFrameRate(int rate);

  // Asks the host to stop: the current frame finishes, then the loop ends.
  static void Quit();
  static bool isQuitRequested();
  // Forgets a quit request, for a host that starts another run in the same process.
  static void ClearQuitRequest();
};

}  // namespace engine
