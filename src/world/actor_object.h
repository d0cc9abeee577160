#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/asset_id.h"
#include "base/delegate.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "world/actor_effect_trigger.h"
#include "world/actor_move_trigger.h"
#include "world/actor_role_triggers.h"
#include "world/actor_sound_triggers.h"
#include "world/animator_timeline_behaviour.h"

// The reactions an animated actor, or a part combined into one, brings along: its triggers, its hurt
// effects and its own times for the animator's timeline events. It has no frame callback of its own:
// the actor it belongs to (or is combined into) initialises, updates and destroys it.
class ActorObjectData : public engine::Behaviour {
  ENGINE_OBJECT(ActorObjectData, engine::Behaviour)

 public:
  // The time at which this actor's animator raises one timeline event.
  struct TimelineEventOverride {
    std::string EventName;
    std::string EventParam;
    float NormalizedTime = 0.0f;

    static const engine::RecordInfo& StaticRecord();
  };

  // The effect played on the actor when a skill of that action name hits it.
  struct HurtEffect {
    std::string SkillAction;
    Halcyra::AssetID AssetId;
    int32_t EffectId = 0;
    bool FilterEfect = false;  // hidden by the importance filter
    bool HasLoaded = false;    // the pool of AssetId is registered for this data

    static const HurtEffect Default;
    static const engine::RecordInfo& StaticRecord();
  };

  template <class T>
  using Triggers = std::vector<std::shared_ptr<T>>;

  // Saved fields.
  float height = 2.0f;
  float radius = 0.5f;
  Triggers<ActorEffectTrigger> effects;
  Triggers<ActorHaltTrigger> halts;
  Triggers<ActorCameraShakeTrigger> cameraShakes;
  Triggers<ActorSoundTrigger> sounds;
  Triggers<ActorFootstepTrigger> footsteps;
  std::vector<TimelineEventOverride> timelineEventOverride;
  Triggers<ActorMoveTrigger> moves;
  std::vector<HurtEffect> hurtEffects;
  // The timeline behaviours the overrides apply to; taken from the animator at the first
  // initialisation when none are set.
  std::optional<std::vector<engine::Ref<Halcyra::AnimatorTimelineBehaviour>>> timelineBehaviours;

  virtual void ListenFlyerEvent(const ActorEffectTrigger::FlyerListener& listener);
  virtual void SetEffectShowEnable(bool enable);
  virtual void SetIgnoreEffectFilter(bool ignore);
  virtual void SetMoveTargetPosGet(const ActorMoveTrigger::PositionGetter& getter);
  virtual void SetMoveEndAction(const ActorMoveTrigger::EndAction& action);
  virtual void SetMoveAgent(engine::NavMeshAgent* agent);
  // The effect trigger of that handle plays or launches; false when none has it.
  virtual bool PlayEffect(int32_t handle, engine::Vector3 position);
  virtual bool LaunchFlyer(int32_t handle, engine::Transform* target,
                           const ActorEffectTrigger::ArriveAction& arrive);

  // Initialises every trigger with the animator (none allowed) and applies the timeline overrides.
  void InitData(engine::Animator* animator);
  // Lets go of the hurt-effect pools and destroys every trigger; the data can be initialised again.
  // (It hides the engine's static Destroy here: call engine::Object::Destroy for that.)
  void Destroy();
  // Updates every trigger, while any of them has work.
  void UpdateData();
  void ResetData();
  void PreloadHurtEffect(bool ignoreFilter);
  void SetMainRole(bool mainRole);
  void OnEnableChange(bool enabled);
  void RefreshHurtEffectFilter();
  const HurtEffect& GetHurtEffect(const std::string& skillAction) const;

 protected:
  ActorEffectTrigger* FindEffect(int32_t handle) const;

 private:
  template <class F>
  void ForEachTrigger(F&& action) const;
  void ApplyTimelineOverrides(engine::Animator* animator);

