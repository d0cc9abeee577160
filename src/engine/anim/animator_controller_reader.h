#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/scene/field_codec.h"

namespace engine {

inline constexpr const char* kAnimatorControllerFormat = "halcyra-animator-controller";
inline constexpr const char* kAnimatorOverrideControllerFormat = "halcyra-animator-override-controller";
inline constexpr int kAnimatorControllerVersion = 1;

// Reads the controller documents of docs/content-format.md. A document that does not make a
// controller throws ContentError naming the source and the place ("hero.controller:
// states[1].transitions[0].to: no state named \"Rnu\""): a wrong format tag or version, an unknown
// key, a value of the wrong form, a reference to an unknown state, parameter, clip or behaviour class,
// a condition that does not fit its parameter's type, or two names with one hash. The saved fields of
// behaviours are read as in scene documents (faults logged and skipped); asset references, in those
// fields and to an override's base controller, resolve through `references`.
std::shared_ptr<AnimatorController> ReadAnimatorController(const nlohmann::json& document,
                                                           const std::string& source,
                                                           ReferenceSource& references);
std::shared_ptr<AnimatorOverrideController> ReadAnimatorOverrideController(const nlohmann::json& document,
                                                                           const std::string& source,
                                                                           ReferenceSource& references);

}  // namespace engine
