/*
 * Loads the expansion-file settings from a streaming asset and caches them for the process. The
 * first accessor call reaches Load, which checks for the file, replaces non-ASCII bytes and passes
 * the text to Parse. Load turns failures into defaults, whereas Parse throws to its caller.
 */
#include "client/obb_configs.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/console.h"
#include "foundation/streaming_assets.h"

namespace Vesk {
namespace {

template <class T>
void ReadKey(const nlohmann::json& document, const char* key, T& field) {
  auto found = document.find(key);
  // A null value is treated like an absent key, so the default stays; without the test, get would
  // throw for it.
  if (found != document.end() && !found->is_null()) field = found->get<T>();
}

// Bytes beyond ASCII read as '?', as an ASCII decoder reads them.
std::string AsAscii(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) > 0x7f) c = '?';
  }
  return text;
}

std::optional<ObbConfigs::Record> Load() {
  try {
    if (!Halcyra::StreamingAssets::Existed(ObbConfigs::kFileName)) return std::nullopt;
    return ObbConfigs::Parse(AsAscii(Halcyra::StreamingAssets::ReadAllText(ObbConfigs::kFileName)));
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("ObbConfigs: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace

ObbConfigs::Record ObbConfigs::Parse(const std::string& json) {
  Record record;
  try {
    const auto document = nlohmann::json::parse(json);
    // The text "null" is valid JSON and gives a record of defaults, unlike other non-object
    // values, which throw.
    if (document.is_null()) return record;
    if (!document.is_object()) throw std::runtime_error("ObbConfig.txt is not a JSON object");
    ReadKey(document, "versionCode", record.versionCode);
    ReadKey(document, "mainMd5", record.mainMd5);
    ReadKey(document, "mainObbSize", record.mainObbSize);
    ReadKey(document, "mainInstallSize", record.mainInstallSize);
    ReadKey(document, "patchMd5", record.patchMd5);
    ReadKey(document, "patchObbSize", record.patchObbSize);
    ReadKey(document, "patchInstallSize", record.patchInstallSize);
  } catch (const nlohmann::json::exception& error) {
    // Parse errors and wrong value types both arrive here and leave as std::runtime_error, the
    // type callers are promised.
    throw std::runtime_error(std::string("ObbConfig.txt: ") + error.what());
  }
  return record;
}

const ObbConfigs::Record& ObbConfigs::Settings() {
  // Initialised once, even with several threads. Because Load catches std::exception, a bad file
  // still completes the initialisation and is not read again.
  static const Record settings = Load().value_or(Record());
  return settings;
}

}  // namespace Vesk
