/*
 * Turns the bytes of a bundle entry into an engine object, choosing the decoder by the entry's
 * type tag. DecodeAsset looks the tag up in one table and runs the function it finds; decoders
 * reject bad content by throwing, which DecodeAsset turns into error text and a null result. The
 * JSON decoders parse, check the values and build the object, and load referenced assets through
 * AssetBundle on the way, so one decode can start others. RegisterAssetDecoder adds rows to the
 * same table, behind the engine's own.
 */
#include "engine/assets/asset_decoders.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller_reader.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/cubemap.h"
#include "engine/assets/image_decoder.h"
#include "engine/assets/material.h"
#include "engine/assets/scriptable_object.h"
#include "engine/assets/shader.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/texture2d.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/scene/content_json.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/template_store.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown inside a decoder; becomes the decode's error text.
class BadPayload : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The decoders call find, value and contains on the result. value() throws on a list or a plain
// value, so a payload such as [1, 2] is refused here with a clear message.
Json ParseObject(std::string_view bytes, const std::string& source) {
  Json document = ParseContentJson(bytes, source);
  if (!document.is_object()) throw BadPayload("the payload is not a JSON object");
  return document;
}

// Returns four places whatever the count, with the unused ones at 0: a pivot [0.5, 1] read with
// count 2 gives {0.5, 1, 0, 0}. count must not exceed 4.
std::array<float, 4> Numbers(const Json& value, size_t count, const std::string& what) {
  if (!value.is_array() || value.size() != count) {
    throw BadPayload(what + " must be a list of " + std::to_string(count) + " numbers");
  }
  std::array<float, 4> numbers{};
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) throw BadPayload(what + " must be a list of numbers");
    numbers[i] = value[i].get<float>();
  }
  return numbers;
}

// Returns a reference because callers loop over .items() of the result, and a temporary object
// could be gone before the first pass. The shared empty object lives as long as the program;
// otherwise the result points into `document`, which must outlive the loop. A key that is present
// but null is refused.
const Json& ObjectOrEmpty(const Json& document, const char* key) {
  static const Json empty = Json::object();
  auto found = document.find(key);
  if (found == document.end()) return empty;
  if (!found->is_object()) throw BadPayload(std::string("\"") + key + "\" must be an object");
  return *found;
}

// Gives null instead of throwing when the reference does not resolve, and leaves the consequence
// to the caller: a sprite is refused without its texture, a material is made without it.
template <class T>
std::shared_ptr<T> Reference(const Json& reference) {
  return std::dynamic_pointer_cast<T>(AssetBundle::ResolveReference(reference, T::StaticType()));
}

std::shared_ptr<Object> DecodeTexture(const BundlePayload& payload, const std::string& /*source*/) {
  auto texture = std::make_shared<Texture2D>();
  if (!texture->LoadImage(payload.bytes)) throw BadPayload("the payload is not a PNG or JPG image");
  return texture;
}

std::shared_ptr<Object> DecodeAudioClip(const BundlePayload& payload, const std::string& /*source*/) {
  std::string error;
  std::shared_ptr<AudioClip> clip = AudioClip::FromWav(payload.bytes, &error);
  if (!clip) throw BadPayload(error);
  return clip;
}

std::shared_ptr<Object> DecodeManifest(const BundlePayload& payload, const std::string& /*source*/) {
  std::string error;
  std::shared_ptr<AssetBundleManifest> manifest = AssetBundleManifest::Parse(payload.bytes, &error);
  if (!manifest) throw BadPayload(error);
  return manifest;
}

ShaderPropertyType ShaderPropertyKind(const std::string& property, const Json& kind) {
  static const std::pair<const char*, ShaderPropertyType> kinds[] = {
      {"color", ShaderPropertyType::Color},     {"vector", ShaderPropertyType::Vector},
      {"float", ShaderPropertyType::Float},     {"range", ShaderPropertyType::Range},
      {"texture", ShaderPropertyType::Texture},
  };
  // A kind that is not text falls through to the same error as an unknown word. The match is
  // exact, so "Color" is refused.
  if (kind.is_string()) {
    for (const auto& [text, type] : kinds) {
      if (kind.get<std::string>() == text) return type;
    }
  }
  throw BadPayload("shader property " + property + " must be one of color, vector, float, range, texture");
}

