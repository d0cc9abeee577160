/*
 * Turns JSON payloads into atlas and font assets and registers both decoders with the engine.
 * Either decoder parses through ParseObject and takes the name from OptionalName; the atlas
 * decoder also reads its sprites one by one and resolves its texture. Faulty input ends in an
 * exception, and since the asset is constructed only after its parts were read, no half-filled
 * atlas gets out.
 */
#include "widgets/ui_asset_decoders.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_decoders.h"

namespace widgets {

namespace {

using Json = nlohmann::json;

Json ParseObject(std::string_view bytes) {
  // The two extra arguments ask for no callback and no exceptions, so a syntax error arrives as a
  // discarded value and is thrown with this decoder's own message.
  Json document = Json::parse(bytes, nullptr, false);
  if (document.is_discarded() || !document.is_object())
    throw std::runtime_error("the payload is not a JSON object");
  return document;
}

std::string OptionalName(const Json& document) {
  auto name = document.find("name");
  if (name == document.end()) return {};
  if (!name->is_string()) throw std::runtime_error("\"name\" must be a text");
  return name->get<std::string>();
}

// A list of whole, non-negative pixel counts; absent gives zeros.
std::array<int32_t, 4> Pixels(const Json& sprite, const char* key, const std::string& where) {
  std::array<int32_t, 4> pixels{};
  auto found = sprite.find(key);
  if (found == sprite.end()) return pixels;
  const std::string what = where + " \"" + key + "\"";
  if (!found->is_array() || found->size() != 4)
    throw std::runtime_error(what + " must be a list of 4 numbers");
  for (size_t i = 0; i < 4; ++i) {
    const Json& value = (*found)[i];
    // Written as 12.0 a count is a float and is refused. An unsigned number above the int64_t
    // range turns negative in the conversion, so the first comparison catches it; the second keeps
    // the narrowing below from losing bits.
    if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
        value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
      throw std::runtime_error(what + " must hold whole, non-negative pixel counts");
    }
    pixels[i] = static_cast<int32_t>(value.get<int64_t>());
  }
  return pixels;
}

UISpriteData ReadSprite(const Json& sprite, size_t index) {
  const std::string where = "sprite " + std::to_string(index);
  if (!sprite.is_object()) throw std::runtime_error(where + " must be an object");
  auto name = sprite.find("name");
  if (name == sprite.end() || !name->is_string()) throw std::runtime_error(where + " needs its \"name\"");
  // Pixels gives zeros for a missing list, which suits border and padding; a missing rectangle
  // would pass as an empty sprite, hence the check up front.
  if (!sprite.contains("rect")) throw std::runtime_error(where + " needs its \"rect\"");
  const auto rect = Pixels(sprite, "rect", where);
  const auto border = Pixels(sprite, "border", where);
  const auto padding = Pixels(sprite, "padding", where);
  return {name->get<std::string>(),
          rect[0],
          rect[1],
          rect[2],
          rect[3],
          border[0],
          border[1],
          border[2],
          border[3],
          padding[0],
          padding[1],
          padding[2],
          padding[3]};
}

std::shared_ptr<engine::Texture2D> AtlasTexture(const Json& document) {
  auto reference = document.find("texture");
  // An absent or null texture is allowed and gives an atlas without one; a reference that is
  // present but does not resolve to a Texture2D is an error.
  if (reference == document.end() || reference->is_null()) return nullptr;
  auto texture = std::dynamic_pointer_cast<engine::Texture2D>(
      engine::AssetBundle::ResolveReference(*reference, engine::Texture2D::StaticType()));
  if (!texture) throw std::runtime_error("the atlas texture is not available");
  return texture;
}

// The initialiser runs the registrations during static initialisation; the bool exists just to
// give them a place to run.
const bool kRegistered = [] {
  engine::RegisterAssetDecoder(
      "UIAtlas", UIAtlas::StaticType(),
      [](const engine::BundlePayload& payload, const std::string&) -> std::shared_ptr<engine::Object> {
        return DecodeAtlas(payload.bytes);
      });
  engine::RegisterAssetDecoder(
      "UIFont", UIFont::StaticType(),
      [](const engine::BundlePayload& payload, const std::string&) -> std::shared_ptr<engine::Object> {
        return DecodeFont(payload.bytes);
      });
  return true;
}();

}  // namespace

std::shared_ptr<UIAtlas> DecodeAtlas(std::string_view json) {
  const Json document = ParseObject(json);
  std::vector<UISpriteData> sprites;
  if (auto list = document.find("sprites"); list != document.end()) {
    if (!list->is_array()) throw std::runtime_error("\"sprites\" must be a list");
    // The index goes along so that an error can name the sprite by position, as its name may be
    // what is missing.
    for (size_t i = 0; i < list->size(); ++i) sprites.push_back(ReadSprite((*list)[i], i));
  }
  auto atlas = std::make_shared<UIAtlas>(AtlasTexture(document), std::move(sprites));
  atlas->set_name(OptionalName(document));
  return atlas;
}

std::shared_ptr<UIFont> DecodeFont(std::string_view json) {
  const Json document = ParseObject(json);
  bool dynamic = false;
  if (auto flag = document.find("dynamic"); flag != document.end()) {
    if (!flag->is_boolean()) throw std::runtime_error("\"dynamic\" must be true or false");
    dynamic = flag->get<bool>();
  }
  return std::make_shared<UIFont>(OptionalName(document), dynamic);
}

}  // namespace widgets
