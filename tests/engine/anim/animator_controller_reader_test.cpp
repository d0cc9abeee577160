// The controller documents: what they make, the name hashes, and the faults that refuse them with the
// place and the reason.
#include "engine/anim/animator_controller_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/anim_testing.h"
#include "engine/core/engine_fixture.h"
#include "engine/scene/content_error.h"

namespace {

using anim_testing::MakeController;

// A behaviour with a single field, enough to show that the reader makes the class a document names
// and fills in its fields.
class Marker : public engine::StateMachineBehaviour {
  ENGINE_OBJECT(Marker, engine::StateMachineBehaviour)

 public:
  int weight = 0;
};

// The string is the key used in the "fields" of a document, so it has to match the JSON in the
// tests below.
void DescribeMarker(engine::TypeBuilder<Marker>& type) { type.Field("weight", &Marker::weight); }

}  // namespace

// Documents refer to the class by this string, as the "type" of the behaviour under "Idle" does.
ENGINE_DEFINE_TYPE(Marker, "anim_test.Marker", &DescribeMarker)

namespace {

using ReaderTest = engine_testing::EngineTest;

TEST_F(ReaderTest, NameHashesAreFixedFnv1a) {
  // The hash of no characters is the FNV offset basis. Hashes are 32 bits kept in an int, so a
  // value above 2147483647 such as this one turns negative: 2166136261 becomes -2128831035.
  EXPECT_EQ(engine::AnimatorNameHash(""), static_cast<int>(2166136261u));
  EXPECT_EQ(engine::AnimatorNameHash("a"), static_cast<int>(0xe40c292cu));
  EXPECT_EQ(engine::AnimatorNameHash("state"), static_cast<int>(0x783132f6u));
}

TEST_F(ReaderTest, ReadsParametersClipsStatesTransitionsAndBehaviours) {
  // The default state is the second one listed and "Idle" is named before "Die" exists, so the
  // test covers references to states that come later in the document.
  auto controller = MakeController(R"(
    "parameters": [{"name": "speed", "type": "float", "default": 1.5}, {"name": "state", "type": "int", "default": -2},
                   {"name": "alive", "type": "bool", "default": true}, {"name": "hit", "type": "trigger"}],
    "clips": [{"name": "idle", "length": 2, "loop": true}, {"name": "die"}],
    "states": [{"name": "Idle", "clip": "idle", "speed": 0.5,
                "behaviours": [{"type": "anim_test.Marker", "fields": {"weight": 3}}],
                "transitions": [{"to": "Die", "exitTime": 0.75, "conditions": [
                  {"parameter": "alive", "mode": "equals", "value": false},
                  {"parameter": "speed", "mode": "less", "value": 0.25}]}]},
               {"name": "Die", "clip": "die"}],
    "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "hit", "mode": "trigger"}]}],
    "defaultState": "Die")");
  ASSERT_EQ(controller->parameters().size(), 4u);
  EXPECT_EQ(controller->parameters()[0].nameHash, engine::AnimatorNameHash("speed"));
  EXPECT_FLOAT_EQ(controller->parameters()[0].defaultFloat, 1.5f);
  EXPECT_EQ(controller->parameters()[1].defaultInt, -2);
  EXPECT_TRUE(controller->parameters()[2].defaultBool);
  EXPECT_EQ(controller->parameters()[3].type, engine::AnimatorControllerParameterType::Trigger);
  // States are referred to by their index in the list, and "Die" is the second, so 1.
  EXPECT_EQ(controller->defaultState(), 1);
  const engine::AnimatorState& idle = controller->states()[0];
  // The full path puts "Base Layer." in front of the state name before hashing, so this differs
  // from the hash of "Idle" alone.
  EXPECT_EQ(idle.fullPathHash, engine::AnimatorNameHash("Base Layer.Idle"));
  // A state does not hold the clip itself; the controller looks up the clip to play from what the
  // state stores.
  EXPECT_EQ(controller->PlayedClip(idle.clip)->name, "idle");
  EXPECT_FLOAT_EQ(idle.speed, 0.5f);
  ASSERT_EQ(idle.behaviours.size(), 1u);
  // The cast is unchecked and relies on the document naming anim_test.Marker as the type of this
  // behaviour.
  EXPECT_EQ(static_cast<Marker&>(*idle.behaviours[0]).weight, 3);
  ASSERT_EQ(idle.transitions.size(), 1u);
  // Giving "exitTime" in the document is what sets this flag; there is no separate key for it.
  EXPECT_TRUE(idle.transitions[0].hasExitTime);
  // The mode depends on the type of the parameter as well: "less" on the float "speed" becomes
  // FloatLess.
  EXPECT_EQ(idle.transitions[0].conditions[1].mode, engine::AnimatorConditionMode::FloatLess);
  // "die" gives no length, and a missing length reads as 0.
  EXPECT_FLOAT_EQ(controller->FindClip("die")->length, 0);
  EXPECT_EQ(controller->anyStateTransitions()[0].destination, 0);

  // Without states there is nothing to start in, which is reported as -1 and not as an error.
  EXPECT_EQ(MakeController("")->defaultState(), -1);
  EXPECT_EQ(MakeController(R"("states": [{"name": "A"}, {"name": "B"}])")->defaultState(), 0) << "the first";
}

TEST_F(ReaderTest, RefusesWhatDoesNotMakeAControllerNamingThePlace) {
  // The error is a fragment that the full message must contain, so a case may leave out the start
  // of the path, as the ones beginning with "conditions[0]" do.
  struct Case {
    const char* document;
    const char* error;
  };
  // Each document is meant to fail for the one reason given, so the rest of it has to stay valid.
  // The number cases sit beyond their types: 3000000000 is more than the largest 32-bit int,
  // 2147483647, and 1e300 fits a double but not a float.
  const Case cases[] = {
      {R"({"format": "halcyra-scene", "version": 1})",
       "test.controller: format: expected \"halcyra-animator-controller\""},
      {R"({"format": "halcyra-animator-controller", "version": 2})", "version: expected 1"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "layers": []})", "layers: unknown key"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A", "to": "B"}]})",
       "states[0].to: unknown key"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A", "transitions": [{"to": "Rnu"}]}]})",
       "states[0].transitions[0].to: no state named \"Rnu\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A"}], "defaultState": "B"})",
       "defaultState: no state named \"B\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A", "clip": "walk"}]})",
       "states[0].clip: no clip named \"walk\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A"}],
           "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "go", "mode": "trigger"}]}]})",
       "anyStateTransitions[0].conditions[0].parameter: no parameter named \"go\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]})",
       "states[0].behaviours[0].type: no state behaviour class named \"Nope\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "A", "behaviours": [{"type": "engine.Animator"}]}]})",
       "no state behaviour class named \"engine.Animator\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "x", "type": "int"}, {"name": "x", "type": "bool"}]})",
       "parameters[1]: a second parameter named \"x\""},
      // Two names of one FNV-1a hash.
      {R"({"format": "halcyra-animator-controller", "version": 1, "states": [{"name": "costarring"}, {"name": "liquid"}]})",
       "states[1]: the states \"costarring\" and \"liquid\" have the same hash"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "clips": [{"name": "a"}, {"name": "a"}]})",
       "clips[1]: a second clip named \"a\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "s", "type": "float"}],
           "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "s", "mode": "equals", "value": 1}]}]}]})",
       "conditions[0].mode: the parameter \"s\" takes the mode \"greater\", \"less\""},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "t", "type": "trigger"}],
           "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "t", "mode": "trigger", "value": true}]}]}]})",
       "conditions[0].value: a trigger condition takes no value"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "i", "type": "int"}],
           "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "i", "mode": "less", "value": 0.5}]}]}]})",
       "conditions[0].value: expected an integer"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "i", "type": "int", "default": 3000000000}]})",
       "parameters[0].default: the integer is out of range"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "f", "type": "float", "default": 1e300}]})",
       "parameters[0].default: the number is out of range"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "", "type": "int"}]})",
       "parameters[0].name: expected a name"},
      {R"({"format": "halcyra-animator-controller", "version": 1, "parameters": [{"name": "p", "type": "string"}]})",
       "parameters[0].type: expected \"float\", \"int\", \"bool\" or \"trigger\""},
      {R"([1, 2])", "expected a JSON object"},
  };
  // None of these documents refers to an asset, so a source that answers null to everything is
  // enough.
  anim_testing::NoReferences none;
  for (const Case& c : cases) {
    try {
      // Each document must be well-formed JSON: a parse error of the JSON library is not a
      // ContentError, so it would escape the catch below and end the whole test.
      engine::ReadAnimatorController(nlohmann::json::parse(c.document), "test.controller", none);
      // Notes the document that was wrongly accepted and goes on with the next, so one run shows
      // every such case.
      ADD_FAILURE() << "accepted: " << c.document;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
}

// Serves one base controller under "roles/hero" "hero.controller".
class OneController : public anim_testing::NoReferences {
 public:
  // Shares ownership of the base controller, which keeps it alive for as long as this source
  // exists.
  explicit OneController(std::shared_ptr<engine::AnimatorController> controller)
      : controller_(std::move(controller)) {}
  engine::Object* Asset(const std::string& bundle, const std::string& asset,
                        const engine::TypeInfo& type) override {
    // Noted before the answer is chosen, so a request that is refused is recorded too. Each
    // request overwrites the last.
    asked = bundle + ":" + asset + ":" + type.name();
    // Both the bundle and the asset must match, or the answer is null. The pointer handed out is a
    // bare one; ownership stays with the member.
    return bundle == "roles/hero" && asset == "hero.controller" ? controller_.get() : nullptr;
  }
  std::string asked;

 private:
  std::shared_ptr<engine::AnimatorController> controller_;
};

TEST_F(ReaderTest, AnOverrideNamesItsBaseAndReplacesClipsTheBaseHas) {
  // The base "idle" loops and lasts 2 seconds, so a replacement that wrongly took over its values
  // would be noticed.
  OneController references(
      MakeController(R"("clips": [{"name": "idle", "length": 2, "loop": true}, {"name": "run"}])"));
  // Adds the format and version in front, so a test writes only the remaining keys, without the
  // closing brace.
  auto read = [&](const std::string& rest) {
    return engine::ReadAnimatorOverrideController(
        nlohmann::json::parse(R"({"format": "halcyra-animator-override-controller", "version": 1, )" + rest +
                              "}"),
        "sword.overridecontroller", references);
  };
  auto sword = read(R"("controller": {"$bundle": "roles/hero", "$asset": "hero.controller"},
                       "overrides": {"idle": {"name": "idle_sword", "length": 3}})");
  // The reader passes on the bundle and asset as written and asks for the type AnimatorController.
  EXPECT_EQ(references.asked, "roles/hero:hero.controller:AnimatorController");
  EXPECT_EQ((*sword)["idle"]->name, "idle_sword");
  // The replacement stands on its own: it says nothing about looping, so it does not loop,
  // although the clip it replaces does.
  EXPECT_FALSE((*sword)["idle"]->loop);
  // A clip without an override is still found under its name, as the base has it.
  EXPECT_EQ((*sword)["run"]->name, "run");

  // Each pair is the rest of a document and a part of the message expected. In the second, the
  // source answers null for "other", which the reader reports as an asset that is not loaded. The
  // third shows that an override cannot add a clip the base lacks.
  const std::pair<std::string, std::string> faults[] = {
      {R"("overrides": {})", "controller: missing"},
      {R"("controller": {"$bundle": "roles/hero", "$asset": "other"})",
       "controller: the asset \"other\" of bundle \"roles/hero\" is not a loaded animator controller"},
      {R"("controller": {"$bundle": "roles/hero", "$asset": "hero.controller"}, "overrides": {"walk": {"name": "w"}})",
       "overrides.walk: the base controller has no clip named \"walk\""},
      {R"("controller": {"$bundle": "roles/hero", "$asset": "hero.controller"}, "overrides": {"idle": {"length": 1}})",
       "overrides.idle.name: missing"},
  };
  for (const auto& [rest, error] : faults) {
    try {
      read(rest);
      ADD_FAILURE() << "accepted: " << rest;
    } catch (const engine::ContentError& failure) {
      // Compares only a part, since the full message may also carry the document name; on a
      // mismatch the whole message is printed.
      EXPECT_NE(std::string(failure.what()).find(error), std::string::npos) << failure.what();
    }
  }
}

}  // namespace
