/*
 * Turns a parsed JSON document into an animator controller or an override controller, and throws
 * ContentError at the first fault. A common base class checks single values and words the
 * messages, while two derived readers walk the two kinds of document. The controller reader goes
 * in order of dependency: parameters, clips, state names, then state bodies and transitions,
 * because the later parts turn names into indexes of the vectors filled before. The override
 * reader first resolves its base controller, then checks the replaced clip names against it.
 */
#include "engine/anim/animator_controller_reader.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

#include "engine/scene/content_error.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// An empty place stands for the document's root, so the key clips there is just clips, while the
// key clip inside states[0] becomes states[0].clip.
std::string Join(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}
std::string Item(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The values of one document; every fault throws ContentError naming the source and the place.
class DocumentReader {
 public:
  explicit DocumentReader(std::string source) : source_(std::move(source)) {}

  // Always throws; the noreturn mark lets functions with a result end in a call to it without a
  // return statement after it.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw ContentError(source_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  // The document's format tag and version.
  void Header(const Json& document, const char* format) const {
    if (!document.is_object()) Fail("", "expected a JSON object");
    const Json* tag = Find(document, "format");
    // The type is tested before the value is fetched, since get on another type would throw the
    // JSON library's own exception, which names neither source nor place.
    if (!tag || !tag->is_string() || tag->get<std::string>() != format)
      Fail("format", std::string("expected \"") + format + "\"");
    const Json* version = Find(document, "version");
    // A version written with a decimal point is a float to the JSON library and fails here, even
    // when its value is the right one.
    if (!version || !version->is_number_integer() || version->get<int64_t>() != kAnimatorControllerVersion)
      Fail("version", "expected " + std::to_string(kAnimatorControllerVersion));
  }

  // An object whose keys are all among `allowed`.
  const Json& Object(const Json& value, std::initializer_list<std::string_view> allowed,
                     const std::string& where) const {
    if (!value.is_object()) Fail(where, "expected an object");
    // Without this check a misspelt optional key would count as absent and its default would be
    // used in silence.
    for (const auto& item : value.items()) {
      bool known = false;
      for (std::string_view key : allowed) known = known || item.key() == key;
      if (!known) Fail(Join(where, item.key()), "unknown key");
    }
    return value;
  }

  // The pointer leads into the document and is good only while that stays unchanged. A key that
  // holds null counts as present, so it fails the type check of its reader instead of getting the
  // default.
  static const Json* Find(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
  }

  const Json& Require(const Json& object, const char* key, const std::string& where) const {
    const Json* value = Find(object, key);
    if (!value) Fail(Join(where, key), "missing");
    return *value;
  }

  // An array, or an empty one when the key is absent.
  const Json& List(const Json& object, const char* key, const std::string& where) const {
    // Static, so the reference returned for an absent key outlives the call.
    static const Json empty = Json::array();
    const Json* value = Find(object, key);
    if (!value) return empty;
    if (!value->is_array()) Fail(Join(where, key), "expected an array");
    return *value;
  }

  std::string Name(const Json& value, const std::string& where) const {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) Fail(where, "expected a name");
    return value.get<std::string>();
  }

  float Number(const Json& value, const std::string& where) const {
    if (!value.is_number()) Fail(where, "expected a number");
    // The range is checked while the value is still a double: 1e39 is finite there but beyond the
    // largest float, about 3.4e38, and converting it would be undefined. Integers pass too, so 2
    // reads as 2.0.
    double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
      Fail(where, "the number is out of range");
    return static_cast<float>(number);
  }

  int Integer(const Json& value, const std::string& where) const {
    if (!value.is_number_integer()) Fail(where, "expected an integer");
    // The JSON library parses non-negative integers as unsigned 64-bit. Read as signed,
    // 18446744073709551615 would become -1 and seem to fit, so unsigned values are compared
    // unsigned and need only the upper bound: 2147483647 fits, 2147483648 does not.
    bool fits = value.is_number_unsigned()
                    ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                    : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) Fail(where, "the integer is out of range");
    return static_cast<int>(value.get<int64_t>());
  }

  bool Flag(const Json& value, const std::string& where) const {
    if (!value.is_boolean()) Fail(where, "expected true or false");
    return value.get<bool>();
  }

  // Serves base clips and replacement clips alike. A replacement must carry a name of its own,
  // which is not compared with the name it replaces. Length and loop keep the defaults of
  // AnimationClip when absent.
  AnimationClip Clip(const Json& value, const std::string& where) const {
    Object(value, {"name", "length", "loop"}, where);
    AnimationClip clip;
    clip.name = Name(Require(value, "name", where), Join(where, "name"));
    if (const Json* length = Find(value, "length")) clip.length = Number(*length, Join(where, "length"));
    if (const Json* loop = Find(value, "loop")) clip.loop = Flag(*loop, Join(where, "loop"));
    return clip;
  }

  const std::string& source() const { return source_; }

 private:
  std::string source_;
};

