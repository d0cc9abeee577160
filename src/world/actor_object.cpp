/*
 * Binds an actor's triggers, hurt effects and timeline times to its animator and passes actor-wide
 * settings on to them. ActorObject treats its own data and the data combined into it alike: Init
 * or CombineData starts them listening, Update drives them while triggers are busy, and ClearData
 * or OnDestroy lets them go. Hurt effects are taken from the object pool, which PreloadHurtEffect
 * must have registered, and go back when their finish event fires. The actor keeps a copy of its
 * settings so that CombineData can give them to data that arrives later.
 */
#include "world/actor_object.h"

#include "assets/game_object_pool.h"
#include "render/effect_control.h"
#include "render/effect_manager.h"

namespace {

void DescribeActorObjectData(engine::TypeBuilder<ActorObjectData>& type) {
  type.Field("height", &ActorObjectData::height)
      .Field("radius", &ActorObjectData::radius)
      .Field("effects", &ActorObjectData::effects)
      .Field("halts", &ActorObjectData::halts)
      .Field("cameraShakes", &ActorObjectData::cameraShakes)
      .Field("sounds", &ActorObjectData::sounds)
      .Field("footsteps", &ActorObjectData::footsteps)
      .Field("timelineEventOverride", &ActorObjectData::timelineEventOverride)
      .Field("moves", &ActorObjectData::moves)
      .Field("hurtEffects", &ActorObjectData::hurtEffects);
}

void DescribeActorObject(engine::TypeBuilder<ActorObject>& type) {
  type.Field("autoInit", &ActorObject::autoInit)
      .Field("dataSource", &ActorObject::dataSource)
      .Field("topPoint", &ActorObject::topPoint)
      .Field("centerPoint", &ActorObject::centerPoint);
}

// The filter flag of an effect id against the effect manager's threshold; none without a manager.
std::optional<bool> Filtered(int32_t effectId) {
  Vesk::EffectManager* manager = Vesk::EffectManager::Singleton();
  if (!manager) return std::nullopt;
  const int32_t widget = manager->getEffWidget(effectId);
  // With a threshold of 3, an effect with the value 1 or 2 is filtered and one with 3 is not; an
  // effect with 0 is never filtered.
  return widget != 0 && widget < manager->Widget();
}

// An instance already destroyed, or on its way there, must not go back to the pool.
bool Usable(engine::GameObject* instance) {
  return instance && !instance->destroyed() && !instance->destroying();
}

}  // namespace

const engine::RecordInfo& ActorObjectData::TimelineEventOverride::StaticRecord() {
  using Override = TimelineEventOverride;
  static const engine::RecordInfo info = engine::MakeRecord<Override>(
      "ActorObjectData.TimelineEventOverride", [](engine::RecordBuilder<Override>& record) {
        record.Field("EventName", &Override::EventName)
            .Field("EventParam", &Override::EventParam)
            .Field("NormalizedTime", &Override::NormalizedTime);
      });
  return info;
}

// Its EffectId of 0 is how callers of GetHurtEffect recognise that nothing matched.
const ActorObjectData::HurtEffect ActorObjectData::HurtEffect::Default{};

const engine::RecordInfo& ActorObjectData::HurtEffect::StaticRecord() {
  using Hurt = HurtEffect;
  static const engine::RecordInfo info =
      engine::MakeRecord<Hurt>("ActorObjectData.HurtEffect", [](engine::RecordBuilder<Hurt>& record) {
        // HasLoaded is not recorded, as it only tells whether the pool is registered at the
        // moment.
        record.Field("SkillAction", &Hurt::SkillAction)
            .Field("AssetId", &Hurt::AssetId)
            .Field("EffectId", &Hurt::EffectId)
            .Field("FilterEfect", &Hurt::FilterEfect);
      });
  return info;
}

ENGINE_DEFINE_TYPE(ActorObjectData, "ActorObjectData", &DescribeActorObjectData)
ENGINE_DEFINE_TYPE(ActorObject, "ActorObject", &DescribeActorObject)

// ---- ActorObjectData

template <class F>
void ActorObjectData::ForEachTrigger(F&& action) const {
  // Generic, because the lists hold different trigger types; empty slots are skipped.
  auto each = [&action](const auto& triggers) {
    for (const auto& trigger : triggers) {
      if (trigger) action(*trigger);
    }
  };
  each(effects);
  each(halts);
  each(cameraShakes);
  each(sounds);
  each(footsteps);
  each(moves);
}

