#include "audio/audio_manager.h"

#include "assets/asset_id.h"
#include "assets/scriptable_pool.h"
#include "audio/audio_item.h"
#include "audio/audio_player.h"
#include "audio/audio_source_pool.h"
#include "engine/assets/scriptable_object.h"
#include "engine/core/console.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Halcyra {

ENGINE_DEFINE_TYPE(AudioManager, "Halcyra.AudioManager")

namespace {

// Frees the asset id once its play-and-forget routine ends, however it ends.
class ScriptableLease {
 public:
  explicit ScriptableLease(AssetID id) : id_(std::move(id)) {}
  ~ScriptableLease() { ScriptablePool::Instance().Free(id_); }
  ScriptableLease(const ScriptableLease&) = delete;
  ScriptableLease& operator=(const ScriptableLease&) = delete;

 private:
  AssetID id_;
};

}  // namespace

void AudioManager::Awake() {
  engine::GameObject* freeRoot = engine::GameObject::Create("Audio Source Pool");
  freeRoot->transform()->SetParent(transform(), false);
  pool_ = std::make_shared<AudioSourcePool>(transform(), freeRoot->transform());
  engine::Object::DontDestroyOnLoad(gameObject());
}

void AudioManager::Update() {
  for (auto it = players_.begin(); it != players_.end();) {
    if ((*it)->IsPlaying()) {
      (*it)->Update();
      ++it;
    } else {
      (*it)->Release();
      it = players_.erase(it);
    }
  }
}

AudioManager::Player AudioManager::PlayPlaced(AudioItem* item, const Placement& placement) {
  if (!item || item->destroyed()) {
    engine::Console::Instance().Write(engine::LogType::Assert, "AudioManager::Play: the audio item is none");
    return NullAudioPlayer::Instance();
  }
  AudioManager* manager = Instance();
  std::shared_ptr<IManagedAudioPlayer> player = item->CreatePlayer(manager->pool_);
  if (const auto* position = std::get_if<engine::Vector3>(&placement)) player->SetPosition(*position);
  if (const auto* target = std::get_if<engine::Ref<engine::Transform>>(&placement))
    player->Follow(target->get());
  player->Play();
  manager->players_.push_back(player);
  return player;
}

AudioManager::Player AudioManager::Play(AudioItem* item) { return PlayPlaced(item, {}); }
AudioManager::Player AudioManager::Play(AudioItem* item, engine::Vector3 position) {
  return PlayPlaced(item, position);
}
AudioManager::Player AudioManager::Play(AudioItem* item, engine::Transform* transform) {
  return PlayPlaced(item, engine::Ref<engine::Transform>(transform));
}

void AudioManager::PlayAndForget(AudioItem* item) { Play(item); }
void AudioManager::PlayAndForget(AudioItem* item, engine::Vector3 position) { Play(item, position); }
void AudioManager::PlayAndForget(AudioItem* item, engine::Transform* transform) { Play(item, transform); }

void AudioManager::PlayAndForget(const AssetID& id) { LoadAndPlay(id, {}); }
void AudioManager::PlayAndForget(const AssetID& id, engine::Vector3 position) { LoadAndPlay(id, position); }
void AudioManager::PlayAndForget(const AssetID& id, engine::Transform* transform) {
  LoadAndPlay(id, engine::Ref<engine::Transform>(transform));
}

void AudioManager::LoadAndPlay(const AssetID& id, Placement placement) {
  auto routine = [](AssetID id, Placement placement) -> engine::Coroutine {
    std::shared_ptr<WaitLoadScriptable> wait = ScriptablePool::Instance().Load(id);
    ScriptableLease lease(id);
    co_yield wait;
    PlayPlaced(dynamic_cast<AudioItem*>(wait->LoadedObject().get()), placement);
  };
  Instance()->StartCoroutine(routine(id, std::move(placement)));
}

}  // namespace Halcyra