// Parameters and states are named by hash, so two of a kind must differ in hash, not only in name.
template <class Named>
void CheckHashes(const DocumentReader& reader, const std::vector<Named>& items, const char* kind,
                 const std::string& where) {
  // Maps a hash to the name of the first item that has it. The pointers lead into the items, so
  // the vector must not change while the map is in use.
  std::map<int, const std::string*> seen;
  for (size_t i = 0; i < items.size(); ++i) {
    // When the hash is taken, emplace leaves the entry alone and returns the earlier one.
    // Comparing the two names then tells a repeated name from two different names that collide.
    auto [first, fresh] = seen.emplace(items[i].nameHash, &items[i].name);
    if (fresh) continue;
    if (*first->second == items[i].name)
      reader.Fail(Item(where, i), std::string("a second ") + kind + " named " + Quoted(items[i].name));
    // A collision has to be refused because FindParameter and FindState return the first match,
    // which would leave the later item out of reach.
    reader.Fail(Item(where, i), std::string("the ") + kind + "s " + Quoted(*first->second) + " and " +
                                    Quoted(items[i].name) + " have the same hash");
  }
}

// Reads one controller document into content_, which is both the result and the table that later
// steps search for names. Read moves it out at the end, so a reader serves for one document.
class ControllerReader : private DocumentReader {
 public:
  ControllerReader(std::string source, ReferenceSource& references)
      : DocumentReader(std::move(source)), references_(references) {}

  AnimatorController::Content Read(const Json& document) {
    // Goes before the key check so that a document of another kind or version is reported as such,
    // not by its first unknown key.
    Header(document, kAnimatorControllerFormat);
    Object(document,
           {"format", "version", "parameters", "clips", "states", "anyStateTransitions", "defaultState"}, "");
    ReadParameters(List(document, "parameters", ""));
    ReadClips(List(document, "clips", ""));
    const Json& states = List(document, "states", "");
    ReadStateNames(states);
    // ReadStateNames has added exactly one state for each list item, so the same index fits both.
    // The vector does not grow after that, so the reference handed to ReadStateBody stays valid.
    for (size_t i = 0; i < states.size(); ++i)
      ReadStateBody(states[i], content_.states[i], Item("states", i));
    const Json& any = List(document, "anyStateTransitions", "");
    for (size_t i = 0; i < any.size(); ++i)
      content_.anyStateTransitions.push_back(ReadTransition(any[i], Item("anyStateTransitions", i)));
    ReadDefaultState(document);
    // A member is not moved by a plain return, so without the explicit move the whole content
    // would be copied.
    return std::move(content_);
  }

