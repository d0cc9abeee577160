#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "world/animator_event_dispatcher.h"

// One reaction of an actor to a named event of its animator: when the event comes (and its parameter
// matches, if one is set), the trigger acts at once or after a delay of game time. The actor creates,
// initialises, updates, resets and destroys its triggers; they live in the actor's arrays, held by
// shared pointers so that delayed actions and handlers can hold them weakly.
class ActorEventTrigger : public std::enable_shared_from_this<ActorEventTrigger> {
 public:
  ActorEventTrigger() = default;
  virtual ~ActorEventTrigger() = default;
  ActorEventTrigger(const ActorEventTrigger&) = delete;
  ActorEventTrigger& operator=(const ActorEventTrigger&) = delete;

  // Saved fields.
  std::string eventName;
  std::string eventParam;  // when not empty, only events with this parameter act
  float delay = 0.0f;      // seconds of game time between the event and the action

  // Listens to the animator's event; without an animator the trigger listens to nothing.
  virtual void Init(engine::Animator* animator);
  // Stops listening; a later Init listens again.
  virtual void Destroy();
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void Reset() {}
  // True while Update has work to do (a halt, a move or sounds running).
  virtual bool Busy() const { return false; }
  // The flag the trigger raises when an action leaves it busy, so its owner updates it again.
  void set_WakeFlag(std::shared_ptr<bool> flag) { wake_ = std::move(flag); }

  engine::Animator* animator() const { return animator_.get(); }

 protected:
  virtual void OnEventTriggered() = 0;
  // The animator's transform; none without an animator.
  engine::Transform* cacheTransform() const { return cacheTransform_.get(); }

  template <class T>
  static void DescribeBase(engine::RecordBuilder<T>& record) {
    record.template Field<std::string>("eventName", &T::eventName)
        .template Field<std::string>("eventParam", &T::eventParam)
        .template Field<float>("delay", &T::delay);
  }

 private:
  void OnEvent(const std::string& param);
  // The action, with a failure logged so that the other triggers of the event still act.
  void Act();
  static engine::Coroutine ActLater(std::weak_ptr<ActorEventTrigger> trigger,
                                    engine::Ref<engine::Animator> animator, float seconds);

  engine::Ref<engine::Animator> animator_;
  Halcyra::AnimatorEventHandler eventHandle;
  engine::Ref<engine::Transform> cacheTransform_;
  std::shared_ptr<bool> wake_;
};
