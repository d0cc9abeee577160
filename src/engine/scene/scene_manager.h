#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/async_operation.h"
#include "engine/scene/object_tree_reader.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// The engine's background-loading thread priority; kept as set, loading does not depend on it here.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// A scene load or unload: done once it has been applied at a frame's scene phase.
class SceneOperation : public AsyncOperation {
 private:
  friend class SceneManager;
  void Finish() { Complete(); }
};

// A scene document found by name: its text and the name to report faults under.
struct SceneText {
  std::string source;
  std::string text;
};

// Loads and unloads scenes. Built-in scenes are the files "Scenes/<name>.scene" of the content folder;
// bundle scenes come from the open bundles through the bundle scene source (built-in scenes win a
// name both have). Requests are applied, in order, in the frame's scene phase (the next frame boundary):
// a single load first unloads every loaded scene (objects marked to survive scene loads live apart and
// stay), then the new scene's objects are all placed before any of them wakes; they start in the next
// frame. Main thread.
class SceneManager {
 public:
  using BundleSceneSource = std::function<std::optional<SceneText>(const std::string& name)>;

  static SceneManager& Instance();

  void SetContentFolder(std::filesystem::path folder);
  void SetBundleSceneSource(BundleSceneSource source);
  // Resolves the asset references of scene documents.
  void SetAssetResolver(AssetResolver resolver);
  const AssetResolver& assetResolver() const { return assets_; }

  // Requests the first scene, "Boot", in single mode.
  bool LoadFirstScene();
  // False, with a console error, when no scene has the name or its document is malformed.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // nullptr, with a console error, in the same cases.
  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads the first loaded scene of the name (loaded by then, when its load is still pending); nullptr
  // with a console error when none is loaded or pending.
  std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);

  // The first loaded scene of the name, or nullptr.
  Scene* GetSceneByName(const std::string& name) const;

  // Runs once: after the first scene's objects woke, before their Start.
  void AddFirstSceneLoadedHook(std::function<void()> hook);

  ThreadPriority backgroundLoadingPriority() const { return priority_; }
  void set_backgroundLoadingPriority(ThreadPriority priority) { priority_ = priority; }

  // For tests: forgets pending requests, the sources, the hooks and the first-scene state.
  void Reset();

 private:
  struct Request {
    enum class Kind { kLoad, kUnload } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<nlohmann::json> document;
    std::string source;
    std::shared_ptr<SceneOperation> operation;
  };

  SceneManager();
  std::optional<Request> PrepareLoad(const std::string& name, LoadSceneMode mode);
  std::optional<SceneText> FindScene(const std::string& name) const;
  void ApplyRequests();
  void ApplyLoad(const Request& request);
  void ApplyUnload(const Request& request);
  void RunFirstSceneHooks();

  std::filesystem::path content_folder_;
  BundleSceneSource bundle_scenes_;
  AssetResolver assets_;
  std::vector<Request> requests_;
  std::vector<std::function<void()>> first_scene_hooks_;
  bool first_scene_loaded_ = false;
  ThreadPriority priority_ = ThreadPriority::BelowNormal;
};

}  // namespace engine
