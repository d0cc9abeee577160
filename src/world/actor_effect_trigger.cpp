/*
 * Turns an animator event into a playing effect, or for projectile types into a message whose
 * receiver calls LaunchFlyer. Init works out the filter and installs the trigger; only an
 * installed, enabled and unfiltered trigger hands out instances. GetInstance lists each one in
 * `effects`, and GiveBack is the single way back, reached from the finish event, the flight
 * callback or Uninstall. Callbacks hold weak references, so the trigger must be owned by a
 * shared_ptr.
 */
#include "world/actor_effect_trigger.h"

#include <utility>

#include "assets/game_object_pool.h"
#include "engine/core/object.h"
#include "engine/scene/instantiate.h"
#include "foundation/log_system.h"
#include "render/effect_manager.h"
#include "world/actor_flyer.h"

namespace {

// Scale and parent stay as they are.
void Place(engine::Transform& instance, const engine::Transform& node) {
  instance.set_position(node.position());
  instance.set_rotation(node.rotation());
}

}  // namespace

const engine::RecordInfo& ActorEffectTrigger::StaticRecord() {
  using T = ActorEffectTrigger;
  static const engine::RecordInfo info =
      engine::MakeRecord<T>("ActorEffectTrigger", [](engine::RecordBuilder<T>& record) {
        DescribeBase(record);
        record.Field("referenceNode", &T::referenceNode)
            .Field("referenceNodePath", &T::referenceNodePath)
            .Field("isAttach", &T::isAttach)
            .Field("effectType", &T::effectType)
            .Field("assetId", &T::assetId)
            .Field("effectId", &T::effectId)
            .Field("syncLoad", &T::syncLoad)
            .Field("layer", &T::layer)
            .Field("effectPrefab", &T::effectPrefab);
      });
  return info;
}

// -1 marks a trigger without a handle; the first one given is 1.
int32_t ActorEffectTrigger::handle() {
  static int32_t lastHandle = 0;
  if (m_Handle == -1) m_Handle = ++lastHandle;
  return m_Handle;
}

// Disabling only stops new instances through CanHandOut: the pool registration and the effects
// already playing stay.
void ActorEffectTrigger::set_Enable(bool enable) {
  if (enable == m_Enable) return;
  m_Enable = enable;
  if (enable) Install();
}

void ActorEffectTrigger::set_IgnoreFilter(bool ignore) {
  if (ignore == m_IgnoreEffectFilter) return;
  m_IgnoreEffectFilter = ignore;
  if (ignore) Install();
}

// Holds one listener, so a new one replaces the last; Reset clears it.
void ActorEffectTrigger::ListenFlyerEvent(FlyerListener listener) {
  if (IsProjectile()) m_FlyerEve = std::move(listener);
}

void ActorEffectTrigger::Init(engine::Animator* animator) {
  ActorEventTrigger::Init(animator);
  m_Inited = true;
  Vesk::EffectManager* manager = Vesk::EffectManager::Singleton();
  // Without a manager there is no filter to work out and nothing to listen to, so install right
  // away.
  if (!manager) {
    Install();
    return;
  }
  RefreshFilter();
  // A weak reference keeps the manager's listener from holding the trigger alive.
  std::weak_ptr<ActorEventTrigger> self = weak_from_this();
  m_EffectManagerListener = manager->OnWidgetChange().Add([self] {
    if (auto trigger = std::static_pointer_cast<ActorEffectTrigger>(self.lock())) trigger->RefreshFilter();
  });
  m_ListensToManager = true;
}

void ActorEffectTrigger::Destroy() {
  // Stops listening before Uninstall, so that a widget change cannot install the trigger again
  // afterwards.
  if (m_ListensToManager) {
    if (Vesk::EffectManager* manager = Vesk::EffectManager::Singleton()) {
      manager->OnWidgetChange().Remove(m_EffectManagerListener);
    }
    m_ListensToManager = false;
  }
  Uninstall();
  // Keeps a later Reset from installing a destroyed trigger.
  m_Inited = false;
  ActorEventTrigger::Destroy();
}