 private:
  void ReadParameters(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Item("parameters", i);
      Object(list[i], {"name", "type", "default"}, where);
      AnimatorControllerParameter parameter;
      parameter.name = Name(Require(list[i], "name", where), Join(where, "name"));
      parameter.nameHash = AnimatorNameHash(parameter.name);
      parameter.type = ParameterType(Require(list[i], "type", where), Join(where, "type"));
      // The type must be set by now, because ReadDefault chooses the field by it. Without the key
      // the default stays at 0 or false.
      if (const Json* value = Find(list[i], "default"))
        ReadDefault(parameter, *value, Join(where, "default"));
      content_.parameters.push_back(std::move(parameter));
    }
    CheckHashes(*this, content_.parameters, "parameter", "parameters");
  }

  AnimatorControllerParameterType ParameterType(const Json& value, const std::string& where) const {
    static const std::pair<const char*, AnimatorControllerParameterType> kTypes[] = {
        {"float", AnimatorControllerParameterType::Float},
        {"int", AnimatorControllerParameterType::Int},
        {"bool", AnimatorControllerParameterType::Bool},
        {"trigger", AnimatorControllerParameterType::Trigger}};
    if (value.is_string()) {
      for (const auto& [name, type] : kTypes) {
        if (value.get_ref<const std::string&>() == name) return type;
      }
    }
    Fail(where, "expected \"float\", \"int\", \"bool\" or \"trigger\"");
  }

  void ReadDefault(AnimatorControllerParameter& parameter, const Json& value,
                   const std::string& where) const {
    // Only the field that matches the type is written. A trigger takes true or false like a bool,
    // so a number such as 1 is refused for it.
    switch (parameter.type) {
      case AnimatorControllerParameterType::Float:
        parameter.defaultFloat = Number(value, where);
        return;
      case AnimatorControllerParameterType::Int:
        parameter.defaultInt = Integer(value, where);
        return;
      case AnimatorControllerParameterType::Bool:
      case AnimatorControllerParameterType::Trigger:
        parameter.defaultBool = Flag(value, where);
        return;
    }
  }

  void ReadClips(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      AnimationClip clip = Clip(list[i], Item("clips", i));
      // Clips carry no hash, so the names themselves are compared. A second clip of the same name
      // could not be referred to, since FindClip and ClipIndex stop at the first.
      for (const AnimationClip& earlier : content_.clips) {
        if (earlier.name == clip.name) Fail(Item("clips", i), "a second clip named " + Quoted(clip.name));
      }
      content_.clips.push_back(std::move(clip));
    }
  }

  // The names first, so transitions may lead to states listed later.
  void ReadStateNames(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Item("states", i);
      // This covers the keys of the body too; ReadStateBody relies on it and does not check them
      // again.
      Object(list[i], {"name", "clip", "speed", "behaviours", "transitions"}, where);
      AnimatorState state;
      state.name = Name(Require(list[i], "name", where), Join(where, "name"));
      state.nameHash = AnimatorNameHash(state.name);
      // For a state named Run this is the hash of the text Base Layer.Run, while nameHash covers
      // Run alone.
      state.fullPathHash = AnimatorNameHash("Base Layer." + state.name);
      content_.states.push_back(std::move(state));
    }
    CheckHashes(*this, content_.states, "state", "states");
  }

  void ReadStateBody(const Json& value, AnimatorState& state, const std::string& where) {
    // Without the key the index stays -1, which plays no clip; an absent speed likewise stays 1.
    if (const Json* clip = Find(value, "clip")) state.clip = ClipIndex(*clip, Join(where, "clip"));
    if (const Json* speed = Find(value, "speed")) state.speed = Number(*speed, Join(where, "speed"));
    const Json& behaviours = List(value, "behaviours", where);
    for (size_t i = 0; i < behaviours.size(); ++i)
      state.behaviours.push_back(ReadBehaviour(behaviours[i], Item(Join(where, "behaviours"), i)));
    const Json& transitions = List(value, "transitions", where);
    // The order of the list is kept, and it matters: an animator takes the first transition that
    // holds.
    for (size_t i = 0; i < transitions.size(); ++i)
      state.transitions.push_back(ReadTransition(transitions[i], Item(Join(where, "transitions"), i)));
  }

  std::shared_ptr<StateMachineBehaviour> ReadBehaviour(const Json& value, const std::string& where) {
    Object(value, {"type", "fields"}, where);
    const std::string name = Name(Require(value, "type", where), Join(where, "type"));
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    // The null test has to come first, as the other two use the pointer. IsA is settled before
    // Create, so no object of an unrelated class is ever made from a document.
    if (!type || !type->IsA(StateMachineBehaviour::StaticType()) || !type->CanCreate())
      Fail(Join(where, "type"), "no state behaviour class named " + Quoted(name));
    auto behaviour = std::dynamic_pointer_cast<StateMachineBehaviour>(type->Create());
    if (const Json* fields = Find(value, "fields")) {
      if (!fields->is_object()) Fail(Join(where, "fields"), "expected an object of fields");
      // The reader gets the concrete class named in the document, not StateMachineBehaviour, to go
      // with the object just created. Without the key the behaviour stays as Create made it.
      FieldReader(references_, source()).ReadObject(*type, *behaviour, *fields, Join(where, "fields"));
    }
    return behaviour;
  }

  AnimatorStateTransition ReadTransition(const Json& value, const std::string& where) const {
    Object(value, {"to", "conditions", "exitTime"}, where);
    AnimatorStateTransition transition;
    transition.destination = StateIndex(Require(value, "to", where), Join(where, "to"));
    // The flag tells an exit time of 0 from none at all. Values above 1 are accepted, because
    // normalised time counts cycles without wrapping: 1.5 is halfway through the second cycle.
    if (const Json* exitTime = Find(value, "exitTime")) {
      transition.hasExitTime = true;
      transition.exitTime = Number(*exitTime, Join(where, "exitTime"));
    }
    const Json& conditions = List(value, "conditions", where);
    for (size_t i = 0; i < conditions.size(); ++i)
      transition.conditions.push_back(ReadCondition(conditions[i], Item(Join(where, "conditions"), i)));
    return transition;
  }

  AnimatorCondition ReadCondition(const Json& value, const std::string& where) const {
    Object(value, {"parameter", "mode", "value"}, where);
    AnimatorCondition condition;
    // The parameter is resolved first, since its type decides which modes fit and how the operand
    // is read. ParameterIndex throws when it finds nothing, so the index can be used at once.
    condition.parameter = ParameterIndex(Require(value, "parameter", where), Join(where, "parameter"));
    const AnimatorControllerParameter& parameter =
        content_.parameters[static_cast<size_t>(condition.parameter)];
    const Json& mode = Require(value, "mode", where);
    condition.mode = Mode(parameter, mode.is_string() ? mode.get<std::string>() : "", Join(where, "mode"));
    const Json* operand = Find(value, "value");
    const std::string operandWhere = Join(where, "value");
    // The one mode without an operand; a value given with it is refused, not ignored.
    if (condition.mode == AnimatorConditionMode::TriggerSet) {
      if (operand) Fail(operandWhere, "a trigger condition takes no value");
      return condition;
    }
    if (!operand) Fail(operandWhere, "missing");
    // Mode has already matched the mode to the type, so the type alone decides how the operand is
    // read: an int parameter with greater and 3 gives IntGreater and intValue 3. Triggers have
    // returned above, which leaves Float for the default branch.
    switch (parameter.type) {
      case AnimatorControllerParameterType::Bool:
        condition.boolValue = Flag(*operand, operandWhere);
        break;
      case AnimatorControllerParameterType::Int:
        condition.intValue = Integer(*operand, operandWhere);
        break;
      default:
        condition.floatValue = Number(*operand, operandWhere);
        break;
    }
    return condition;
  }

  // The modes each parameter type takes.
  AnimatorConditionMode Mode(const AnimatorControllerParameter& parameter, const std::string& mode,
                             const std::string& where) const {
    using M = AnimatorConditionMode;
    struct Entry {
      AnimatorControllerParameterType type;
      const char* name;
      M mode;
    };
    // Type and name pick the mode together: greater means IntGreater for an int and FloatGreater
    // for a float. Float has no row for equals, so such a condition is refused.
    static const Entry kModes[] = {
        {AnimatorControllerParameterType::Trigger, "trigger", M::TriggerSet},
        {AnimatorControllerParameterType::Bool, "equals", M::BoolEquals},
        {AnimatorControllerParameterType::Int, "equals", M::IntEquals},
        {AnimatorControllerParameterType::Int, "notEquals", M::IntNotEquals},
        {AnimatorControllerParameterType::Int, "greater", M::IntGreater},
        {AnimatorControllerParameterType::Int, "less", M::IntLess},
        {AnimatorControllerParameterType::Float, "greater", M::FloatGreater},
        {AnimatorControllerParameterType::Float, "less", M::FloatLess},
    };
    // Collects the names that fit the type as they are passed over. When none matches, the list is
    // complete for the message: "greater", "less" for a float.
    std::string fitting;
    for (const Entry& entry : kModes) {
      if (entry.type != parameter.type) continue;
      if (mode == entry.name) return entry.mode;
      fitting += (fitting.empty() ? "" : ", ") + Quoted(entry.name);
    }
    Fail(where, "the parameter " + Quoted(parameter.name) + " takes the mode " + fitting);
  }

  void ReadDefaultState(const Json& document) {
    if (const Json* name = Find(document, "defaultState")) {
      content_.defaultState = StateIndex(*name, "defaultState");
    } else {
      // The first state listed is the default unless one is named, and -1 is left for a controller
      // without states. A named default must exist, so with no states the key itself is a fault.
      content_.defaultState = content_.states.empty() ? -1 : 0;
    }
  }

  // Names are compared directly; ReadParameters has already refused duplicates, so at most one
  // matches. A miss throws instead of giving -1, so callers need no check.
  int ParameterIndex(const Json& value, const std::string& where) const {
    const std::string name = Name(value, where);
    for (size_t i = 0; i < content_.parameters.size(); ++i) {
      if (content_.parameters[i].name == name) return static_cast<int>(i);
    }
    Fail(where, "no parameter named " + Quoted(name));
  }

  // Used for transition targets and the default state, so it may be called only after
  // ReadStateNames has filled the list. A state may name itself as the target.
  int StateIndex(const Json& value, const std::string& where) const {
    const std::string name = Name(value, where);
    for (size_t i = 0; i < content_.states.size(); ++i) {
      if (content_.states[i].name == name) return static_cast<int>(i);
    }
    Fail(where, "no state named " + Quoted(name));
  }

  // Needs the clips to be read already. It cannot give -1: a state plays no clip by leaving the
  // key out, not by naming an unknown one.
  int ClipIndex(const Json& value, const std::string& where) const {
    const std::string name = Name(value, where);
    for (size_t i = 0; i < content_.clips.size(); ++i) {
      if (content_.clips[i].name == name) return static_cast<int>(i);
    }
    Fail(where, "no clip named " + Quoted(name));
  }

  // Held by reference, so the source must outlive the reader.
  ReferenceSource& references_;
  AnimatorController::Content content_;
};

