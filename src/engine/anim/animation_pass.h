#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

class Animation;
class Animator;

// Where an object stands in the animator pass's lists; kept by the object, changed by the pass only.
struct AnimationPassEntry {
  bool listed = false;     // has a place in the pass's list (taken back after a pass)
  bool active = false;     // the pass advances it
  unsigned enabledIn = 0;  // the pass it was enabled during; it waits for the next one
};

// The frame's animator pass, run in the engine's Animators phase, after coroutine resumptions and
// before late updates: every enabled animator on an active object, then every enabled legacy
// animation on one, each in creation order. What is enabled during a pass waits for the next one;
// what is disabled or destroyed during a pass is skipped from then on. The lists keep their objects
// alive until the end of the pass that takes them out, so a callback may destroy what it runs on.
class AnimationPass {
 public:
  static AnimationPass& Instance();

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(Animation& animation);
  void Remove(Animation& animation);

  // One pass over deltaTime seconds of game time; the frame runs it with Time::deltaTime().
  void Run(float deltaTime);

 private:
  template <class T>
  struct List {
    std::vector<std::shared_ptr<T>> items;    // in creation order
    std::vector<std::shared_ptr<T>> pending;  // added during a pass
    bool removals = false;                    // something was taken out since the last tidy
  };

  AnimationPass() = default;
  void Hook();
  template <class T>
  void Add(List<T>& list, T& object);
  template <class T>
  static void Remove(List<T>& list, T& object);
  template <class T>
  void RunList(List<T>& list, float deltaTime);
  template <class T>
  static void Tidy(List<T>& list);
  template <class T>
  static void Insert(std::vector<std::shared_ptr<T>>& items, std::shared_ptr<T> object);

  List<Animator> animators_;
  List<Animation> animations_;
  unsigned serial_ = 0;  // of the pass running or last run
  bool hooked_ = false;
  bool running_ = false;
};

}  // namespace engine
