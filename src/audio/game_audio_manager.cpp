/*
 * Gates the game's sounds by two switches before handing them to the framework's audio manager.
 * Effects pass straight through, while background music given by path or id takes a detour: LoadBg
 * numbers the request, the resource manager loads the object, and ApplyBg swaps the music once it
 * arrives. The request counter ties these steps together, since loads may finish after newer
 * requests were made.
 */
#include "audio/game_audio_manager.h"

#include <exception>

#include "assets/asset_id.h"
#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "audio/audio_player.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vesk {

ENGINE_DEFINE_TYPE(AudioManager, "Vesk.AudioManager")

void AudioPlayer::Stop() { audioPlayer->Stop(); }

bool AudioPlayer::IsPlaying() const { return audioPlayer->IsPlaying(); }

std::shared_ptr<Halcyra::WaitAudioFinish> AudioPlayer::WaitFinish() { return audioPlayer->WaitFinish(); }

// Switching on again does not bring the old music back, as its player is gone; a new PlayBg is
// needed. A load still pending does play if the switch is on when it arrives.
void AudioManager::SetBgFlag(bool flag) {
  m_BgFlag = flag;
  if (!flag) StopBg();
}

void AudioManager::SetEffectFlag(bool flag) {
  // Stored before the listeners run, so one that asks EffectFlag() gets the new value. Effects
  // already playing are not stopped here.
  m_EffectFlag = flag;
  // One listener failing leaves the others to hear it.
  for (const auto& listener : *m_EffectFlagListener.Snapshot()) {
    try {
      listener.function(flag);
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), this);
    }
  }
}

void AudioManager::StopBg() {
  if (bgPlayer_) bgPlayer_->Stop();
  bgPlayer_.reset();
}

void AudioManager::PlayBg(Halcyra::AudioItem* item) {
  // Counted before the switch is tested, so that a load still under way cannot replace this item
  // later.
  ++m_BgLoadIndex;
  if (!m_BgFlag) return;
  StopBg();
  bgPlayer_ = Halcyra::AudioManager::Play(item);
}

void AudioManager::PlayBg(const std::string& path) {
  // The path is captured by reference because LoadBg calls this function before it returns.
  LoadBg([&path](ResourceManager& resources,
                 LoadedCallback done) { resources.LoadObject(path, std::move(done), false); },
         nullptr);
}

void AudioManager::PlayBg(const Halcyra::AssetID& id) {
  LoadBg([&id](ResourceManager& resources,
               LoadedCallback done) { resources.LoadObject(id, std::move(done), false); },
         [id] { engine::Debug::LogError("load index error!!in audiomanager====" + id.ToString()); });
}

void AudioManager::LoadBg(const std::function<void(ResourceManager& resources, LoadedCallback done)>& load,
                          std::function<void()> onStale) {
  const int32_t request = ++m_BgLoadIndex;
  if (!m_BgFlag) return;
  ResourceManager* resources = ResourceManager::Singleton();
  if (!resources) {
    engine::Debug::LogError("AudioManager::PlayBg error!no resource manager");
    return;
  }
  // The load can outlast this manager; the reference lets the callback notice that and leave.
  engine::Ref<AudioManager> self(this);
  load(*resources,
       [self, request, onStale = std::move(onStale)](const std::shared_ptr<engine::Object>& loaded) {
         if (!self) return;
         // If request 1 is loading when request 2 comes, the counter stands at 2, so the first
         // object is dropped whenever it arrives.
         if (request != self->m_BgLoadIndex) {
           if (onStale) onStale();
           return;
         }
         self->ApplyBg(loaded);
       });
}

void AudioManager::ApplyBg(const std::shared_ptr<engine::Object>& loaded) {
  auto* item = dynamic_cast<Halcyra::AudioItem*>(loaded.get());
  // The switch is tested again because it may have been turned off during the load. An object of
  // another type leaves the current music playing.
  if (!m_BgFlag || !item) return;
  StopBg();
  bgPlayer_ = Halcyra::AudioManager::Play(item);
}

void AudioManager::PlayEffect(const std::string& path) {
  if (m_EffectFlag) Halcyra::AudioManager::PlayAndForget(ResourceManager::pathToAssetID(path));
}

void AudioManager::PlayEffect(const Halcyra::AssetID& id) {
  if (m_EffectFlag) Halcyra::AudioManager::PlayAndForget(id);
}

void AudioManager::PlayEffect(const Halcyra::AssetID& id, engine::Vector3 position) {
  if (m_EffectFlag) Halcyra::AudioManager::PlayAndForget(id, position);
}

void AudioManager::PlayEffect(const Halcyra::AssetID& id, engine::Transform* transform) {
  if (m_EffectFlag) Halcyra::AudioManager::PlayAndForget(id, transform);
}

namespace {

// Placement is empty, a position or a transform, and is passed on to the matching Play overload.
template <class... Placement>
std::shared_ptr<AudioPlayer> PlayEffectItem(bool effectFlag, Halcyra::AudioItem* item,
                                            Placement... placement) {
  if (!effectFlag) return nullptr;
  return std::make_shared<AudioPlayer>(Halcyra::AudioManager::Play(item, placement...));
}

}  // namespace

std::shared_ptr<AudioPlayer> AudioManager::PlayEffect(Halcyra::AudioItem* item) {
  return PlayEffectItem(m_EffectFlag, item);
}

std::shared_ptr<AudioPlayer> AudioManager::PlayEffect(Halcyra::AudioItem* item, engine::Vector3 position) {
  return PlayEffectItem(m_EffectFlag, item, position);
}

std::shared_ptr<AudioPlayer> AudioManager::PlayEffect(Halcyra::AudioItem* item,
                                                      engine::Transform* transform) {
  return PlayEffectItem(m_EffectFlag, item, transform);
}

void AudioManager::OnDestroy() {
  m_BgFlagListener = FlagListeners();
  m_EffectFlagListener = FlagListeners();
  // Forgotten, not stopped: the framework's manager lets it end.
  bgPlayer_.reset();
  MonoSingleton<AudioManager>::OnDestroy();
}

}  // namespace Vesk
