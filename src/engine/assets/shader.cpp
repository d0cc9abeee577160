#include "engine/assets/shader.h"

#include <vector>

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

}  // namespace

Shader::Shader(std::string shaderName) : Object(std::move(shaderName)) { Enter(); }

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

std::shared_ptr<Shader> Shader::AddBuiltIn(std::string shaderName) {
  auto shader = std::make_shared<Shader>(std::move(shaderName));
  BuiltInShaders().push_back(shader);
  return shader;
}

}  // namespace engine
