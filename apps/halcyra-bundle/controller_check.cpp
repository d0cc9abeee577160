/*
 * Parses controller assets with the engine's readers so that their errors surface during the
 * build. The readers get this object to resolve references through Asset, and Controller caches
 * each parsed controller by its SourceAsset address, so overrides sharing a base read it once.
 */
#include "controller_check.h"

#include "asset_references.h"
#include "engine/anim/animator_controller_reader.h"

namespace bundle_tool {

namespace {

bool IsController(const SourceAsset& asset) { return asset.kind.type == "AnimatorController"; }

}  // namespace

void ControllerCheck::Check(const SourceAsset& asset) {
  if (IsController(asset)) {
    Controller(asset);
  } else if (asset.kind.type == "AnimatorOverrideController") {
    engine::ReadAnimatorOverrideController(*asset.document, asset.file.string(), *this);
  }
}

engine::AnimatorController* ControllerCheck::Controller(const SourceAsset& asset) {
  // Map references survive later insertions, so this one stays valid if the reader calls back and
  // adds entries.
  std::shared_ptr<engine::AnimatorController>& read = read_[&asset];
  if (!read) read = engine::ReadAnimatorController(*asset.document, asset.file.string(), *this);
  return read.get();
}

// Only base controllers resolve; the assets that behaviours' fields name are checked as references only.
engine::Object* ControllerCheck::Asset(const std::string& bundle, const std::string& asset,
                                       const engine::TypeInfo& type) {
  const SourceAsset* found = FindReferencedAsset(tree_, {bundle, asset});
  if (!found || !IsController(*found) || !engine::AnimatorController::StaticType().IsA(type)) return nullptr;
  return Controller(*found);
}

}  // namespace bundle_tool
