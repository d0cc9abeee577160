/*
 * Runs a state machine: one current state, its time in cycles, and parameter values that decide
 * when to move on. The controller is turned into a Binding, which Bound() rebuilds when the
 * controller has changed. A pass calls Evaluate, which enters or advances a state, follows at most
 * one transition and runs the update callbacks. Callbacks may call back into the animator, so
 * changes_ counts such moves, and RunCallbacks returns false when one happened, on which its
 * callers leave the rest undone.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/console.h"
#include "engine/core/game_object.h"

namespace engine {

// What a pass reads of a state, kept together: the length and loop of the clip it plays and the
// animator's own copies of its behaviours.
struct Animator::PlayedState {
  // Points into the controller's graph, which the Binding keeps alive through its controller
  // pointer.
  const AnimatorState* state = nullptr;
  const AnimatorController* graph = nullptr;
  float length = 1.0f;  // seconds of one cycle, never 0
  float speed = 1.0f;
  int nameHash = 0;
  int fullPathHash = 0;
  bool loop = false;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

// What an animator plays of its controller: its states and the parameters' values.
struct Animator::Binding {
  std::shared_ptr<RuntimeAnimatorController> controller;
  const AnimatorController* graph = nullptr;
  std::vector<PlayedState> states;
  // Parallel to the graph's parameters: an index from FindParameter is valid in both.
  std::vector<ParameterValue> values;
};

namespace {

constexpr double kLargestTime = std::numeric_limits<float>::max();

const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float:
      return "Float";
    case AnimatorControllerParameterType::Int:
      return "Int";
    case AnimatorControllerParameterType::Bool:
      return "Bool";
    case AnimatorControllerParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) { type.Field("controller", &Animator::controller_); }

ENGINE_DEFINE_TYPE(Animator, "engine.Animator", &Animator::Describe)

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
  // Setting the same controller again changes nothing: state, time and parameters go on as they
  // were.
  if (controller == controller_) return;
  controller_ = std::move(controller);
  Rebind();
}

Animator::Binding* Animator::Bound() const {
  // controller_ is also a saved field, which can be written without the setter, so the change is
  // looked for at each use. The result is null without a controller or a state machine, and the
  // pointer is good only until the next Rebind.
  if (boundController_ != controller_.get()) Rebind();
  return binding_.get();
}

void Animator::Rebind() const {
  // A callback that changes the controller is still being run from the old binding's behaviour
  // list, so that binding is kept in retired_ until the outermost RunCallbacks ends.
  if (binding_ && callbackDepth_ > 0) retired_.push_back(binding_);
  binding_.reset();
  // Recorded even when there turns out to be no graph; otherwise Bound() would rebind on every
  // call.
  boundController_ = controller_.get();
  ++changes_;
  restartPending_ = true;
  current_ = -1;
  // It pointed into the binding just dropped. The new states vector is filled below and does not
  // grow afterwards, so pointers taken into it later stay good.
  playing_ = nullptr;
  time_ = 0.0;
  const AnimatorController* graph = controller_ ? controller_->stateMachine() : nullptr;
  if (!graph) return;
  auto binding = std::make_shared<Binding>();
  binding->controller = controller_;
  binding->graph = graph;
  for (const AnimatorState& state : graph->states()) {
    PlayedState& played = binding->states.emplace_back();
    played.state = &state;
    played.graph = graph;
    const AnimationClip* clip = controller_->PlayedClip(state.clip);
    played.length = AnimationClip::CycleLength(clip);
    played.speed = state.speed;
    played.nameHash = state.nameHash;
    played.fullPathHash = state.fullPathHash;
    played.loop = clip && clip->loop;
    for (const auto& behaviour : state.behaviours) played.behaviours.push_back(behaviour->Copy());
  }
  binding->values.resize(graph->parameters().size());
  binding_ = std::move(binding);
  // Must follow the assignment of binding_, which it reads; until then the values are not the
  // controller's defaults.
  ResetParameters();
}

void Animator::ResetParameters() const {
  if (!binding_) return;
  const auto& parameters = binding_->graph->parameters();
  for (size_t i = 0; i < parameters.size(); ++i) {
    // All three fields are filled whatever the parameter's type. Bool and Trigger share flag, and
    // the accessors pick the field that fits the type.
    ParameterValue& value = binding_->values[i];
    value.number = parameters[i].defaultFloat;
    value.integer = parameters[i].defaultInt;
    value.flag = parameters[i].defaultBool;
  }
}

void Animator::OnEnable() {
  Bound();
  // Rebind has done this for a fresh binding, but an animator enabled again keeps its old one and
  // must go back to the defaults. The default state is entered only at the next pass; until then
  // the old state is still reported.
  ResetParameters();
  restartPending_ = true;
  ++changes_;
  AnimationPass::Instance().Add(*this);
}

void Animator::OnDisable() {
  // Tells a RunCallbacks in progress to stop, so the remaining behaviours are not called on a
  // disabled animator. State and time are left alone.
  ++changes_;
  AnimationPass::Instance().Remove(*this);
}

Animator::ParameterValue* Animator::Parameter(int hash, std::string_view name,
                                              AnimatorControllerParameterType type,
                                              const char* operation) const {
  Binding* binding = Bound();
  if (!binding) return nullptr;
  const int index = binding->graph->FindParameter(hash);
  const AnimatorControllerParameter* parameter =
      index < 0 ? nullptr : &binding->graph->parameters()[static_cast<size_t>(index)];
  // Two names can share a hash, so a lookup by name also compares the text. A lookup by hash
  // passes an empty name and skips this.
  if (parameter && !name.empty() && parameter->name != name) parameter = nullptr;
  if (parameter && parameter->type == type) return &binding->values[static_cast<size_t>(index)];
  const std::string named =
      name.empty() ? "of hash " + std::to_string(hash) : "\"" + std::string(name) + "\"";
  const std::string owner = gameObject() ? gameObject()->name() : std::string();
  // The key is the name, or "#" and the hash, without the operation. A faulty call made every
  // frame thus warns once per animator instead of flooding the console.
  Warn(name.empty() ? "#" + std::to_string(hash) : std::string(name),
       std::string("Animator.") + operation + ": the controller of \"" + owner + "\" has no " +
           TypeName(type) + " parameter " + named +
           (parameter ? std::string(" (its type is ") + TypeName(parameter->type) + ")" : ""));
  return nullptr;
}

void Animator::Warn(const std::string& key, const std::string& message) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Debug::LogWarning(message, this);
}

// The member pointer chooses which field of the slot is written. An unknown or wrongly typed
// parameter has no slot: Parameter has warned and nothing is written.
template <class V>
void Animator::Set(int hash, std::string_view name, AnimatorControllerParameterType type,
                   const char* operation, V ParameterValue::*field, V value) {
  if (ParameterValue* slot = Parameter(hash, name, type, operation)) slot->*field = value;
}

template <class V>
V Animator::Get(int hash, std::string_view name, AnimatorControllerParameterType type, const char* operation,
                V ParameterValue::*field) const {
  const ParameterValue* slot = Parameter(hash, name, type, operation);
  // Without a slot the answer is 0 or false, according to V.
  return slot ? slot->*field : V{};
}

using Type = AnimatorControllerParameterType;

void Animator::SetFloat(std::string_view name, float value) {
  Set(StringToHash(name), name, Type::Float, "SetFloat", &ParameterValue::number, value);
}
void Animator::SetFloat(int id, float value) {
  Set(id, {}, Type::Float, "SetFloat", &ParameterValue::number, value);
}
float Animator::GetFloat(std::string_view name) const {
  return Get(StringToHash(name), name, Type::Float, "GetFloat", &ParameterValue::number);
}
float Animator::GetFloat(int id) const {
  return Get(id, {}, Type::Float, "GetFloat", &ParameterValue::number);
}

void Animator::SetInteger(std::string_view name, int value) {
  Set(StringToHash(name), name, Type::Int, "SetInteger", &ParameterValue::integer, value);
}
void Animator::SetInteger(int id, int value) {
  Set(id, {}, Type::Int, "SetInteger", &ParameterValue::integer, value);
}
int Animator::GetInteger(std::string_view name) const {
  return Get(StringToHash(name), name, Type::Int, "GetInteger", &ParameterValue::integer);
}
int Animator::GetInteger(int id) const {
  return Get(id, {}, Type::Int, "GetInteger", &ParameterValue::integer);
}

void Animator::SetBool(std::string_view name, bool value) {
  Set(StringToHash(name), name, Type::Bool, "SetBool", &ParameterValue::flag, value);
}
void Animator::SetBool(int id, bool value) {
  Set(id, {}, Type::Bool, "SetBool", &ParameterValue::flag, value);
}
bool Animator::GetBool(std::string_view name) const {
  return Get(StringToHash(name), name, Type::Bool, "GetBool", &ParameterValue::flag);
}
bool Animator::GetBool(int id) const { return Get(id, {}, Type::Bool, "GetBool", &ParameterValue::flag); }

void Animator::SetTrigger(std::string_view name) {
  // The flag stays up until a transition that tests it is taken, ResetTrigger lowers it, or the
  // parameters return to their defaults.
  Set(StringToHash(name), name, Type::Trigger, "SetTrigger", &ParameterValue::flag, true);
}
void Animator::SetTrigger(int id) { Set(id, {}, Type::Trigger, "SetTrigger", &ParameterValue::flag, true); }
void Animator::ResetTrigger(std::string_view name) {
  Set(StringToHash(name), name, Type::Trigger, "ResetTrigger", &ParameterValue::flag, false);
}
void Animator::ResetTrigger(int id) {
  Set(id, {}, Type::Trigger, "ResetTrigger", &ParameterValue::flag, false);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  const Binding* binding = Bound();
  // Only layer 0 exists. Before the first state is entered playing_ is null, and a default info is
  // returned.
  if (layerIndex != 0 || !binding || !playing_) return {};
  return StateInfo();
}

AnimatorStateInfo Animator::StateInfo() const {
  const PlayedState& played = *playing_;
  AnimatorStateInfo info;
  info.fullPathHash = played.fullPathHash;
  info.shortNameHash = played.nameHash;
  // Clamped: a huge speed may take the time past what a float holds.
  info.normalizedTime = static_cast<float>(std::clamp(time_, -kLargestTime, kLargestTime));
  info.length = played.length;
  info.speed = played.speed;
  info.loop = played.loop;
  return info;
}

bool Animator::Play(std::string_view stateName) {
  Binding* binding = Bound();
  if (!binding) return false;
  const int state = binding->graph->FindState(StringToHash(stateName));
  // The hash only finds a candidate; comparing the name keeps another state with the same hash
  // from being played.
  if (state < 0 || binding->graph->states()[static_cast<size_t>(state)].name != stateName) return false;
  // A callback may destroy the animator's object.
  std::shared_ptr<Object> keep = shared_from_this();
  // Read before the restart mark is cleared. While a restart is pending the old state no longer
  // counts as playing, so it gets no exit callback.
  const bool playing = !restartPending_ && playing_;
  restartPending_ = false;
  // Raised before the callbacks run: a RunCallbacks already in progress sees the change and stops,
  // while the one below takes its mark afterwards and is not misled.
  ++changes_;
  // False means an exit callback moved the animator itself. Its move stands, and binding may be
  // gone by now, so nothing more is touched. The result is still true because the state was found.
  if (playing && !RunCallbacks(Callback::Exit)) return true;
  EnterState(*binding, state);
  return true;
}

std::vector<StateMachineBehaviour*> Animator::GetBehaviours(const TypeInfo& type) const {
  std::vector<StateMachineBehaviour*> found;
  if (const Binding* binding = Bound()) {
    for (const PlayedState& state : binding->states) {
      for (const auto& behaviour : state.behaviours) {
        // The pointers belong to the binding's copies, so callers must not hold them past a change
        // of controller.
        if (behaviour->GetType().IsA(type)) found.push_back(behaviour.get());
      }
    }
  }
  return found;
}

void Animator::Evaluate(float deltaTime) {
  Binding* binding = Bound();
  if (!binding) return;
  if (restartPending_) {
    // The restart mark stays set, so playing_, still null, is not reached in the branch below.
    if (binding->states.empty()) return;
    restartPending_ = false;
    // Entering adds no time, so the first pass sees the state at 0. Its transitions are still
    // tested and its update callbacks run in this same pass.
    if (!EnterState(*binding, binding->graph->defaultState())) return;
  } else {
    // Time is counted in cycles, not seconds. With animator speed 1, state speed 2, length 4 and a
    // delta of 0.5 s, it grows by 0.5 × 1 × 2 / 4 = 0.25, so four passes make one cycle. It is
    // summed as double so that small steps are not lost after long play.
    time_ += static_cast<double>(deltaTime) * speed_ * playing_->speed / playing_->length;
  }
  if (!FollowTransition(*binding)) return;
  // Runs for the state current now, which is the new one if a transition was just taken.
  RunCallbacks(Callback::Update);
}

bool Animator::EnterState(Binding& binding, int state) {
  // Comes before RunCallbacks takes its mark, so entering does not count as a change to its own
  // enter callbacks, only to those of an outer call.
  ++changes_;
  current_ = state;
  playing_ = &binding.states[static_cast<size_t>(state)];
  time_ = 0.0;
  return RunCallbacks(Callback::Enter);
}

bool Animator::FollowTransition(Binding& binding) {
  const AnimatorStateTransition* transition = ChooseTransition(binding);
  if (!transition) return true;
  // Only triggers tested by the chosen transition are used up; others stay set. This happens
  // before the callbacks, so a trigger raised again by one of them is kept for a later pass.
  for (const AnimatorCondition& condition : transition->conditions) {
    if (condition.mode == AnimatorConditionMode::TriggerSet)
      binding.values[static_cast<size_t>(condition.parameter)].flag = false;
  }
  const int destination = transition->destination;
  // Exit runs while the old state is still current. If a callback moved the animator, the entry is
  // skipped, so that the move is not overwritten.
  return RunCallbacks(Callback::Exit) && EnterState(binding, destination);
}

const AnimatorStateTransition* Animator::ChooseTransition(const Binding& binding) const {
  // List order is priority, and the state's own transitions come before the any-state ones.
  for (const AnimatorStateTransition& transition : playing_->state->transitions) {
    if (Holds(binding, transition)) return &transition;
  }
  for (const AnimatorStateTransition& transition : playing_->graph->anyStateTransitions()) {
    // Without the first test, an any-state transition whose condition stays true would enter its
    // state afresh on every pass. A state's own transition may lead back to itself.
    if (transition.destination != current_ && Holds(binding, transition)) return &transition;
  }
  return nullptr;
}

bool Animator::Holds(const Binding& binding, const AnimatorStateTransition& transition) const {
  // The exit time is in cycles as well: 0.75 in a clip of 2 s at speed 1 is reached after 1.5 s.
  // Looping time is not wrapped, so 1.25 passes this test too.
  if (transition.hasExitTime && time_ < transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.conditions) {
    const ParameterValue& value = binding.values[static_cast<size_t>(condition.parameter)];
    // All conditions must hold. A transition with none holds at once, or as soon as its exit time
    // is reached.
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::TriggerSet:
        holds = value.flag;
        break;
      case AnimatorConditionMode::BoolEquals:
        holds = value.flag == condition.boolValue;
        break;
      case AnimatorConditionMode::IntEquals:
        holds = value.integer == condition.intValue;
        break;
      case AnimatorConditionMode::IntNotEquals:
        holds = value.integer != condition.intValue;
        break;
      case AnimatorConditionMode::IntGreater:
        holds = value.integer > condition.intValue;
        break;
      case AnimatorConditionMode::IntLess:
        holds = value.integer < condition.intValue;
        break;
      case AnimatorConditionMode::FloatGreater:
        holds = value.number > condition.floatValue;
        break;
      case AnimatorConditionMode::FloatLess:
        holds = value.number < condition.floatValue;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// The behaviours of the current state in list order, with the state as it is now.
bool Animator::RunCallbacks(Callback callback) {
  const unsigned mark = changes_;
  const PlayedState& played = *playing_;
  if (played.behaviours.empty()) return true;
  // Taken once, so the behaviours all get the same picture of the state.
  const AnimatorStateInfo info = StateInfo();
  bool unchanged = true;
  // Counts nesting, since a callback may call Play, which runs callbacks of its own.
  ++callbackDepth_;
  for (const auto& behaviour : played.behaviours) {
    try {
      switch (callback) {
        case Callback::Enter:
          behaviour->OnStateEnter(*this, info, 0);
          break;
        case Callback::Update:
          behaviour->OnStateUpdate(*this, info, 0);
          break;
        case Callback::Exit:
          behaviour->OnStateExit(*this, info, 0);
          break;
      }
    } catch (...) {
      // One failing behaviour does not keep the next from running. An exception let out here would
      // also skip the decrement below, and retired_ would then not be emptied.
      Debug::LogException(std::current_exception(), this);
    }
    // The callback played a state, changed the controller or disabled the animator, so the
    // remaining behaviours belong to a state that is no longer running.
    if (changes_ != mark) {
      unchanged = false;
      break;
    }
  }
  // Only the outermost call may free the retired bindings, as outer loops still walk their
  // behaviours. After this, played may refer to freed memory and must not be used.
  if (--callbackDepth_ == 0 && !retired_.empty()) retired_.clear();
  return unchanged;
}

}  // namespace engine
