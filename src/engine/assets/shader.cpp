#include "engine/assets/shader.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/host_config.h"

namespace engine {

ENGINE_DEFINE_TYPE(Shader, "Shader")

namespace {

// Live shaders by name, newest last; entries leave when their shader is freed. Never destroyed: shaders
// kept by other statics are freed during exit, after a destroyed map could no longer take their leave.
std::multimap<std::string, Ref<Shader>, std::less<>>& LiveShaders() {
  static auto* shaders = new std::multimap<std::string, Ref<Shader>, std::less<>>;
  return *shaders;
}

std::vector<std::shared_ptr<Shader>>& BuiltInShaders() {
  static std::vector<std::shared_ptr<Shader>> shaders;
  return shaders;
}

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Property names by id and ids by name; ids count from 1 in the order names are first asked for.
struct PropertyIds {
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName;
  std::vector<std::string> names{std::string()};
};

PropertyIds& Ids() {
  static auto* ids = new PropertyIds;
  return *ids;
}

}  // namespace

Shader::Shader(std::string shaderName, std::vector<Property> properties, int renderQueue)
    : Object(std::move(shaderName)), properties_(std::move(properties)), renderQueue_(renderQueue) {
  for (const Property& property : properties_) propertyIds_.push_back(PropertyToID(property.name));
  std::sort(propertyIds_.begin(), propertyIds_.end());
  Enter();
}

Shader::~Shader() { Leave(); }

void Shader::Enter() { LiveShaders().emplace(name(), Ref<Shader>(this)); }

void Shader::Leave() {
  auto& shaders = LiveShaders();
  for (auto it = shaders.begin(); it != shaders.end();) {
    it = it->second.get() == this || !it->second ? shaders.erase(it) : std::next(it);
  }
}

std::shared_ptr<Shader> Shader::Find(std::string_view shaderName) {
  auto [first, last] = LiveShaders().equal_range(shaderName);
  for (auto it = last; it != first;) {
    --it;
    Shader* shader = it->second.get();
    std::shared_ptr<Object> owned = shader ? shader->weak_from_this().lock() : nullptr;
    if (owned) return std::static_pointer_cast<Shader>(owned);
  }
  return nullptr;
}

std::shared_ptr<Shader> Shader::AddBuiltIn(std::string shaderName, std::vector<Property> properties,
                                           int renderQueue) {
  auto shader = std::make_shared<Shader>(std::move(shaderName), std::move(properties), renderQueue);
  BuiltInShaders().push_back(shader);
  return shader;
}

namespace {

// The engine's own shaders: the editing tools' scene grid draws with these.
const bool kBuiltInsAdded = [] {
  Shader::AddBuiltIn("Halcyra/Editor/GridCell");
  Shader::AddBuiltIn("Halcyra/Editor/GridOutline");
  return true;
}();

}  // namespace

bool Shader::isSupported() const {
  const nlohmann::json unsupported = base::HostConfig::Current().Get("render.unsupportedShaders");
  if (!unsupported.is_array()) return true;
  return std::none_of(unsupported.begin(), unsupported.end(), [this](const nlohmann::json& entry) {
    return entry.is_string() && entry.get<std::string>() == name();
  });
}

bool Shader::HasProperty(int nameID) const {
  return std::binary_search(propertyIds_.begin(), propertyIds_.end(), nameID);
}

int Shader::PropertyToID(std::string_view name) {
  PropertyIds& ids = Ids();
  auto found = ids.byName.find(name);
  if (found != ids.byName.end()) return found->second;
  const int id = static_cast<int>(ids.names.size());
  ids.names.emplace_back(name);
  ids.byName.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::PropertyName(int nameID) {
  const PropertyIds& ids = Ids();
  if (nameID <= 0 || nameID >= static_cast<int>(ids.names.size())) return ids.names.front();
  return ids.names[static_cast<std::size_t>(nameID)];
}

}  // namespace engine
