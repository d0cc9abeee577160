#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"

namespace Halcyra {

// The family of state behaviours that set their animator's parameters when it enters their state
// (enterSets) and when it leaves it (exitSets), entry by entry in list order. Each list's hashes are made
// once per behaviour, the first time it is applied, so later changes of a name or of a random list's
// length are not seen.
template <class Param>
class AnimatorParameterSetter : public engine::StateMachineBehaviour {
 public:
  // Saved fields.
  std::vector<Param> enterSets;
  std::vector<Param> exitSets;

  // Run-time.
  bool enterSetsInited = false;
  bool exitSetsInited = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    Apply(enterSets, enterSetsInited, animator);
  }
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    Apply(exitSets, exitSetsInited, animator);
  }

 protected:
  template <class Self>
  static void DescribeSets(engine::TypeBuilder<Self>& type) {
    using Sets = std::vector<Param> Self::*;
    type.Field("enterSets", static_cast<Sets>(&AnimatorParameterSetter::enterSets))
        .Field("exitSets", static_cast<Sets>(&AnimatorParameterSetter::exitSets));
  }

 private:
  static void Apply(std::vector<Param>& sets, bool& inited, engine::Animator& animator) {
    if (!inited) {
      for (Param& entry : sets) entry.Init();
      inited = true;
    }
    for (const Param& entry : sets) entry.Execute(animator);
  }
};

// The entries of the members: a parameter name, its hash (run-time) and the value to apply.
struct AnimatorNamedParam {
  std::string name;
  int hash = 0;
  void Init() { hash = engine::Animator::StringToHash(name); }
};

struct AnimatorBoolParamData : AnimatorNamedParam {
  bool data = false;
  void Execute(engine::Animator& animator) const { animator.SetBool(hash, data); }
  static const engine::RecordInfo& StaticRecord();
};

struct AnimatorFloatParamData : AnimatorNamedParam {
  float data = 0.0f;
  void Execute(engine::Animator& animator) const { animator.SetFloat(hash, data); }
  static const engine::RecordInfo& StaticRecord();
};

struct AnimatorIntParamData : AnimatorNamedParam {
  int data = 0;
  void Execute(engine::Animator& animator) const { animator.SetInteger(hash, data); }
  static const engine::RecordInfo& StaticRecord();
};

// Sets one of its numbers, drawn uniformly each time. The draw stays below both the length the list
// had when the hash was made and its length now; an empty list sets nothing.
struct AnimatorRandomIntParamData : AnimatorNamedParam {
  std::vector<int> ranNum;
  int ranLength = 0;  // run-time
  void Init() {
    AnimatorNamedParam::Init();
    ranLength = static_cast<int>(ranNum.size());
  }
  void Execute(engine::Animator& animator) const;
  static const engine::RecordInfo& StaticRecord();
};

// Sets the trigger when data is true, clears it when false.
struct AnimatorTriggerParamData : AnimatorNamedParam {
  bool data = false;
  void Execute(engine::Animator& animator) const {
    if (data) {
      animator.SetTrigger(hash);
    } else {
      animator.ResetTrigger(hash);
    }
  }
  static const engine::RecordInfo& StaticRecord();
};

class AnimatorBoolBehaviour : public AnimatorParameterSetter<AnimatorBoolParamData> {
  ENGINE_OBJECT(AnimatorBoolBehaviour, engine::StateMachineBehaviour)
  using ParamData = AnimatorBoolParamData;
  static void Describe(engine::TypeBuilder<AnimatorBoolBehaviour>& type) { DescribeSets(type); }
};

class AnimatorFloatBehaviour : public AnimatorParameterSetter<AnimatorFloatParamData> {
  ENGINE_OBJECT(AnimatorFloatBehaviour, engine::StateMachineBehaviour)
  using ParamData = AnimatorFloatParamData;
  static void Describe(engine::TypeBuilder<AnimatorFloatBehaviour>& type) { DescribeSets(type); }
};

class AnimatorIntBehaviour : public AnimatorParameterSetter<AnimatorIntParamData> {
  ENGINE_OBJECT(AnimatorIntBehaviour, engine::StateMachineBehaviour)
  using ParamData = AnimatorIntParamData;
  static void Describe(engine::TypeBuilder<AnimatorIntBehaviour>& type) { DescribeSets(type); }
};

class AnimatorRandomIntBehaviour : public AnimatorParameterSetter<AnimatorRandomIntParamData> {
  ENGINE_OBJECT(AnimatorRandomIntBehaviour, engine::StateMachineBehaviour)
  using ParamData = AnimatorRandomIntParamData;
  static void Describe(engine::TypeBuilder<AnimatorRandomIntBehaviour>& type) { DescribeSets(type); }
};

class AnimatorTriggerBehaviour : public AnimatorParameterSetter<AnimatorTriggerParamData> {
  ENGINE_OBJECT(AnimatorTriggerBehaviour, engine::StateMachineBehaviour)
  using ParamData = AnimatorTriggerParamData;
  static void Describe(engine::TypeBuilder<AnimatorTriggerBehaviour>& type) { DescribeSets(type); }
};

}  // namespace Halcyra
