#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "assets/asset_id.h"
#include "base/delegate.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "render/effect_control.h"
#include "world/actor_event_trigger.h"

// Plays an effect for an animator event: an effect attached to (or placed at) a node of the actor, or,
// for projectiles, a message to the flyer listener, which then launches the projectile through the
// actor. Instances come from the object pool (or are copies of a template with syncLoad), are listed
// while they are out, and go back once: whoever gives one back first takes it off the list.
class ActorEffectTrigger : public ActorEventTrigger {
 public:
  enum class EffectType { Attach = 0, Flyer = 1, TargetFlyer = 2 };
  enum class LayerType { DontCare = -2, FromParent = -1 };
  // The trigger's handle, its event parameter and its effect type (1 or 2).
  using FlyerListener = std::function<void(int32_t handle, const std::string& param, int32_t effectType)>;
  using ArriveAction = std::function<void()>;

  // Saved fields.
  engine::Ref<engine::Transform> referenceNode;
  std::string referenceNodePath;  // below the animator's transform; empty is that transform
  bool isAttach = true;
  EffectType effectType = EffectType::Attach;
  Halcyra::AssetID assetId;
  int32_t effectId = 0;
  bool syncLoad = false;
  int32_t layer = static_cast<int32_t>(LayerType::DontCare);
  std::shared_ptr<engine::GameObject> effectPrefab;

  static const engine::RecordInfo& StaticRecord();

  // Identifies the trigger among all triggers; given on first read from one counter, never reused.
  int32_t handle();
  bool Enable() const { return m_Enable; }
  void set_Enable(bool enable);
  bool IgnoreFilter() const { return m_IgnoreEffectFilter; }
  void set_IgnoreFilter(bool ignore);
  bool isFilter() const { return !m_IgnoreEffectFilter && m_FilterEffect; }
  bool installed() const { return m_HasinstallRes; }
  // Projectile triggers only.
  void ListenFlyerEvent(FlyerListener listener);
  void LaunchFlyer(engine::Transform* target, const ArriveAction& arrive);
  void PlayEffect(engine::Vector3 position);
  // The instances out now.
  std::size_t liveEffectCount() const { return effects.size(); }

  void Init(engine::Animator* animator) override;
  void Destroy() override;
  void Reset() override;

 protected:
  void OnEventTriggered() override;

 private:
  bool IsProjectile() const { return effectType != EffectType::Attach; }
  void RefreshFilter();
  void Install();
  void Uninstall();
  bool CanHandOut() const { return m_HasinstallRes && m_Enable && !isFilter(); }
  // A listed instance, reset; none when nothing can be handed out now.
  Halcyra::EffectControl* GetInstance();
  engine::GameObject* MakeInstance();
  void ApplyLayer(engine::GameObject& instance) const;
  // Takes the instance off the list and returns it to the pool (or destroys a copy); nothing when it
  // is not listed, and only the listing goes for one that is destroyed or being destroyed.
  void GiveBack(Halcyra::EffectControl* effect);
  engine::Transform* ReferenceNode();
  void Launch(Halcyra::EffectControl& effect, engine::Transform* target, const ArriveAction& arrive);

  int32_t m_Handle = -1;
  bool m_FilterEffect = false;
  bool m_IgnoreEffectFilter = false;
  bool m_Enable = true;
  bool m_HasinstallRes = false;
  bool m_ListensToManager = false;
  bool m_Inited = false;
  base::DelegateToken m_EffectManagerListener;
  FlyerListener m_FlyerEve;
  std::list<engine::Ref<Halcyra::EffectControl>> effects;
};