// Leaves the filter result and the instances that are out untouched.
void ActorEffectTrigger::Reset() {
  m_IgnoreEffectFilter = false;
  m_Enable = true;
  m_FlyerEve = nullptr;
  // A trigger hidden before the reset shows its effects again once enabled.
  if (m_Inited) Install();
}

void ActorEffectTrigger::RefreshFilter() {
  if (Vesk::EffectManager* manager = Vesk::EffectManager::Singleton()) {
    const int32_t widget = manager->getEffWidget(effectId);
    // Filters an effect whose widget value is below the manager's: 2 against 3 is filtered, 3
    // against 3 is not, and 0 never is.
    m_FilterEffect = widget != 0 && widget < manager->Widget();
  }
  Install();
}

void ActorEffectTrigger::Install() {
  if (m_HasinstallRes || !m_Enable || isFilter()) return;
  if (!syncLoad) {
    Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton();
    // The flag stays false here, so a later Install tries again.
    if (!pool) return;
    pool->RegisterPool(assetId, true, nullptr);
  }
  // The flag pairs one RegisterPool with one UnregisterPool, however often Install is called.
  m_HasinstallRes = true;
}

// Gives all instances back while the pool is still registered. The loop ends because GiveBack
// drops the front entry even when its effect is already gone.
void ActorEffectTrigger::Uninstall() {
  if (!m_HasinstallRes) return;
  while (!effects.empty()) GiveBack(effects.front().get());
  if (!syncLoad) {
    if (Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton()) pool->UnregisterPool(assetId);
  }
  m_HasinstallRes = false;
}

// `syncLoad` picks the source here and the way back in GiveBack, so it must not change while
// instances are out.
engine::GameObject* ActorEffectTrigger::MakeInstance() {
  if (syncLoad) return effectPrefab ? engine::Instantiate(effectPrefab.get()) : nullptr;
  Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton();
  return pool ? pool->Get(assetId, nullptr) : nullptr;
}

void ActorEffectTrigger::ApplyLayer(engine::GameObject& instance) const {
  if (layer == static_cast<int32_t>(LayerType::DontCare)) return;
  int32_t wanted = layer;
  if (layer == static_cast<int32_t>(LayerType::FromParent)) {
    if (!animator()) return;
    wanted = animator()->gameObject()->layer();
  }
  // Only the top object is compared; if it has the wanted layer, its children are not visited.
  if (instance.layer() == wanted) return;
  for (engine::Transform* node : instance.GetComponentsInChildren<engine::Transform>(true)) {
    node->gameObject()->set_layer(wanted);
  }
}

Halcyra::EffectControl* ActorEffectTrigger::GetInstance() {
  if (!CanHandOut()) return nullptr;
  engine::GameObject* instance = MakeInstance();
  if (!instance) return nullptr;
  ApplyLayer(*instance);
  auto* effect = instance->GetComponent<Halcyra::EffectControl>();
  if (!effect) {
    // An instance without an EffectControl was never listed, so it goes back here directly instead
    // of through GiveBack.
    if (syncLoad) {
      engine::Object::Destroy(instance);
    } else {
      Vesk::GameObjectPool::Singleton()->Release(instance);
    }
    return nullptr;
  }
  effects.emplace_back(effect);
  // A Flyer ends with its flight, in the callback set by Launch; the other types go back when the
  // effect finishes.
  if (effectType != EffectType::Flyer) {
    std::weak_ptr<ActorEventTrigger> self = weak_from_this();
    engine::Ref<Halcyra::EffectControl> listed(effect);
    effect->FinishEvent.Add([self, listed] {
      auto trigger = std::static_pointer_cast<ActorEffectTrigger>(self.lock());
      if (trigger && listed) trigger->GiveBack(listed.get());
    });
  }
  effect->Reset();
  return effect;
}

void ActorEffectTrigger::GiveBack(Halcyra::EffectControl* effect) {
  auto listed = effects.begin();
  while (listed != effects.end() && listed->get() != effect) ++listed;
  if (listed == effects.end()) return;
  // Taken off the list before StopFly and Release, so a call that leads back here finds no entry
  // and returns.
  effects.erase(listed);
  if (!effect) return;
  engine::GameObject* instance = effect->gameObject();
  if (!instance || instance->destroyed() || instance->destroying()) return;
  if (auto* flyer = instance->GetComponent<ActorFlyer>()) flyer->StopFly();
  if (syncLoad) {
    engine::Object::Destroy(instance);
  } else if (Vesk::GameObjectPool* pool = Vesk::GameObjectPool::Singleton()) {
    pool->Release(instance);
  }
}

