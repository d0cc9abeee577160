/*
 * Loads assets and levels for the game on top of the asset manager. Asynchronous object loads wait
 * in a coroutine for room in a normal or a free lane, then poll their request each frame. A
 * request that exceeds the timeout gives up its place and moves to a parked list, which Update
 * polls until it can deliver. Synchronous loads bypass the lanes. Paths become asset identifiers
 * through a process-wide cache.
 */
#include "client/resource_manager.h"

#include <exception>
#include <unordered_map>
#include <utility>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "assets/wait_load_level.h"
#include "client/unreference_asset_load.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "foundation/scheduler.h"

ENGINE_DEFINE_TYPE(Vesk::ResourceManager, "Vesk.ResourceManager",
                   [](engine::TypeBuilder<Vesk::ResourceManager>& type) {
                     type.Field("residentBundleNames", &Vesk::ResourceManager::residentBundleNames)
                         .Field("normalLoadMaxCount", &Vesk::ResourceManager::normalLoadMaxCount)
                         .Field("freeLoadMaxCount", &Vesk::ResourceManager::freeLoadMaxCount)
                         .Field("loadCancelTimeOut", &Vesk::ResourceManager::loadCancelTimeOut);
                   })

namespace Vesk {

namespace {

// Every path ever resolved, for the life of the process.
std::unordered_map<std::string, Halcyra::AssetID>& AssetMap() {
  // Allocated and not freed, so the map stays valid even for code that runs during static
  // destruction.
  static auto* map = new std::unordered_map<std::string, Halcyra::AssetID>();
  return *map;
}

std::string& StreamingAssetsPathText() {
  static auto* text = new std::string();
  return *text;
}

std::string& PersistentDataPathText() {
  static auto* text = new std::string();
  return *text;
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string FileNameWithoutExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The dot is searched in the last path part only, so "v1.2/icon" gives "icon"; of several dots
  // the last one counts, so "ui/a.b.png" gives "a.b".
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

// The parameters are taken by value because the routine outlives the call that started it.
engine::Coroutine LoadLevelRoutine(std::string sceneName, std::function<void()> loadCom) {
  auto wait = Halcyra::AssetManager::LoadLevel("levels/" + LowerAscii(sceneName), sceneName,
                                               engine::LoadSceneMode::Single, true);
  co_yield wait;
  if (loadCom) loadCom();
}

}  // namespace

void ResourceManager::initialize(std::function<void()> func) {
  // The path accessors return empty strings until this has run.
  StreamingAssetsPathText() = engine::Application::streamingAssetsPath() + "/";
  PersistentDataPathText() = engine::Application::persistentDataPath() + "/";
  UnreferenceAssetLoad::initUnreferenceAssetField();
  residentBundles_.assign(residentBundleNames.size(), nullptr);
  // Each bundle sits at the index of its name and is held until OnDestroy, so resident bundles are
  // loaded before func runs.
  for (std::size_t i = 0; i < residentBundleNames.size(); ++i)
    residentBundles_[i] = Halcyra::AssetManager::LoadBundleSync(residentBundleNames[i]);
  if (func) func();
}

void ResourceManager::LoadObject(const std::string& path, ObjectCallback getObj, bool freeLoad) {
  LoadObject(pathToAssetID(path), std::move(getObj), freeLoad);
}

void ResourceManager::LoadObject(const Halcyra::AssetID& assId, ObjectCallback getObj, bool freeLoad) {
  StartCoroutine(QueuedLoad(assId, std::move(getObj), freeLoad));
}

bool ResourceManager::LaneIsFull(bool freeLoad) const {
  // A limit of 0 means no limit. With a limit of 5, a sixth normal load waits until one of the
  // five ends or times out.
  if (!freeLoad) return normalLoadMaxCount != 0 && m_NormalLoadingCount >= normalLoadMaxCount;
  // Free loads give way to normal ones: a single normal load in flight keeps new free loads
  // waiting, even when their own lane is empty. Free loads already started carry on.
  return m_NormalLoadingCount > 0 || (freeLoadMaxCount != 0 && m_FreeLoadingCount >= freeLoadMaxCount);
}

engine::Coroutine ResourceManager::QueuedLoad(Halcyra::AssetID assId, ObjectCallback getObj, bool freeLoad) {
  while (LaneIsFull(freeLoad)) co_yield nullptr;

  std::shared_ptr<Halcyra::WaitLoadObject> request =
      Halcyra::AssetManager::LoadObject(assId, engine::Object::StaticType());
  // The routine does not yield between the lane test and this count, so another queued load cannot
  // take the same place in between.
  int32_t& inFlight = freeLoad ? m_FreeLoadingCount : m_NormalLoadingCount;
  ++inFlight;
  const float startTime = engine::Time::realtimeSinceStartup();

  bool finished = false;
  for (;;) {
    // PollForFrame returns true while the request is still pending. The first poll comes before
    // any yield, so a request that is already complete is delivered at once.
    finished = !request->PollForFrame(engine::Time::frameCount());
    if (finished) break;
    // Checked after the poll, so a request that finishes late is still delivered normally. Time
    // counts from the start of the request, not from queueing; with a timeout of 10, a request
    // still pending after 10.5 seconds is parked, and 0 turns the timeout off.
    if (loadCancelTimeOut != 0 && engine::Time::realtimeSinceStartup() - startTime > loadCancelTimeOut) break;
    co_yield nullptr;
  }

  // The place is given back before the callback runs, so a throwing callback cannot keep the lane
  // occupied.
  --inFlight;
  if (finished)
    Deliver(request, getObj);
  else
    timoutWaitLoad.push_back({std::move(request), std::move(getObj)});
}

void ResourceManager::Deliver(const std::shared_ptr<Halcyra::WaitLoadObject>& request,
                              const ObjectCallback& callBack) {
  if (callBack) callBack(request->GetObject());
}

void ResourceManager::Update() {
  const int frame = engine::Time::frameCount();
  for (auto it = timoutWaitLoad.begin(); it != timoutWaitLoad.end();) {
    if (it->request->PollForFrame(frame)) {
      ++it;
      continue;
    }
    // Taken out of the list before delivery, so a callback that throws is not called again on the
    // next frame.
    WaitLoadTimeOutObject parked = std::move(*it);
    it = timoutWaitLoad.erase(it);
    // A failing callback must not keep the others from their objects.
    try {
      Deliver(parked.request, parked.callBack);
    } catch (const std::exception& failure) {
      engine::Debug::LogException(failure, this);
    }
  }
}

void ResourceManager::OnDestroy() {
  residentBundles_.clear();
  // Parked requests are dropped without calling their callbacks.
  timoutWaitLoad.clear();
  MonoSingleton::OnDestroy();
}

std::shared_ptr<engine::Object> ResourceManager::LoadObjectSync(const std::string& bundleName,
                                                                const std::string& assetName) {
  return Halcyra::AssetManager::LoadObjectSync(bundleName, assetName, engine::Object::StaticType());
}

std::shared_ptr<engine::Object> ResourceManager::LoadObjectSync(const Halcyra::AssetID& assId) {
  return Halcyra::AssetManager::LoadObjectSync(assId, engine::Object::StaticType());
}

std::shared_ptr<engine::Object> ResourceManager::LoadObjectSync(const std::string& path) {
  return LoadObjectSync(pathToAssetID(path));
}

Halcyra::AssetID ResourceManager::pathToAssetID(const std::string& path) {
  auto& map = AssetMap();
  auto found = map.find(path);
  if (found != map.end()) return found->second;
  // "UI/Main.prefab" gives the pair "ui/main.prefab" and "Main": the first part is lowered, the
  // second keeps its case. The cache key is the path as written, so another spelling gets its own
  // entry.
  Halcyra::AssetID id(LowerAscii(path), FileNameWithoutExtension(path));
  map.emplace(path, id);
  return id;
}

void ResourceManager::LoadLevel(const std::string& sceneName, std::function<void()> loadCom) {
  // Runs on the scheduler, unlike the object loads, so the routine is not tied to this component
  // while a single-mode load replaces the scene.
  Halcyra::Scheduler::RunCoroutine(LoadLevelRoutine(sceneName, std::move(loadCom)));
}

void ResourceManager::UnloadUnusedAssets() { engine::Resources::UnloadUnusedAssets(); }

const std::string& ResourceManager::streamingAssetsPath() { return StreamingAssetsPathText(); }
const std::string& ResourceManager::persistentDataPath() { return PersistentDataPathText(); }

}  // namespace Vesk