// Reads an override document on top of a base controller that is already loaded. The base is held
// by shared pointer from the lookup on and passes its ownership to the finished controller.
class OverrideReader : private DocumentReader {
 public:
  OverrideReader(std::string source, ReferenceSource& references)
      : DocumentReader(std::move(source)), references_(references) {}

  std::shared_ptr<AnimatorOverrideController> Read(const Json& document) {
    Header(document, kAnimatorOverrideControllerFormat);
    Object(document, {"format", "version", "controller", "overrides"}, "");
    std::shared_ptr<AnimatorController> base = Base(Require(document, "controller", ""));
    AnimatorOverrideController::Overrides overrides;
    // The key is optional; without it the result plays the base's own clips throughout.
    if (const Json* list = Find(document, "overrides")) {
      if (!list->is_object()) Fail("overrides", "expected an object from clip name to clip");
      for (const auto& [name, clip] : list->items()) {
        const std::string where = Join("overrides", name);
        // The override controller looks a name up in its base first, so a replacement under an
        // unknown name would never play. Failing here brings a misspelt name to light.
        if (!base->FindClip(name)) Fail(where, "the base controller has no clip named " + Quoted(name));
        overrides.emplace(name, Clip(clip, where));
      }
    }
    return std::make_shared<AnimatorOverrideController>(std::move(base), std::move(overrides));
  }

