// Reads arbitrary bytes as the packed-file index "StreamAssetsFile.txt" of a small package folder. The
// index must load or fail with an error; a loaded one must write out and read back the same, list every
// path it serves, and never serve a file from outside the package.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/streaming_assets_package.h"
#include "support/scratch_folder.h"

namespace {

constexpr std::string_view kOutsideText = "outside the package";

// The package folder with two packed files, and a file beside the package that must never be served.
std::filesystem::path PackageFolder() {
  const auto root = fuzz_support::ScratchFolder() / "StreamingAssets";
  if (!std::filesystem::exists(root)) {
    // Each packed file carries ten leading bytes.
    fuzz_support::WriteFile(root / "HalcyraDeploy/agent/logo.png", "##########logo");
    fuzz_support::WriteFile(root / "AssetBundle/version.txt", "##########1.0.3");
    fuzz_support::WriteFile(root.parent_path() / "secret.txt", kOutsideText);
  }
  return root;
}

std::vector<std::pair<std::string, std::string>> Entries(const Halcyra::StreamingAssets::Data& data) {
  return {data.pathMap.begin(), data.pathMap.end()};
}

void CheckRoundTrip(const Halcyra::StreamingAssets::Data& index) {
  const Halcyra::StreamingAssets::Data again = Halcyra::StreamingAssets::Data::Parse(index.ToJson());
  if (again.usePathMap != index.usePathMap || again.byteOffset != index.byteOffset ||
      Entries(again) != Entries(index)) {
    std::abort();
  }
}

void CheckServing(const Halcyra::StreamingAssetsPackage& package, const std::string& logical) {
  // A listed path with "\" in it is not reachable: every asked path reads "\" as "/".
  if (logical.find('\\') == std::string::npos) {
    if (!package.Existed(logical)) std::abort();
    if (!package.FindFileStartWith(logical).starts_with(logical)) std::abort();
  }
  try {
    std::optional<std::vector<uint8_t>> bytes = package.ReadAllBytes(logical);
    if (bytes &&
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()).find(kOutsideText) !=
            std::string_view::npos) {
      std::abort();
    }
  } catch (const std::runtime_error&) {
  }
  package.GetPhysicPath(logical);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto root = PackageFolder();
  fuzz_support::WriteFile(root / Halcyra::StreamingAssets::kIndexFileName,
                          std::span<const uint8_t>(data, size));
  std::optional<Halcyra::StreamingAssetsPackage> package;
  try {
    package.emplace(Halcyra::StreamingAssetsPackage::Open(root.string()));
  } catch (const std::runtime_error&) {
    return 0;
  }
  CheckRoundTrip(package->Index());
  for (const auto& [logical, physical] : package->Index().pathMap) CheckServing(*package, logical);
  return 0;
}