void ActorObjectData::InitData(engine::Animator* animator) {
  *busy_ = true;
  // All triggers share one flag. It starts raised, so the first UpdateData visits each of them
  // whether or not an event has come.
  ForEachTrigger([this, animator](ActorEventTrigger& trigger) {
    trigger.set_WakeFlag(busy_);
    trigger.Init(animator);
  });
  ApplyTimelineOverrides(animator);
}

void ActorObjectData::ApplyTimelineOverrides(engine::Animator* animator) {
  // The lookup is done once, and an empty result still counts as done. A call without an animator
  // leaves the list unset, so a later initialisation with one can fill it.
  if (!timelineBehaviours) {
    if (!animator) return;
    timelineBehaviours.emplace();
    for (auto* behaviour : animator->GetBehaviours<Halcyra::AnimatorTimelineBehaviour>()) {
      timelineBehaviours->emplace_back(behaviour);
    }
  }
  if (timelineEventOverride.empty()) return;
  for (const auto& behaviour : *timelineBehaviours) {
    if (!behaviour) continue;
    for (auto& event : behaviour->TimelineEvents()) {
      for (const TimelineEventOverride& entry : timelineEventOverride) {
        // The first matching entry wins; later ones with the same name and parameter have no
        // effect.
        if (entry.EventName == event.action.eventName && entry.EventParam == event.action.eventParam) {
          event.SetNormalizedTime(entry.NormalizedTime);
          break;
        }
      }
    }
  }
}

void ActorObjectData::Destroy() {
  Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton();
  for (HurtEffect& hurt : hurtEffects) {
    // Only pools registered by this data are given up; clearing the flag lets PreloadHurtEffect
    // register them again later.
    if (!hurt.HasLoaded) continue;
    if (pool) pool->UnregisterPool(hurt.AssetId);
    hurt.HasLoaded = false;
  }
  ForEachTrigger([](ActorEventTrigger& trigger) { trigger.Destroy(); });
}

void ActorObjectData::UpdateData() {
  if (!*busy_) return;
  *busy_ = false;
  // The flag is lowered before this loop, not after it, so a trigger whose action raises it during
  // the updates is still visited next frame. Each trigger is asked after its own Update, so once
  // the last one finishes, the next frame skips them all.
  ForEachTrigger([this](ActorEventTrigger& trigger) {
    trigger.Update();
    if (trigger.Busy()) *busy_ = true;
  });
}

void ActorObjectData::ResetData() {
  ForEachTrigger([](ActorEventTrigger& trigger) { trigger.Reset(); });
}

void ActorObjectData::PreloadHurtEffect(bool ignoreFilter) {
  Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton();
  if (!pool) return;
  for (HurtEffect& hurt : hurtEffects) {
    // An entry is registered at most once until Destroy. A filtered one is only put off, since
    // ActorObject calls this again when the filter or its settings change.
    if (hurt.HasLoaded || (hurt.FilterEfect && !ignoreFilter)) continue;
    hurt.HasLoaded = true;
    pool->RegisterPool(hurt.AssetId, true, nullptr);
  }
}

void ActorObjectData::SetMainRole(bool mainRole) {
  for (const auto& halt : halts) halt->SetMainRole(mainRole);
  for (const auto& shake : cameraShakes) shake->SetMainRole(mainRole);
}

void ActorObjectData::OnEnableChange(bool enabled) {
  if (enabled) return;
  for (const auto& sound : sounds) sound->OnDisable();
}

void ActorObjectData::RefreshHurtEffectFilter() {
  for (HurtEffect& hurt : hurtEffects) {
    // Without an effect manager there is no answer, and the flag keeps the value it has.
    if (std::optional<bool> filtered = Filtered(hurt.EffectId)) hurt.FilterEfect = *filtered;
  }
}

// The first entry for the action wins. The result refers into hurtEffects or to the static
// Default, so it must not be held across changes to that list.
const ActorObjectData::HurtEffect& ActorObjectData::GetHurtEffect(const std::string& skillAction) const {
  for (const HurtEffect& hurt : hurtEffects) {
    if (hurt.SkillAction == skillAction) return hurt;
  }
  return HurtEffect::Default;
}

void ActorObjectData::ListenFlyerEvent(const ActorEffectTrigger::FlyerListener& listener) {
  for (const auto& effect : effects) effect->ListenFlyerEvent(listener);
}

void ActorObjectData::SetEffectShowEnable(bool enable) {
  for (const auto& effect : effects) effect->set_Enable(enable);
}

void ActorObjectData::SetIgnoreEffectFilter(bool ignore) {
  for (const auto& effect : effects) effect->set_IgnoreFilter(ignore);
}