std::shared_ptr<Object> DecodeShader(const BundlePayload& payload, const std::string& source) {
  Json document = ParseObject(payload.bytes, source);
  auto name = document.find("name");
  if (name == document.end() || !name->is_string()) throw BadPayload("a shader needs its \"name\"");
  std::vector<Shader::Property> properties;
  for (const auto& [property, kind] : ObjectOrEmpty(document, "properties").items()) {
    properties.push_back({property, ShaderPropertyKind(property, kind)});
  }
  const Json& queue = document.value("renderQueue", Json(Shader::kGeometryQueue));
  // The range is tested on 64 bits before the value is narrowed to int. Narrowed first, 4294969296
  // would become 2000 and pass.
  if (!queue.is_number_integer() || queue.get<int64_t>() < 0 || queue.get<int64_t>() > 5000) {
    throw BadPayload("renderQueue must be a whole number from 0 to 5000");
  }
  return std::make_shared<Shader>(name->get<std::string>(), std::move(properties), queue.get<int>());
}

std::shared_ptr<Object> DecodeCubemap(const BundlePayload& payload, const std::string& source) {
  Json document = ParseObject(payload.bytes, source);
  // Only the side length is read from the document, and 1 is used when it is left out. The limit
  // is tested before narrowing, as for a shader's queue.
  const Json& size = document.value("size", Json(1));
  if (!size.is_number_integer() || size.get<int64_t>() < 1 || size.get<int64_t>() > kMaxImageSide) {
    throw BadPayload("a cubemap's \"size\" must be a whole number from 1 to " +
                     std::to_string(kMaxImageSide));
  }
  return std::make_shared<Cubemap>(size.get<int>());
}

std::shared_ptr<Shader> MaterialShader(const Json& document) {
  auto shader = document.find("shader");
  // No shader, or an explicit null, is a valid material and logs nothing. Text is looked up as a
  // shader name, any other value as an asset reference; a failed lookup is logged and the material
  // is still made.
  if (shader == document.end() || shader->is_null()) return nullptr;
  std::shared_ptr<Shader> found =
      shader->is_string() ? Shader::Find(shader->get<std::string>()) : Reference<Shader>(*shader);
  if (!found) Debug::LogError("Material shader not found: " + shader->dump());
  return found;
}

std::shared_ptr<Object> DecodeMaterial(const BundlePayload& payload, const std::string& source) {
  Json document = ParseObject(payload.bytes, source);
  auto material = std::make_shared<Material>(MaterialShader(document));
  // Each section may be left out, since ObjectOrEmpty then gives nothing to loop over. A value of
  // the wrong form throws and discards the whole material, including what was already set.
  for (const auto& [name, value] : ObjectOrEmpty(document, "floats").items()) {
    if (!value.is_number()) throw BadPayload("float " + name + " must be a number");
    material->SetFloat(name, value.get<float>());
  }
  for (const auto& [name, value] : ObjectOrEmpty(document, "colors").items()) {
    auto c = Numbers(value, 4, "colour " + name);
    material->SetColor(name, Color(c[0], c[1], c[2], c[3]));
  }
  for (const auto& [name, value] : ObjectOrEmpty(document, "vectors").items()) {
    auto v = Numbers(value, 4, "vector " + name);
    material->SetVector(name, Vector4(v[0], v[1], v[2], v[3]));
  }
  for (const auto& [name, value] : ObjectOrEmpty(document, "textures").items()) {
    // Null sets the slot to no texture on purpose. A reference that does not resolve ends the same
    // way, after ResolveReference has logged it.
    material->SetTexture(name, value.is_null() ? nullptr : Reference<Texture>(value));
  }
  for (const Json& keyword : document.value("keywords", Json::array())) {
    if (!keyword.is_string()) throw BadPayload("keywords must be names");
    material->EnableKeyword(keyword.get<std::string>());
  }
  // Without this key the material keeps the queue it was constructed with.
  if (auto queue = document.find("renderQueue"); queue != document.end()) {
    if (!queue->is_number_integer()) throw BadPayload("renderQueue must be a whole number");
    material->set_renderQueue(queue->get<int>());
  }
  return material;
}

