/*
 * Chooses the packing kind of a source file by looking up its lowered extension in a fixed table.
 * A file whose extension has no row is an error, not a skipped file.
 */
#include "asset_type_table.h"

#include <array>

#include "engine/assets/bundle_description.h"
#include "tool_error.h"

namespace bundle_tool {
namespace {

// The row count is spelled out in kTable's type, so it must change with the rows: a spare slot
// would hold a null extension, which the string comparison in AssetKindOf cannot take.
struct Entry {
  // Lower case with the leading dot, as the lookup compares it.
  const char* extension;
  AssetKind kind;
};

// Kept in step with the table in docs/content-format.md.
const std::array<Entry, 22> kTable = {{
    {".scene", {"Scene", true, true}},
    {".prefab", {"GameObject", true, false}},
    {".asset", {"ScriptableObject", true, false}},
    {".mat", {"Material", true, false}},
    {".sprite", {"Sprite", true, false}},
    {".shader", {"Shader", true, false}},
    {".cubemap", {"Cubemap", true, false}},
    {".controller", {"AnimatorController", true, false}},
    {".overridecontroller", {"AnimatorOverrideController", true, false}},
    {".atlas", {"UIAtlas", true, false}},
    {".font", {"UIFont", true, false}},
    {".mesh", {"Mesh", true, false}},
    {".png", {"Texture2D", false, false}},
    {".jpg", {"Texture2D", false, false}},
    {".jpeg", {"Texture2D", false, false}},
    {".wav", {"AudioClip", false, false}},
    {".txt", {"TextAsset", false, false}},
    {".bytes", {"TextAsset", false, false}},
    {".json", {"TextAsset", false, false}},
    {".lua", {"TextAsset", false, false}},
    {".xml", {"TextAsset", false, false}},
    {".csv", {"TextAsset", false, false}},
}};

}  // namespace

AssetKind AssetKindOf(const std::filesystem::path& file) {
  // Only the last extension counts: "hero.hd.PNG" gives ".png", while a file named just ".png" has
  // no extension and is refused.
  std::string extension = engine::ToLowerAscii(file.extension().string());
  for (const Entry& entry : kTable) {
    if (extension == entry.extension) return entry.kind;
  }
  throw ToolError(file.string() + ": unknown asset type (no asset type for the extension \"" +
                  file.extension().string() + "\")");
}

}  // namespace bundle_tool
