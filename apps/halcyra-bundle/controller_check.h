#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/scene/field_codec.h"
#include "source_tree.h"

namespace bundle_tool {

// Reads the animator controllers of the sources as the host will read them, so that one the host would
// refuse stops the build. An override controller's base is read from its own source.
class ControllerCheck : private engine::ReferenceSource {
 public:
  explicit ControllerCheck(const SourceTree& tree) : tree_(tree) {}

  // Throws ContentError for a controller or override controller asset the host would refuse; other
  // assets pass.
  void Check(const SourceAsset& asset);

 private:
  engine::AnimatorController* Controller(const SourceAsset& asset);

  engine::Object* LocalObject(int64_t) override { return nullptr; }
  engine::Object* LocalComponent(int64_t) override { return nullptr; }
  engine::Object* Asset(const std::string& bundle, const std::string& asset,
                        const engine::TypeInfo& type) override;

  const SourceTree& tree_;
  std::map<const SourceAsset*, std::shared_ptr<engine::AnimatorController>> read_;
};

}  // namespace bundle_tool