std::shared_ptr<Object> DecodeSprite(const BundlePayload& payload, const std::string& source) {
  Json document = ParseObject(payload.bytes, source);
  if (!document.contains("texture")) throw BadPayload("a sprite needs its \"texture\"");
  // The texture is loaded first because the default rect needs its size, and a sprite cannot be
  // made without it.
  std::shared_ptr<Texture2D> texture = Reference<Texture2D>(document["texture"]);
  if (!texture) throw BadPayload("the sprite's texture is not available");
  // Without a rect the sprite covers the whole texture: 256 by 128 pixels give {0, 0, 256, 128}.
  // The size is read here because the texture pointer is moved away in the Create call.
  auto rect = document.contains("rect") ? Numbers(document["rect"], 4, "rect")
                                        : std::array<float, 4>{0, 0, static_cast<float>(texture->width()),
                                                               static_cast<float>(texture->height())};
  // The default pivot is the centre. It is written as four floats so that both branches have the
  // type Numbers returns; only the first two are used.
  auto pivot =
      document.contains("pivot") ? Numbers(document["pivot"], 2, "pivot") : std::array<float, 4>{0.5f, 0.5f};
  auto border =
      document.contains("border") ? Numbers(document["border"], 4, "border") : std::array<float, 4>{};
  const Json& ppu = document.value("pixelsPerUnit", Json(100.0));
  if (!ppu.is_number()) throw BadPayload("pixelsPerUnit must be a number");
  std::shared_ptr<Sprite> sprite = Sprite::Create(
      std::move(texture), Rect(rect[0], rect[1], rect[2], rect[3]), Vector2(pivot[0], pivot[1]),
      ppu.get<float>(), Vector4(border[0], border[1], border[2], border[3]));
  if (!sprite) throw BadPayload("the sprite's rect does not lie inside its texture");
  return sprite;
}

// Asset references of a payload's saved fields; a payload has no objects or components of its own.
class AssetReferences : public ReferenceSource {
 public:
  // A saved field that points to a scene object or component therefore reads as none.
  Object* LocalObject(int64_t) override { return nullptr; }
  Object* LocalComponent(int64_t) override { return nullptr; }
  Object* Asset(const std::string& bundle, const std::string& asset, const TypeInfo& type) override {
    // Puts the two names back into the reference form, so the lookup and its error messages are
    // those of ResolveReference.
    return AssetBundle::ResolveReference({{"$bundle", bundle}, {"$asset", asset}}, type).get();
  }
};

std::shared_ptr<Object> DecodeScriptableObject(const BundlePayload& payload, const std::string& source) {
  Json document = ParseObject(payload.bytes, source);
  const std::string type = document.value("type", "");
  // The class comes from the payload's own "type", not from the bundle's tag, and the object must
  // exist before its fields can be read into it. LoadAsset later checks that the class is the one
  // asked for.
  std::shared_ptr<ScriptableObject> object = ScriptableObject::CreateInstance(type);
  if (!object) throw BadPayload("\"" + type + "\" is no registered ScriptableObject class");
  AssetReferences references;
  // "fields" is the starting place named in messages about a faulty field. Such a field is
  // skipped, so the object is still returned.
  FieldReader(references, source)
      .ReadObject(object->GetType(), *object, ObjectOrEmpty(document, "fields"), "fields");
  return object;
}

std::shared_ptr<Object> DecodeAnimatorController(const BundlePayload& payload, const std::string& source) {
  AssetReferences references;
  // `references` has to live until the reader returns. A ContentError from the reader is not
  // caught here but travels on to DecodeAsset.
  return ReadAnimatorController(ParseObject(payload.bytes, source), source, references);
}

std::shared_ptr<Object> DecodeAnimatorOverrideController(const BundlePayload& payload,
                                                         const std::string& source) {
  AssetReferences references;
  return ReadAnimatorOverrideController(ParseObject(payload.bytes, source), source, references);
}

std::shared_ptr<Object> DecodeTemplate(const BundlePayload& payload, const std::string& source) {
  Json document = ParseObject(payload.bytes, source);
  GameObject* root = TemplateStore::Instance().Load(document, source, AssetBundle::SceneAssetResolver());
  // Load gives a raw pointer, so shared_from_this joins the ownership the object already has. A
  // new shared_ptr made from the pointer would be a second owner and delete the object twice.
  return root ? root->shared_from_this() : nullptr;
}