// A node found by path is stored for later calls. When the path finds nothing the base is returned
// but not stored, so the next call searches again.
engine::Transform* ActorEffectTrigger::ReferenceNode() {
  if (referenceNode) return referenceNode.get();
  engine::Transform* base = cacheTransform();
  if (!base) return nullptr;
  if (referenceNodePath.empty()) {
    referenceNode = base;
    return base;
  }
  if (engine::Transform* found = base->Find(referenceNodePath)) {
    referenceNode = found;
    return found;
  }
  return base;
}

void ActorEffectTrigger::OnEventTriggered() {
  if (IsProjectile()) {
    if (m_FlyerEve) m_FlyerEve(handle(), eventParam, static_cast<int32_t>(effectType));
    return;
  }
  Halcyra::EffectControl* effect = GetInstance();
  if (!effect) return;
  engine::Transform* instance = effect->transform();
  if (engine::Transform* node = ReferenceNode()) {
    if (isAttach) {
      // The local values are relative to the node, so the parent is set first.
      instance->SetParent(node, false);
      instance->set_localPosition(engine::Vector3::zero);
      instance->set_localRotation(engine::Quaternion::identity);
      instance->set_localScale(engine::Vector3::one);
    } else {
      Place(*instance, *node);
    }
  }
  effect->Play();
}

void ActorEffectTrigger::LaunchFlyer(engine::Transform* target, const ArriveAction& arrive) {
  if (!IsProjectile()) return;
  Halcyra::EffectControl* effect = GetInstance();
  if (!effect) {
    // Arrival is still reported when no instance can be had, for instance when the effect is
    // filtered, so whoever waits for the hit can go on.
    if (effectType == EffectType::Flyer && arrive) arrive();
    return;
  }
  // A TargetFlyer does not fly: it plays at the target, and `arrive` is not called for it.
  engine::Transform* place = effectType == EffectType::TargetFlyer ? target : ReferenceNode();
  if (place) Place(*effect->transform(), *place);
  if (effectType == EffectType::Flyer) {
    Launch(*effect, target, arrive);
    return;
  }
  effect->Play();
}

void ActorEffectTrigger::Launch(Halcyra::EffectControl& effect, engine::Transform* target,
                                const ArriveAction& arrive) {
  auto* flyer = effect.GetComponent<ActorFlyer>();
  if (!flyer) {
    if (arrive) arrive();
    Halcyra::LogSystem::GetLogger("ActorEffectTrigger")
        .LogError("发射法球失败!特效上没有挂载法球ActorFlyer组件！！");
    GiveBack(&effect);
    return;
  }
  std::weak_ptr<ActorEventTrigger> self = weak_from_this();
  engine::Ref<Halcyra::EffectControl> listed(&effect);
  flyer->SetTarget(target);
  const bool flying = flyer->BeginFly([self, listed, arrive](ActorFlyer::Event event) {
    auto trigger = std::static_pointer_cast<ActorEffectTrigger>(self.lock());
    // Enable is not an end of the flight. Other events give the instance back, but only Arrive
    // runs the action, and nothing runs once the trigger is gone.
    if (!trigger || event == ActorFlyer::Event::Enable) return;
    if (event == ActorFlyer::Event::Arrive && arrive) arrive();
    trigger->GiveBack(listed.get());
  });
  if (!flying) {
    GiveBack(&effect);
    return;
  }
  effect.Play();
}

void ActorEffectTrigger::PlayEffect(engine::Vector3 position) {
  // A Flyer has no finish listener, so one played here would not be given back when it ends.
  if (effectType == EffectType::Flyer) return;
  Halcyra::EffectControl* effect = GetInstance();
  if (!effect) return;
  effect->transform()->set_position(position);
  effect->Play();
}