void ActorObjectData::SetMoveTargetPosGet(const ActorMoveTrigger::PositionGetter& getter) {
  for (const auto& move : moves) move->set_TargetPosGet(getter);
}

void ActorObjectData::SetMoveEndAction(const ActorMoveTrigger::EndAction& action) {
  for (const auto& move : moves) move->set_MoveEndAction(action);
}

void ActorObjectData::SetMoveAgent(engine::NavMeshAgent* agent) {
  for (const auto& move : moves) move->SetMoveAgent(agent);
}

ActorEffectTrigger* ActorObjectData::FindEffect(int32_t handle) const {
  for (const auto& effect : effects) {
    if (effect->handle() == handle) return effect.get();
  }
  return nullptr;
}

bool ActorObjectData::PlayEffect(int32_t handle, engine::Vector3 position) {
  ActorEffectTrigger* effect = FindEffect(handle);
  if (effect) effect->PlayEffect(position);
  // True means the handle was found here, not that an effect became visible; ActorObject uses it
  // to pass over the remaining data.
  return effect != nullptr;
}

bool ActorObjectData::LaunchFlyer(int32_t handle, engine::Transform* target,
                                  const ActorEffectTrigger::ArriveAction& arrive) {
  ActorEffectTrigger* effect = FindEffect(handle);
  if (effect) effect->LaunchFlyer(target, arrive);
  return effect != nullptr;
}

// ---- ActorObject

// Each data's own version of a setting, never the actor's: a combined data may be an actor itself.
template <class F>
void ActorObject::ForEachData(F&& action) {
  // Settings are called on this object with the ActorObjectData:: prefix. A plain virtual call
  // would land in the ActorObject override, which walks the data again without end.
  action(static_cast<ActorObjectData&>(*this));
  // Walks a copy, so an action may combine or clear data without breaking the iteration.
  const auto combined = m_DynamicDataList;
  for (const auto& data : combined) {
    if (data) action(*data);
  }
}

void ActorObject::SetDefaultHurtEff(int32_t effectId, bool filter) {
  Vesk::EffectManager* manager = Vesk::EffectManager::Singleton();
  // The asset is looked up now, not when the effect plays. HasLoaded is set by hand because no
  // data preloads this entry and PlayHurt refuses entries without it.
  s_DefaultHurtEff = HurtEffect{.SkillAction = {},
                                .AssetId = manager ? manager->AssetId(effectId) : Halcyra::AssetID::Empty,
                                .EffectId = effectId,
                                .FilterEfect = filter,
                                .HasLoaded = true};
}

void ActorObject::Awake() {
  if (autoInit) Init();
}

void ActorObject::Init() {
  if (m_HasInited) return;
  // Set before the work, so a nested call returns at once.
  m_HasInited = true;
  cacheTransform = transform();
  animator = GetComponent<engine::Animator>();
  InitData(animator.get());
  RefreshFilter();
  if (Vesk::EffectManager* manager = Vesk::EffectManager::Singleton()) {
    // The listener tests its reference, so a widget change after the actor has gone does nothing.
    // m_ListensToManager tells OnDestroy that there is a token to remove.
    engine::Ref<ActorObject> self(this);
    m_EffectManagerListener = manager->OnWidgetChange().Add([self] {
      if (self) self->RefreshFilter();
    });
    m_ListensToManager = true;
  }
}

engine::Coroutine ActorObject::InitNextFrame() {
  co_yield nullptr;
  // The guard in Init makes this harmless if the actor was initialised during the wait.
  Init();
}

void ActorObject::RefreshFilter() {
  // Flags first, then pools, so an effect that the new threshold lets through is registered in the
  // same pass. One that becomes filtered keeps its pool, and PlayHurt holds it back.
  ForEachData([](ActorObjectData& data) { data.RefreshHurtEffectFilter(); });
  PrepareHurtEffects();
}

void ActorObject::PrepareHurtEffects() {
  // While effects are switched off no pool is registered; SetEffectShowEnable calls this again
  // when they return.
  if (!m_EffectEnable) return;
  ForEachData([this](ActorObjectData& data) { data.PreloadHurtEffect(m_IgnoreEffectFilter); });
}

void ActorObject::Reset() {
  ClearData("");
  ResetData();
  isMainRole = false;
  m_FlyerEvent = nullptr;
  m_MoveTargetFunc = nullptr;
  m_MoveEndAction = nullptr;
  m_MoveAgent = nullptr;
  m_EffectEnable = true;
  m_IgnoreEffectFilter = false;
}

void ActorObject::set_IsMainRole(bool mainRole) {
  if (mainRole == isMainRole) return;
  isMainRole = mainRole;
  ForEachData([mainRole](ActorObjectData& data) { data.SetMainRole(mainRole); });
}

