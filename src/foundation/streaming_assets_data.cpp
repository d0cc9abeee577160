/*
 * Converts the packed-file index between its JSON text and StreamingAssets::Data. Parse checks
 * each member's type before reading it and joins the two parallel path arrays into one ordered
 * map. ToJson splits the map into the arrays again, so the order of the entries survives the round
 * trip.
 */
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/streaming_assets.h"

namespace Halcyra {

namespace {

// An absent member gives an empty list, but one present as null fails, since null is not an array.
std::vector<std::string> ReadTexts(const nlohmann::json& index, const char* member) {
  std::vector<std::string> texts;
  auto found = index.find(member);
  if (found == index.end()) return texts;
  if (!found->is_array())
    throw std::runtime_error(std::string("StreamAssetsFile.txt: ") + member + " is not an array");
  for (const nlohmann::json& text : *found) {
    if (!text.is_string())
      throw std::runtime_error(std::string("StreamAssetsFile.txt: ") + member + " holds a non-text");
    texts.push_back(text.get<std::string>());
  }
  return texts;
}

}  // namespace

StreamingAssets::Data StreamingAssets::Data::Parse(std::string_view json_text) {
  Data data;
  if (json_text.empty()) return data;
  nlohmann::json index;
  try {
    index = nlohmann::json::parse(json_text);
  } catch (const nlohmann::json::exception& error) {  // a syntax error or a number too large
    throw std::runtime_error(std::string("StreamAssetsFile.txt is not valid JSON: ") + error.what());
  }
  if (!index.is_object()) throw std::runtime_error("StreamAssetsFile.txt is not a JSON object");
  if (auto found = index.find("usePathMap"); found != index.end()) {
    if (!found->is_boolean()) throw std::runtime_error("StreamAssetsFile.txt: usePathMap is not a boolean");
    data.usePathMap = found->get<bool>();
  }
  if (auto found = index.find("byteOffset"); found != index.end()) {
    // Checked as 64-bit before narrowing: 2147483648 is refused here rather than wrapping in the
    // int32_t read below. 16.0 is refused too, since it parses as a floating-point number.
    if (!found->is_number_integer() || found->get<int64_t>() < 0 || found->get<int64_t>() > INT32_MAX) {
      throw std::runtime_error("StreamAssetsFile.txt: byteOffset is not a 32-bit count");
    }
    data.byteOffset = found->get<int32_t>();
  }
  std::vector<std::string> keys = ReadTexts(index, "_pathMapKeys");
  std::vector<std::string> values = ReadTexts(index, "_pathMapValues");
  // Three keys and two values give two entries; the third key is dropped without an error.
  for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
    if (!data.pathMap.TryEmplace(keys[i], std::move(values[i])).second) {
      throw std::runtime_error("StreamAssetsFile.txt: logical path listed twice: " + keys[i]);
    }
  }
  return data;
}

std::string StreamingAssets::Data::ToJson() const {
  nlohmann::json keys = nlohmann::json::array();
  nlohmann::json values = nlohmann::json::array();
  for (const auto& entry : pathMap) {
    keys.push_back(entry.first);
    values.push_back(entry.second);
  }
  nlohmann::json index = {{"usePathMap", usePathMap},
                          {"byteOffset", byteOffset},
                          {"_pathMapKeys", keys},
                          {"_pathMapValues", values}};
  // dump throws on text that is not valid UTF-8; the packer's ASCII check keeps its names clear of
  // that.
  return index.dump(1, '\t');
}

}  // namespace Halcyra
