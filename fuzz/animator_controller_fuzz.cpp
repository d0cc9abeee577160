// Feeds arbitrary bytes to the animator controller readers, as a controller and as an override of a
// fixed base, then plays what they accept for a few frames with its parameters changing: every fault
// must be a ContentError, and whatever is accepted must play without crashing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_reader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_json.h"

namespace {

// Any asset reference names the one base controller.
class BaseOnly : public engine::ReferenceSource {
 public:
  // Local ids resolve to null, so a document can reach no object through them.
  engine::Object* LocalObject(int64_t) override { return nullptr; }
  engine::Object* LocalComponent(int64_t) override { return nullptr; }
  // The answer depends on the requested type alone: both strings are ignored, and a type that
  // AnimatorController is not gets null.
  engine::Object* Asset(const std::string&, const std::string&, const engine::TypeInfo& type) override {
    return engine::AnimatorController::StaticType().IsA(type) ? Base().get() : nullptr;
  }

 private:
  // Built on first use and then shared by later runs. The JSON must stay free of asset references:
  // resolving one would call Base() again while its static is still being initialized, which is
  // undefined behaviour.
  static const std::shared_ptr<engine::AnimatorController>& Base() {
    static const auto base = [] {
      BaseOnly none;
      return engine::ReadAnimatorController(
          nlohmann::json::parse(R"({"format": "halcyra-animator-controller", "version": 1,
            "parameters": [{"name": "go", "type": "trigger"}], "clips": [{"name": "idle", "length": 1, "loop": true}],
            "states": [{"name": "Idle", "clip": "idle", "transitions": [{"to": "Idle", "conditions": [
              {"parameter": "go", "mode": "trigger"}]}]}]})"),
          "base.controller", none);
    }();
    return base;
  }
};

// Parameters and states come from stateMachine(), so a plain controller and an override are driven
// by the same loop.
void Play(const std::shared_ptr<engine::RuntimeAnimatorController>& controller) {
  auto* animator = engine::GameObject::Create("fuzz")->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  const engine::AnimatorController& graph = *controller->stateMachine();
  for (int frame = 0; frame < 8; ++frame) {
    for (const engine::AnimatorControllerParameter& parameter : graph.parameters()) {
      switch (parameter.type) {
        case engine::AnimatorControllerParameterType::Float:
          // Runs from -3.5 to 3.5, changing sign between frames 3 and 4 without ever being zero;
          // the integer below runs from -4 to 3 and is zero at frame 4.
          animator->SetFloat(parameter.nameHash, static_cast<float>(frame) - 3.5f);
          break;
        case engine::AnimatorControllerParameterType::Int:
          animator->SetInteger(parameter.nameHash, frame - 4);
          break;
        case engine::AnimatorControllerParameterType::Bool:
          animator->SetBool(parameter.nameHash, frame % 2 == 0);
          break;
        case engine::AnimatorControllerParameterType::Trigger:
          // Set on frames 0, 3 and 6, leaving frames between them with no new trigger.
          if (frame % 3 == 0) animator->SetTrigger(parameter.nameHash);
          break;
      }
    }
    // A forced jump partway through play; the check is needed because back() on an empty list is
    // undefined.
    if (frame == 5 && !graph.states().empty()) animator->Play(graph.states().back().name);
    // Steps grow from 0 to 1.75, covering a step of no time as well as long ones.
    engine::Engine::Instance().Step(0.25 * frame);
  }
  engine::Object::DestroyImmediate(animator->gameObject());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Reseeded on each run so that an input does not depend on the random numbers drawn by earlier
  // ones.
  engine::Random::InitState(0);
  nlohmann::json document;
  try {
    document = engine::ParseContentJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const engine::ContentError&) {
    return 0;
  }
  BaseOnly references;
  try {
    Play(engine::ReadAnimatorController(document, "fuzz.controller", references));
  } catch (const engine::ContentError&) {
  }
  // A separate try, so a document refused as a controller is still read as an override. Only
  // ContentError is caught; another exception type escapes and ends the fuzzer.
  try {
    Play(engine::ReadAnimatorOverrideController(document, "fuzz.overridecontroller", references));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