// ---- hurt effects

const ActorObjectData::HurtEffect* ActorObject::FindHurtEffect(const std::string& skillAction) const {
  // Own data comes first, then the first combined data with a positive id, then the default. An
  // own id of 12 is taken at once; an own id of 0 with combined ids 0 and 7 gives 7. A negative
  // own id passes over the combined data and ends at the default, or at null when the default's id
  // is 0.
  const HurtEffect* hurt = &GetHurtEffect(skillAction);
  if (hurt->EffectId == 0) {
    for (const auto& data : m_DynamicDataList) {
      if (!data) continue;
      const HurtEffect& combined = data->GetHurtEffect(skillAction);
      if (combined.EffectId > 0) {
        hurt = &combined;
        break;
      }
    }
  }
  if (hurt->EffectId > 0) return hurt;
  return s_DefaultHurtEff.EffectId != 0 ? &s_DefaultHurtEff : nullptr;
}

void ActorObject::PlayHurt(const std::string& skillAction, engine::Vector3 position) {
  const HurtEffect* hurt = FindHurtEffect(skillAction);
  if (!hurt || !m_EffectEnable || !hurt->HasLoaded) return;
  // Tested apart from HasLoaded, because a pool registered earlier stays registered when its
  // effect becomes filtered.
  if (hurt->FilterEfect && !m_IgnoreEffectFilter) return;
  Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton();
  engine::GameObject* instance = pool ? pool->Get(hurt->AssetId, nullptr) : nullptr;
  if (!instance) return;
  auto* effect = instance->GetComponent<Halcyra::EffectControl>();
  // Without an EffectControl no finish event would bring the instance back, so it is returned
  // right away.
  if (!effect) {
    pool->Release(instance);
    return;
  }
  effect->Reset();
  instance->transform()->set_position(position);
  engine::Vector3 facing = position - transform()->position();
  // Only the heading counts: with the actor at (0, 0, 0) and a hit at (3, 2, 4), the effect faces
  // (3, 0, 4), away from the actor and upright. A hit straight above or below gives no direction,
  // so the rotation is left alone.
  facing.y = 0.0f;
  if (facing != engine::Vector3::zero)
    instance->transform()->set_rotation(engine::Quaternion::LookRotation(facing));
  // Listed and subscribed before Play, so a finish event raised from within Play still finds the
  // instance.
  playedHurtEffects.emplace_back(instance);
  engine::Ref<ActorObject> self(this);
  engine::Ref<engine::GameObject> played(instance);
  effect->FinishEvent.Add([self, played] {
    if (self && played) self->GiveBackHurt(played.get());
  });
  effect->Play();
}

void ActorObject::PlayHurt(const std::string& skillAction, engine::Transform* at) {
  if (at) PlayHurt(skillAction, at->position());
}

void ActorObject::GiveBackHurt(engine::GameObject* instance) {
  // The list decides what may be released. An instance no longer in it has been dealt with, so a
  // repeated finish event does nothing.
  auto listed = playedHurtEffects.begin();
  while (listed != playedHurtEffects.end() && listed->get() != instance) ++listed;
  if (listed == playedHurtEffects.end()) return;
  playedHurtEffects.erase(listed);
  Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton();
  if (pool && Usable(instance)) pool->Release(instance);
}

// ---- combined data

void ActorObject::CombineData(const std::string& key, ActorObjectData* data) {
  // Init has to come first, since it finds the animator that the data is bound to below. The
  // settings go in before InitData, so the triggers already have them when they begin to listen.
  ClearData(key);
  if (!data) return;
  data->SetMainRole(isMainRole);
  data->ActorObjectData::ListenFlyerEvent(m_FlyerEvent);
  data->ActorObjectData::SetEffectShowEnable(m_EffectEnable);
  data->ActorObjectData::SetIgnoreEffectFilter(m_IgnoreEffectFilter);
  data->ActorObjectData::SetMoveAgent(m_MoveAgent.get());
  data->ActorObjectData::SetMoveTargetPosGet(m_MoveTargetFunc);
  data->ActorObjectData::SetMoveEndAction(m_MoveEndAction);
  data->InitData(animator.get());
  if (m_EffectEnable) data->PreloadHurtEffect(m_IgnoreEffectFilter);
  // The list keeps the combine order for walks and the map serves lookups by key; ClearData has to
  // take data out of both.
  m_DynamicDataList.emplace_back(data);
  m_DynamicData[key] = data;
}

