// Reads arbitrary bytes as a scene or template document (a template when its format says so) into
// objects, with every registered component class available. A bad document must give a ContentError
// and build nothing; a good one must build objects that write out and read back to the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/scene/content_document.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_json.h"
#include "engine/scene/object_tree_reader.h"
#include "engine/scene/object_tree_writer.h"

namespace {

bool IsTemplate(const nlohmann::json& document) {
  if (!document.is_object()) return false;
  auto format = document.find("format");
  return format != document.end() && *format == engine::kTemplateFormat;
}

std::vector<engine::GameObject*> Read(const nlohmann::json& document, const std::string& source) {
  engine::ObjectTreeReader reader(source, nullptr);
  if (IsTemplate(document)) return {reader.ReadTemplate(document)};
  return reader.ReadScene(document);
}

void DestroyAll(const std::vector<engine::GameObject*>& roots) {
  for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<engine::GameObject*> roots;
  try {
    roots =
        Read(engine::ParseContentJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz"),
             "fuzz");
  } catch (const engine::ContentError&) {
    return 0;
  }
  // What was built writes out as a scene that reads back into the same objects.
  const nlohmann::json written = engine::ObjectTreeWriter().WriteScene(roots);
  std::vector<engine::GameObject*> copies = Read(written, "copy");
  const bool same = engine::ObjectTreeWriter().WriteScene(copies).dump() == written.dump();
  DestroyAll(copies);
  DestroyAll(roots);
  if (!same) std::abort();
  return 0;
}