 private:
  std::shared_ptr<AnimatorController> Base(const Json& reference) const {
    Object(reference, {"$bundle", "$asset"}, "controller");
    const std::string bundle = Name(Require(reference, "$bundle", "controller"), "controller.$bundle");
    const std::string asset = Name(Require(reference, "$asset", "controller"), "controller.$asset");
    // A null result and an asset of another class both end in the failure below. An override
    // controller is refused as a base as well, since it does not derive from AnimatorController,
    // so overrides cannot be stacked.
    auto* base =
        dynamic_cast<AnimatorController*>(references_.Asset(bundle, asset, AnimatorController::StaticType()));
    if (!base) {
      Fail("controller", "the asset " + Quoted(asset) + " of bundle " + Quoted(bundle) +
                             " is not a loaded animator controller");
    }
    // Shares the ownership the asset already has, which keeps the base alive as long as the
    // override controller. A new shared_ptr made from the raw pointer would count separately and
    // delete the object a second time.
    return std::static_pointer_cast<AnimatorController>(base->shared_from_this());
  }

  ReferenceSource& references_;
};

}  // namespace

std::shared_ptr<AnimatorController> ReadAnimatorController(const nlohmann::json& document,
                                                           const std::string& source,
                                                           ReferenceSource& references) {
  // The controller is made only once Read has returned, so a fault leaves no half-filled
  // controller behind.
  return std::make_shared<AnimatorController>(ControllerReader(source, references).Read(document));
}

std::shared_ptr<AnimatorOverrideController> ReadAnimatorOverrideController(const nlohmann::json& document,
                                                                           const std::string& source,
                                                                           ReferenceSource& references) {
  // Faults leave as exceptions, so a pointer that is returned is never null.
  return OverrideReader(source, references).Read(document);
}

}  // namespace engine