void ActorObject::ClearData(const std::string& key) {
  if (!key.empty()) {
    auto found = m_DynamicData.find(key);
    if (found == m_DynamicData.end()) return;
    // Held in a local because the erase ends the map entry. Destroy comes last, when neither
    // container names the data any more; it releases pools and handlers, not the component itself.
    engine::Ref<ActorObjectData> data = found->second;
    m_DynamicData.erase(found);
    m_DynamicDataList.remove_if(
        [&data](const engine::Ref<ActorObjectData>& listed) { return listed == data; });
    if (data) data->Destroy();
    return;
  }
  // Emptied before the loop, so anything Destroy sets off sees an actor without combined data. The
  // explicit clear is needed because a moved-from list has no promised content.
  const auto all = std::move(m_DynamicDataList);
  m_DynamicDataList.clear();
  m_DynamicData.clear();
  for (const auto& data : all) {
    if (data) data->Destroy();
  }
}

ActorObjectData* ActorObject::CombinedData(const std::string& key) const {
  auto found = m_DynamicData.find(key);
  return found == m_DynamicData.end() ? nullptr : found->second.get();
}

// ---- settings handed down

void ActorObject::ListenFlyerEvent(const ActorEffectTrigger::FlyerListener& listener) {
  m_FlyerEvent = listener;
  ForEachData([&listener](ActorObjectData& data) { data.ActorObjectData::ListenFlyerEvent(listener); });
}

void ActorObject::SetEffectShowEnable(bool enable) {
  if (enable == m_EffectEnable) return;
  m_EffectEnable = enable;
  ForEachData([enable](ActorObjectData& data) { data.ActorObjectData::SetEffectShowEnable(enable); });
  // Registers the pools that were put off while effects were off; after switching off it does
  // nothing.
  PrepareHurtEffects();
}

void ActorObject::SetIgnoreEffectFilter(bool ignore) {
  m_IgnoreEffectFilter = ignore;
  ForEachData([ignore](ActorObjectData& data) { data.ActorObjectData::SetIgnoreEffectFilter(ignore); });
  // Ignoring the filter registers the pools of filtered effects too; going back to filtering
  // leaves them registered until Destroy.
  PrepareHurtEffects();
}

void ActorObject::SetMoveTargetPosGet(const ActorMoveTrigger::PositionGetter& getter) {
  m_MoveTargetFunc = getter;
  ForEachData([&getter](ActorObjectData& data) { data.ActorObjectData::SetMoveTargetPosGet(getter); });
}

void ActorObject::SetMoveEndAction(const ActorMoveTrigger::EndAction& action) {
  m_MoveEndAction = action;
  ForEachData([&action](ActorObjectData& data) { data.ActorObjectData::SetMoveEndAction(action); });
}

void ActorObject::SetMoveAgent(engine::NavMeshAgent* agent) {
  m_MoveAgent = agent;
  ForEachData([agent](ActorObjectData& data) { data.ActorObjectData::SetMoveAgent(agent); });
}

bool ActorObject::PlayEffect(int32_t handle, engine::Vector3 position) {
  bool played = false;
  ForEachData([&](ActorObjectData& data) {
    // ForEachData cannot stop early, so the flag skips the rest: if own and combined data share a
    // handle, only the own effect plays.
    if (!played) played = data.ActorObjectData::PlayEffect(handle, position);
  });
  return played;
}

bool ActorObject::LaunchFlyer(int32_t handle, engine::Transform* target,
                              const ActorEffectTrigger::ArriveAction& arrive) {
  bool launched = false;
  ForEachData([&](ActorObjectData& data) {
    if (!launched) launched = data.ActorObjectData::LaunchFlyer(handle, target, arrive);
  });
  return launched;
}

// ---- frame and lifecycle

void ActorObject::Update() {
  ForEachData([](ActorObjectData& data) { data.UpdateData(); });
}

void ActorObject::OnDisable() {
  ForEachData([](ActorObjectData& data) { data.OnEnableChange(false); });
}

void ActorObject::OnDestroy() {
  // Unsubscribed first, so no widget change can register pools while the rest is taken down.
  if (m_ListensToManager) {
    if (Vesk::EffectManager* manager = Vesk::EffectManager::Singleton()) {
      manager->OnWidgetChange().Remove(m_EffectManagerListener);
    }
    m_ListensToManager = false;
  }
  Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton();
  // Moved out before releasing, so a finish event raised by a release finds nothing listed and
  // cannot release the instance a second time.
  const auto played = std::move(playedHurtEffects);
  playedHurtEffects.clear();
  for (const auto& instance : played) {
    if (pool && Usable(instance.get())) pool->Release(instance.get());
  }
  ClearData("");
  Destroy();
}
