/*
 * Queues scene loads and unloads and applies them in order during the frame's SceneLoads phase. A
 * load finds, parses and checks its document when it is requested, so a missing or malformed scene
 * fails at once and leaves the loaded scenes alone. ApplyLoad later builds the objects from that
 * parsed document, places them all and then wakes them. The first load to get that far also runs
 * the first-scene hooks.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time_state.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/content_document.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_json.h"
#include "engine/scene/scene_nav_mesh.h"

namespace engine {
namespace {

const char kFirstScene[] = "Boot";

// The name must be a plain file name, so separators and dot names are turned away: "Boot" reads
// Scenes/Boot.scene under the folder. An empty result lets FindScene go on to the bundles.
std::optional<SceneText> ReadBuiltInScene(const std::filesystem::path& folder, const std::string& name) {
  if (folder.empty() || name.empty() || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name == "." || name == "..") {
    return std::nullopt;
  }
  std::filesystem::path file = folder / "Scenes" / (name + ".scene");
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return SceneText{file.string(), text.str()};
}

}  // namespace

SceneManager& SceneManager::Instance() {
  static SceneManager manager;
  return manager;
}

// Capturing this is sound because the manager is a function-local static that lives until the
// program exits.
SceneManager::SceneManager() {
  Engine::Instance().AddPhaseHook(FramePhase::SceneLoads, [this] { ApplyRequests(); });
}

void SceneManager::SetContentFolder(std::filesystem::path folder) { content_folder_ = std::move(folder); }

void SceneManager::SetBundleSceneSource(BundleSceneSource source) { bundle_scenes_ = std::move(source); }

void SceneManager::SetAssetResolver(AssetResolver resolver) { assets_ = std::move(resolver); }

bool SceneManager::LoadFirstScene() { return LoadScene(kFirstScene, LoadSceneMode::Single); }

// True means the load is queued, not that the scene exists; it appears when the requests are next
// applied.
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  std::optional<Request> request = PrepareLoad(name, mode);
  if (!request) return false;
  requests_.push_back(std::move(*request));
  return true;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  std::optional<Request> request = PrepareLoad(name, mode);
  if (!request) return nullptr;
  request->operation = std::make_shared<SceneOperation>();
  // The caller and the queued request share the operation, which is finished after the request has
  // been applied.
  std::shared_ptr<SceneOperation> operation = request->operation;
  requests_.push_back(std::move(*request));
  return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  // A queued load counts too, because requests are applied in order: loading and then unloading
  // the same scene in one frame works.
  bool load_pending = std::any_of(requests_.begin(), requests_.end(), [&](const Request& request) {
    return request.kind == Request::Kind::kLoad && request.name == name;
  });
  if (!GetSceneByName(name) && !load_pending) {
    Debug::LogError("Cannot unload the scene \"" + name + "\": no loaded scene has that name");
    return nullptr;
  }
  Request request{Request::Kind::kUnload, name};
  request.operation = std::make_shared<SceneOperation>();
  std::shared_ptr<SceneOperation> operation = request.operation;
  requests_.push_back(std::move(request));
  return operation;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (Scene* scene : Engine::Instance().scenes()) {
    if (scene->name() == name) return scene;
  }
  return nullptr;
}

void SceneManager::AddFirstSceneLoadedHook(std::function<void()> hook) {
  first_scene_hooks_.push_back(std::move(hook));
}

// Queued requests are dropped unapplied. Clearing first_scene_loaded_ makes hooks added afterwards
// run with the next load.
void SceneManager::Reset() {
  content_folder_.clear();
  bundle_scenes_ = nullptr;
  assets_ = nullptr;
  requests_.clear();
  first_scene_hooks_.clear();
  first_scene_loaded_ = false;
  priority_ = ThreadPriority::BelowNormal;
}

std::optional<SceneManager::Request> SceneManager::PrepareLoad(const std::string& name, LoadSceneMode mode) {
  std::optional<SceneText> found = FindScene(name);
  if (!found) {
    Debug::LogError("Scene '" + name +
                    "' couldn't be loaded: it is not a built-in scene and no open bundle holds it");
    return std::nullopt;
  }
  try {
    auto document = std::make_shared<nlohmann::json>(ParseContentJson(found->text, found->source));
    CheckObjectTree(*document, ContentKind::kScene, found->source);
    // The parsed document travels with the request, so applying it neither reads the file nor
    // parses again.
    return Request{Request::Kind::kLoad, name, mode, std::move(document), found->source, nullptr};
  } catch (const ContentError& error) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: " + error.what());
    return std::nullopt;
  }
}

std::optional<SceneText> SceneManager::FindScene(const std::string& name) const {
  // A built-in scene hides a bundle scene of the same name.
  if (std::optional<SceneText> built_in = ReadBuiltInScene(content_folder_, name)) return built_in;
  return bundle_scenes_ ? bundle_scenes_(name) : std::nullopt;
}

// Requests made while these are applied (by a waking object, say) wait for the next frame.
void SceneManager::ApplyRequests() {
  std::vector<Request> due;
  due.swap(requests_);
  for (const Request& request : due) {
    // Each request has its own try block, so one that throws does not stop those behind it.
    try {
      if (request.kind == Request::Kind::kLoad) {
        ApplyLoad(request);
      } else {
        ApplyUnload(request);
      }
    } catch (const std::exception& error) {
      Debug::LogException(error);
    }
    // This runs after a failure too, so a finished operation does not prove that the scene was
    // loaded.
    if (request.operation) request.operation->Finish();
  }
}

void SceneManager::ApplyLoad(const Request& request) {
  Engine& engine = Engine::Instance();
  // The nav mesh is read before anything is unloaded, so an exception here leaves the current
  // scenes in place.
  std::shared_ptr<const NavMeshData> navMesh = ReadSceneNavMesh(*request.document, request.source);
  // An additive load keeps the other scenes, the active scene and levelLoadTime as they are.
  if (request.mode == LoadSceneMode::Single) {
    for (Scene* scene : engine.scenes()) engine.UnloadScene(*scene);
  }
  Scene& scene = engine.CreateScene(request.name);
  if (request.mode == LoadSceneMode::Single) {
    engine.SetActiveScene(scene);
    Time::state().levelLoadTime = Time::state().time;
  }
  if (navMesh) scene.KeepWhileLoaded(NavMesh::AddNavMeshData(std::move(navMesh)));
  ObjectTreeReader reader(request.source, assets_);
  std::vector<GameObject*> roots = reader.ReadCheckedScene(*request.document);
  // Every object is in the scene before the first one wakes; a root that an earlier one switches off
  // as it wakes stays off.
  std::vector<Ref<GameObject>> to_wake;
  for (GameObject* root : roots) {
    // The active state is read before the hold, because a held root can report itself inactive.
    // Roots saved as inactive are held as well but never released here.
    if (root->activeSelf()) to_wake.emplace_back(root);
    root->HoldActivation();
    scene.AddRootGameObject(root);
  }
  for (const Ref<GameObject>& root : to_wake) {
    // The reference is tested because an object woken earlier may have destroyed this root.
    if (root) root->ReleaseActivation();
  }
  if (!first_scene_loaded_) RunFirstSceneHooks();
}

void SceneManager::ApplyUnload(const Request& request) {
  // The scene is looked up again, as it may have gone since the request; then there is nothing to
  // do.
  if (Scene* scene = GetSceneByName(request.name)) Engine::Instance().UnloadScene(*scene);
}

void SceneManager::RunFirstSceneHooks() {
  first_scene_loaded_ = true;
  std::vector<std::function<void()>> hooks;
  // The hooks are moved out first, so one that adds another hook does not change the list being
  // walked.
  hooks.swap(first_scene_hooks_);
  for (const auto& hook : hooks) {
    try {
      hook();
    } catch (const std::exception& error) {
      Debug::LogException(error);
    }
  }
}

}  // namespace engine