// One row of the table: the tag written in bundles, the class its assets belong to, and the
// function that makes them. The class is held by address and must outlive the table.
struct Decoder {
  std::string tag;
  const TypeInfo* type;
  AssetDecodeFunction decode;
};

std::shared_ptr<Object> DecodeText(const BundlePayload& payload, const std::string& /*source*/) {
  // The text shares the payload's buffer instead of copying it.
  return std::make_shared<TextAsset>(payload.owner, payload.bytes);
}

// The engine's own types, then those registered by the layers above.
std::vector<Decoder>& Decoders() {
  // Searches run from the top and stop at the first match, so a row registered later under an
  // existing tag does not replace the earlier one.
  static std::vector<Decoder> decoders = {
      {"TextAsset", &TextAsset::StaticType(), DecodeText},
      {"Texture2D", &Texture2D::StaticType(), DecodeTexture},
      {"AudioClip", &AudioClip::StaticType(), DecodeAudioClip},
      {"AssetBundleManifest", &AssetBundleManifest::StaticType(), DecodeManifest},
      {"Shader", &Shader::StaticType(), DecodeShader},
      {"Material", &Material::StaticType(), DecodeMaterial},
      {"Cubemap", &Cubemap::StaticType(), DecodeCubemap},
      {"Sprite", &Sprite::StaticType(), DecodeSprite},
      {"ScriptableObject", &ScriptableObject::StaticType(), DecodeScriptableObject},
      {"AnimatorController", &AnimatorController::StaticType(), DecodeAnimatorController},
      {"AnimatorOverrideController", &AnimatorOverrideController::StaticType(),
       DecodeAnimatorOverrideController},
      {"GameObject", &GameObject::StaticType(), DecodeTemplate},
  };
  return decoders;
}

// The decoder of a tag: an engine type's tag or registered name, or a registered class derived from
// one (a ScriptableObject subclass).
const Decoder* DecoderOf(std::string_view tag) {
  // Exact names are tried on all rows before any inheritance, so a row for a subclass is not
  // hidden by an earlier row for its base.
  for (const Decoder& decoder : Decoders()) {
    if (decoder.tag == tag || decoder.type->name() == tag) return &decoder;
  }
  // With a registered ScriptableObject subclass "Game.EnemyData" and no row of that name, the
  // registry finds the class and the second loop reaches the ScriptableObject row. A tag the
  // registry does not know leaves null, and the loop then matches nothing.
  const TypeInfo* registered = TypeRegistry::Instance().Find(tag);
  for (const Decoder& decoder : Decoders()) {
    if (registered && registered->IsA(*decoder.type)) return &decoder;
  }
  return nullptr;
}

}  // namespace

void RegisterAssetDecoder(std::string tag, const TypeInfo& type, AssetDecodeFunction decode) {
  // Adding a row can move the others in memory, so a pointer from DecoderOf must not be kept
  // across a registration.
  Decoders().push_back({std::move(tag), &type, decode});
}

const TypeInfo* AssetTypeOfTag(std::string_view tag) {
  for (const Decoder& decoder : Decoders()) {
    if (decoder.tag == tag) return decoder.type;
  }
  // For a tag that is no row's own, the result is the registered class itself, not the base class
  // of the row that decodes it: "Game.EnemyData" gives that subclass, so LoadAsset can filter on
  // it.
  return DecoderOf(tag) ? TypeRegistry::Instance().Find(tag) : nullptr;
}

std::shared_ptr<Object> DecodeAsset(std::string_view tag, const BundlePayload& payload,
                                    const std::string& source, std::string* error) {
  const Decoder* decoder = DecoderOf(tag);
  if (!decoder) {
    *error = "no asset type \"" + std::string(tag) + "\"";
    return nullptr;
  }
  // Catches BadPayload, ContentError and the JSON library's own exceptions alike, so malformed
  // content in one asset does not reach the caller as an exception. `error` must point to a
  // string, as it is written without a test.
  try {
    return decoder->decode(payload, source);
  } catch (const std::exception& failure) {
    *error = failure.what();
    return nullptr;
  }
}

}  // namespace engine
