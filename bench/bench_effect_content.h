#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/host_config.h"

namespace bench_content {

// Builds content holding one effect template, "effect/1001.prefab" (an effect control with a particle
// system on its root and one on its child), with the content tool into a fresh `dir`, and points the
// host's streaming-assets and persistent-data folders there.
inline void BuildEffectContent(const std::filesystem::path& dir, const std::string& bundleTool) {
  std::filesystem::remove_all(dir);
  const std::filesystem::path source = dir / "src";
  std::filesystem::create_directories(source / "bundles/Effect/1001.prefab");
  std::filesystem::create_directories(source / "scenes");
  std::ofstream(source / "bundles/Effect/1001.prefab/1001.prefab")
      << R"({"format": "halcyra-template", "version": 1, "object": {"name": "Fx1001",
            "components": [{"type": "Halcyra.EffectControl"}, {"type": "engine.ParticleSystem"}],
            "children": [{"name": "Glow", "components": [{"type": "engine.ParticleSystem"}]}]}})";
  std::ofstream(source / "scenes/Boot.scene") << R"({"format": "halcyra-scene", "version": 1, "objects": []})";
  const std::filesystem::path out = dir / "out";
  const std::string command = bundleTool + " build '" + source.string() + "' '" + out.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) std::abort();
  base::HostConfig::Current().Set("application.streamingAssetsPath", (out / "StreamingAssets").string());
  base::HostConfig::Current().Set("application.persistentDataPath", (dir / "data").string());
}

}  // namespace bench_content
