// Decodes arbitrary bytes as an asset payload: the first byte picks the asset type, the rest is the
// payload. Asset references may name the assets of a small open bundle ("fuzz/base"). Each decode must
// give an asset or an error text, never crash, hang or allocate beyond what the bytes can describe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_decoders.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/resources.h"
#include "engine/assets/texture2d.h"
#include "support/scratch_folder.h"

namespace {

constexpr std::string_view kTags[] = {"TextAsset",
                                      "Texture2D",
                                      "AudioClip",
                                      "AssetBundleManifest",
                                      "Shader",
                                      "Material",
                                      "Sprite",
                                      "ScriptableObject",
                                      "GameObject",
                                      "AnimatorController",
                                      "AnimatorOverrideController",
                                      "Cubemap"};

std::string Png() {
  engine::Texture2D texture(4, 4);
  texture.SetPixel(1, 2, engine::Color::red);
  return texture.EncodeToPNG();
}

// The bundle the payloads' references may name.
void OpenBaseBundle() {
  static std::shared_ptr<engine::AssetBundle> base;
  if (base) return;
  engine::BundleWriter writer("fuzz/base");
  writer.AddAsset("textures/logo.png", "Texture2D", Png());
  writer.AddAsset("gray.shader", "Shader", R"({"name": "UI/Grayscale"})");
  writer.AddAsset("notes.txt", "TextAsset", "not an image");
  const auto file = fuzz_support::ScratchFolder() / "base-bundle";
  fuzz_support::WriteFile(file, writer.Build());
  base = engine::AssetBundle::LoadFromFile(file);
  if (!base) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  OpenBaseBundle();
  const std::string_view tag = kTags[data[0] % std::size(kTags)];
  auto owner = std::make_shared<const std::string>(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string error;
  std::shared_ptr<engine::Object> asset = engine::DecodeAsset(tag, {owner, *owner}, "fuzz", &error);
  if (!asset) {
    if (error.empty()) std::abort();  // a failed decode always says why
    return 0;
  }
  // Unloaded the way a bundle unloads its assets (a template leaves the template store too).
  engine::Resources::Keep(asset);
  engine::Resources::Unload(asset.get());
  return 0;
}
