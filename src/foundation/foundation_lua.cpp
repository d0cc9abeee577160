// Scripts reach the streaming assets as Halcyra.StreamingAssets, the translation facade as Halcyra.I18N
// with Halcyra.TextI18N, the object extensions as methods of game objects, and a game object's
// transform and a transform's game object.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/composite_format.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/component_extensions.h"
#include "foundation/i18n.h"
#include "foundation/streaming_assets.h"
#include "foundation/text_i18n.h"
#include "luabind/class_registry.h"
#include "luabind/format_arg_value.h"
#include "luabind/lua_error.h"

namespace Halcyra {
namespace {

// Placeholder arguments of the translation formats.
using Args = luabind::Rest<base::FormatArg>;

// Takes the pack by value, so its arguments can be moved out without touching anything the caller
// still holds.
std::vector<base::FormatArg> Unpack(Args args) { return std::move(args.values); }

// An MO catalog starts with its magic number in either byte order; any other text names a file.
bool IsCatalogData(const std::string& pathOrBytes) {
  // An empty string counts as catalog data, so AddMO passes it on as an empty span and not as a
  // file name. The test looks at the first four bytes only; whether the rest is a well-formed
  // catalog is not decided here.
  return pathOrBytes.empty() || pathOrBytes.starts_with("\xde\x12\x04\x95") ||
         pathOrBytes.starts_with("\x95\x04\x12\xde");
}

void RegisterStreamingAssets(luabind::ClassRegistry& registry) {
  // Each entry wraps its call in a lambda with one plain signature for the binding to read.
  // FileByteOffset is wrapped as well, so its value is asked for through the call and not fixed at
  // registration.
  registry.StaticClass("Halcyra.StreamingAssets")
      .StaticReadOnly("FileByteOffset", [] { return StreamingAssets::FileByteOffset(); })
      .Function("Existed", [](const std::string& filePath) { return StreamingAssets::Existed(filePath); })
      .Function("ReadAllText", [](const std::string& filePath) { return StreamingAssets::ReadAllText(filePath); })
      .Function("ReadAllBytes", [](const std::string& filePath) { return StreamingAssets::ReadAllBytes(filePath); })
      .Function("GetPhysicPath", [](const std::string& filePath) { return StreamingAssets::GetPhysicPath(filePath); })
      .Function("FindFileStartWith",
                [](const std::string& filePrefix) { return StreamingAssets::FindFileStartWith(filePrefix); });
}

void RegisterI18N(luabind::ClassRegistry& registry) {
  using S = const std::string&;
  // The Get functions are registered twice under one name: once for plain text and once with
  // trailing placeholder arguments. Both forms must stay in step when a parameter changes.
  registry.StaticClass("Halcyra.I18N")
      // Bytes and paths are both Lua strings: catalog data is told apart by its magic number.
      .Function("AddMO",
                [](S pathOrBytes) {
                  // The lambda returns nothing in either branch, so a script gets no result from
                  // AddMO.
                  if (!IsCatalogData(pathOrBytes)) return I18N::AddMO(pathOrBytes);
                  // Catalog data holds zero bytes, so the length comes from size() and not from a
                  // terminator. The span only borrows the string's memory and is good for the
                  // duration of this call.
                  const auto* data = reinterpret_cast<const uint8_t*>(pathOrBytes.data());
                  I18N::AddMO(std::span<const uint8_t>(data, pathOrBytes.size()));
                })
      .Function("GetString", [](S text) { return I18N::GetString(text); })
      .Function("GetString", [](S text, Args args) { return I18N::GetString(text, Unpack(args)); })
      .Function("GetPluralString",
                [](S text, S pluralText, int64_t n) { return I18N::GetPluralString(text, pluralText, n); })
      .Function("GetPluralString",
                [](S text, S pluralText, int64_t n, Args args) {
                  // The number n travels in its own parameter and is not added to the unpacked
                  // arguments here.
                  return I18N::GetPluralString(text, pluralText, n, Unpack(args));
                })
      .Function("GetParticularString", [](S context, S text) { return I18N::GetParticularString(context, text); })
      .Function("GetParticularString",
                [](S context, S text, Args args) {
                  // The context comes before the text, in scripts as in the C++ call; both are
                  // strings, so swapping them would still compile.
                  return I18N::GetParticularString(context, text, Unpack(args));
                })
      .Function("GetParticularPluralString",
                [](S context, S text, S pluralText, int64_t n) {
                  return I18N::GetParticularPluralString(context, text, pluralText, n);
                })
      .Function("GetParticularPluralString", [](S context, S text, S pluralText, int64_t n, Args args) {
        // The order is context, singular text, plural text, number, then the placeholder
        // arguments.
        return I18N::GetParticularPluralString(context, text, pluralText, n, Unpack(args));
      });
  // Scripts can read the context of the component but not set it through this binding.
  registry.Class<TextI18N>("Halcyra.TextI18N").Component().ReadOnly("Context", &TextI18N::Context);
}

// Game objects with their extensions and their transform, and transforms with their object.
void RegisterGameObjectExtensions(luabind::ClassRegistry& registry) {
  using engine::GameObject;
  using engine::Transform;
  // This property and the transform property below are opposites, so a script can go from either
  // object to the other and back.
  registry.Class<Transform>("engine.Transform")
      .ReadOnly("gameObject", [](Transform& own) { return own.gameObject(); });
  registry.Class<GameObject>("engine.GameObject")
      .ReadOnly("transform", [](GameObject& obj) { return obj.transform(); })
      .Method("GetOrAddComponent",
              [](GameObject& obj, const engine::TypeInfo* type) {
                // The extensions are static functions that take the object first; the lambda turns
                // that parameter into the method's receiver. The component type arrives as type
                // information, since a script has no template argument to give.
                return GameObjectExtensions::GetOrAddComponent(obj, *type);
              })
      .Method("HasComponent",
              [](GameObject& obj, const engine::TypeInfo* type) { return GameObjectExtensions::HasComponent(obj, *type); })
      .Method("SetLayerRecursively",
              [](GameObject& obj, int layer) { GameObjectExtensions::SetLayerRecursively(obj, layer); });
}

// Initialising this constant is what runs the registration, during static initialisation and so
// normally before main. Its value carries no information. If this code is linked from a static
// library, something must pull its object file in, or the linker may drop it and the registration
// with it.
const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  RegisterStreamingAssets(registry);
  RegisterI18N(registry);
  RegisterGameObjectExtensions(registry);
  return true;
}();

}  // namespace
}  // namespace Halcyra
