#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller_reader.h"
#include "engine/scene/field_codec.h"

namespace anim_testing {

// Resolves no reference: documents without asset references need none.
class NoReferences : public engine::ReferenceSource {
 public:
  engine::Object* LocalObject(int64_t) override { return nullptr; }
  engine::Object* LocalComponent(int64_t) override { return nullptr; }
  engine::Object* Asset(const std::string&, const std::string&, const engine::TypeInfo&) override {
    return nullptr;
  }
};

// A controller from the body of its document (what follows the format tag and version).
inline std::shared_ptr<engine::AnimatorController> MakeController(const std::string& body) {
  NoReferences none;
  std::string document = R"({"format": "halcyra-animator-controller", "version": 1)";
  if (!body.empty()) document += ", " + body;
  return engine::ReadAnimatorController(nlohmann::json::parse(document + "}"), "test.controller", none);
}

}  // namespace anim_testing
