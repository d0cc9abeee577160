/*
 * Advances the enabled animators and legacy animations once per frame, animators first. Add and
 * Remove mostly set marks on the object, and Tidy brings the lists up to date after both have run.
 * This keeps the lists unchanged while they are walked, although callbacks may enable, disable or
 * destroy objects.
 */
#include "engine/anim/animation_pass.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

AnimationPass& AnimationPass::Instance() {
  // Never destroyed: it holds engine objects, whose destructors must not run at exit.
  static AnimationPass* pass = new AnimationPass();
  return *pass;
}

void AnimationPass::Add(Animator& animator) { Add(animators_, animator); }
void AnimationPass::Remove(Animator& animator) { Remove(animators_, animator); }
void AnimationPass::Add(Animation& animation) { Add(animations_, animation); }
void AnimationPass::Remove(Animation& animation) { Remove(animations_, animation); }

void AnimationPass::Hook() {
  if (hooked_) return;
  hooked_ = true;
  Engine::Instance().AddPhaseHook(FramePhase::Animators, [this] { Run(Time::deltaTime()); });
}

template <class T>
void AnimationPass::Add(List<T>& list, T& object) {
  Hook();
  object.pass_.active = true;
  // Enabled during pass 5, an object gets 5 and RunList skips it until pass 6. Enabled after pass
  // 5, it gets 4, so pass 6 runs it.
  object.pass_.enabledIn = running_ ? serial_ : serial_ - 1;
  // An object disabled and enabled again before a tidy still has its place; a second entry would
  // advance it twice per pass.
  if (object.pass_.listed) return;
  object.pass_.listed = true;
  auto shared = std::static_pointer_cast<T>(object.shared_from_this());
  // Growing items here would invalidate the iterators of the loop in RunList.
  if (running_) {
    list.pending.push_back(std::move(shared));
  } else {
    Insert(list.items, std::move(shared));
  }
}

template <class T>
void AnimationPass::Remove(List<T>& list, T& object) {
  // Only marked here: the entry, and with it the object, stays until Tidy, so a running loop is
  // not disturbed.
  object.pass_.active = false;
  list.removals = true;
}

void AnimationPass::Run(float deltaTime) {
  ++serial_;
  running_ = true;
  RunList(animators_, deltaTime);
  RunList(animations_, deltaTime);
  running_ = false;
  Tidy(animators_);
  Tidy(animations_);
}

template <class T>
void AnimationPass::RunList(List<T>& list, float deltaTime) {
  for (const std::shared_ptr<T>& object : list.items) {
    if (object->pass_.active && object->pass_.enabledIn != serial_) object->Evaluate(deltaTime);
  }
}

// Takes out what was disabled and puts in what was enabled during the pass.
template <class T>
void AnimationPass::Tidy(List<T>& list) {
  if (!list.removals && list.pending.empty()) return;
  list.removals = false;
  auto gone = [](const std::shared_ptr<T>& object) {
    if (object->pass_.active) return false;
    object->pass_.listed = false;
    return true;
  };
  std::erase_if(list.items, gone);
  auto pending = std::move(list.pending);
  list.pending.clear();
  for (auto& object : pending) {
    // What was enabled and disabled again within one pass is dropped here, and its listed mark is
    // taken back so that it can be added later.
    if (!gone(object)) Insert(list.items, std::move(object));
  }
}

template <class T>
void AnimationPass::Insert(std::vector<std::shared_ptr<T>>& items, std::shared_ptr<T> object) {
  const int id = object->GetInstanceID();
  // Instance ids give the order. With ids 3 and 7 listed, 9 is appended at once, while 5 goes
  // through the search and lands before 7.
  if (items.empty() || items.back()->GetInstanceID() < id) {
    items.push_back(std::move(object));
    return;
  }
  auto place = std::upper_bound(items.begin(), items.end(), id, [](int key, const std::shared_ptr<T>& item) {
    return key < item->GetInstanceID();
  });
  items.insert(place, std::move(object));
}

}  // namespace engine
