#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_pass.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/behaviour.h"

namespace engine {

// Plays a controller on one layer. Each frame's animator pass (docs/running.md) advances the current
// state's normalised time n by the scaled delta × speed × the state's speed ÷ its length (n counts
// cycles and is never wrapped), takes the first transition that holds (at most one a pass), and calls
// the state's behaviours: exit of the old state, enter of the new one at n = 0, then update. The first
// pass after a new controller, an enable or a reactivation enters the default state at n = 0 with the
// parameters at their defaults; disabling runs no exit callbacks.
//
// Parameters are reached by name or by hash. An unknown name, or a parameter of another type, makes a
// set do nothing and a get give 0 or false, with one console warning per animator and name; without a
// controller nothing happens and nothing is logged.
class Animator : public Behaviour {
  ENGINE_OBJECT(Animator, Behaviour)

 public:
  Animator();
  ~Animator() override;

  static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

  RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  // A new controller (none allowed) gives the animator its own copies of the controller's behaviours and
  // restarts it; the controller it already has changes nothing.
  void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }

  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);

  // The state playing (layer 0 is the only layer); a default record before the first state and for
  // any other layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // Leaves the current state (its exit callbacks) and enters the named one at 0; false, changing
  // nothing, for a name the controller lacks or without a controller.
  bool Play(std::string_view stateName);

  // The animator's own behaviours of the class, in state order and list order within a state.
  std::vector<StateMachineBehaviour*> GetBehaviours(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> found;
    for (StateMachineBehaviour* behaviour : GetBehaviours(T::StaticType()))
      found.push_back(static_cast<T*>(behaviour));
    return found;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationPass;
  struct Binding;
  struct PlayedState;
  struct ParameterValue {
    float number = 0.0f;
    int integer = 0;
    bool flag = false;  // a bool's value or a trigger that is set
  };
  enum class Callback { Enter, Update, Exit };

  static void Describe(TypeBuilder<Animator>& type);

  // The binding of the current controller, made when the controller changed; none without one.
  Binding* Bound() const;
  void Rebind() const;
  void ResetParameters() const;
  // The parameter's value, or nullptr (after the warning) when the controller has no such parameter of
  // that type; `name` is empty for a lookup by hash.
  ParameterValue* Parameter(int hash, std::string_view name, AnimatorControllerParameterType type,
                            const char* operation) const;
  void Warn(const std::string& key, const std::string& message) const;
  template <class V>
  void Set(int hash, std::string_view name, AnimatorControllerParameterType type, const char* operation,
           V ParameterValue::*field, V value);
  template <class V>
  V Get(int hash, std::string_view name, AnimatorControllerParameterType type, const char* operation,
        V ParameterValue::*field) const;

  // One pass of the frame's animator pass.
  void Evaluate(float deltaTime);
  // Each returns false when a callback changed the animator (a new state, controller or enable
  // switch), which ends what the caller was doing with it.
  bool EnterState(Binding& binding, int state);
  bool FollowTransition(Binding& binding);
  bool RunCallbacks(Callback callback);
  const AnimatorStateTransition* ChooseTransition(const Binding& binding) const;
  bool Holds(const Binding& binding, const AnimatorStateTransition& transition) const;
  AnimatorStateInfo StateInfo() const;

  // What every pass reads comes first, so it shares few cache lines. What plays is bound lazily, by
  // the first use after the controller changed (content sets the field without the setter), so even
  // the getters may bind.
  AnimationPassEntry pass_;
  mutable const PlayedState* playing_ = nullptr;  // the current state's entry of the binding
  mutable double time_ = 0.0;                     // the current state's normalised time
  float speed_ = 1.0f;
  mutable unsigned changes_ = 0;
  int callbackDepth_ = 0;
  mutable bool restartPending_ = true;
  mutable int current_ = -1;  // state index; -1 before the first state
  mutable const RuntimeAnimatorController* boundController_ = nullptr;
  std::shared_ptr<RuntimeAnimatorController> controller_;  // saved as "controller"
  mutable std::shared_ptr<Binding> binding_;
  // Bindings replaced while a callback runs, kept until the callbacks return.
  mutable std::vector<std::shared_ptr<Binding>> retired_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