  // Raised by a trigger that an action left busy; while it is down, no trigger has work and the
  // frame's update skips them all.
  std::shared_ptr<bool> busy_ = std::make_shared<bool>(true);
};

// The component on every animated actor: it binds its own data and the data combined into it (under
// keys) to its animator, updates them each frame, plays hurt effects and keeps the head-top and centre
// points. Settings made through it reach its own data and every combined data, also data combined
// later. Main thread only.
class ActorObject : public ActorObjectData {
  ENGINE_OBJECT(ActorObject, ActorObjectData)

 public:
  // Saved fields.
  bool autoInit = false;  // initialise at wake
  engine::Ref<ActorObjectData> dataSource;
  engine::Ref<engine::Transform> topPoint;
  engine::Ref<engine::Transform> centerPoint;

  // The hurt effect used when no data names one.
  static void SetDefaultHurtEff(int32_t effectId, bool filter);
  static const HurtEffect& DefaultHurtEff() { return s_DefaultHurtEff; }

  // Once: binds the data to the animator of the actor's object (none allowed) and follows the effect
  // manager's threshold.
  void Init();
  // Initialises one frame later.
  engine::Coroutine InitNextFrame();
  // Back to the unconfigured state: no combined data, triggers reset, settings cleared. The actor stays
  // initialised.
  void Reset();
  bool hasInited() const { return m_HasInited; }

  bool IsMainRole() const { return isMainRole; }
  void set_IsMainRole(bool mainRole);
  float Radius() const { return radius; }
  engine::Transform* TopPoint() const { return topPoint.get(); }
  engine::Transform* CenterPoint() const { return centerPoint.get(); }

  void PlayHurt(const std::string& skillAction, engine::Vector3 position);
  void PlayHurt(const std::string& skillAction, engine::Transform* at);
  std::size_t playingHurtCount() const { return playedHurtEffects.size(); }

  // The data's triggers listen to this actor's animator under the key; the key's old data goes first.
  // Absent data only clears the key.
  void CombineData(const std::string& key, ActorObjectData* data);
  // An empty key clears every combined data.
  void ClearData(const std::string& key);
  ActorObjectData* CombinedData(const std::string& key) const;

  void ListenFlyerEvent(const ActorEffectTrigger::FlyerListener& listener) override;
  void SetEffectShowEnable(bool enable) override;
  void SetIgnoreEffectFilter(bool ignore) override;
  void SetMoveTargetPosGet(const ActorMoveTrigger::PositionGetter& getter) override;
  void SetMoveEndAction(const ActorMoveTrigger::EndAction& action) override;
  void SetMoveAgent(engine::NavMeshAgent* agent) override;
  bool PlayEffect(int32_t handle, engine::Vector3 position) override;
  bool LaunchFlyer(int32_t handle, engine::Transform* target,
                   const ActorEffectTrigger::ArriveAction& arrive) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The actor's own data, then the combined data in combine order.
  template <class F>
  void ForEachData(F&& action);
  void RefreshFilter();
  void PrepareHurtEffects();
  const HurtEffect* FindHurtEffect(const std::string& skillAction) const;
  void GiveBackHurt(engine::GameObject* instance);

  static inline HurtEffect s_DefaultHurtEff;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> cacheTransform;
  bool m_ListensToManager = false;
  base::DelegateToken m_EffectManagerListener;
  bool m_HasInited = false;
  bool isMainRole = false;
  std::list<engine::Ref<engine::GameObject>> playedHurtEffects;
  ActorEffectTrigger::FlyerListener m_FlyerEvent;
  ActorMoveTrigger::PositionGetter m_MoveTargetFunc;
  ActorMoveTrigger::EndAction m_MoveEndAction;
  engine::Ref<engine::NavMeshAgent> m_MoveAgent;
  bool m_EffectEnable = true;
  bool m_IgnoreEffectFilter = false;
  std::map<std::string, engine::Ref<ActorObjectData>> m_DynamicData;
  std::list<engine::Ref<ActorObjectData>> m_DynamicDataList;
};
