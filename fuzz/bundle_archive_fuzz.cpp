// Opens arbitrary bytes as a bundle file and loads everything it lists: each asset through its decoder
// and each scene through the content checks. Opening must succeed or fail cleanly, and each load give an
// asset or a logged error, never crash, hang or allocate beyond what the bytes can describe.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/content_document.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_json.h"
#include "support/scratch_folder.h"

namespace {

void CheckScene(const std::string& text) {
  try {
    engine::CheckObjectTree(engine::ParseContentJson(text, "scene"), engine::ContentKind::kScene, "scene");
  } catch (const engine::ContentError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz_support::ScratchFolder() / "bundle";
  fuzz_support::WriteFile(file, std::span<const uint8_t>(data, size));
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(file);
  if (!bundle) return 0;
  for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
  for (const std::string& scene : bundle->GetAllScenePaths()) {
    if (std::optional<std::string> text = bundle->ReadScene(scene)) CheckScene(*text);
  }
  bundle->Unload(true);
  return 0;
}
