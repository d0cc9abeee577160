/*
 * Looks a name up in a map first and asks the engine's search only on a miss, keeping each shader
 * it finds.
 */
#include "render/framework_shader_holder.h"

#include "foundation/log_system.h"

namespace BrumelFramework {

ShaderHolder& ShaderHolder::Singleton() {
  // Allocated once and never deleted, so code that runs during exit can still use it.
  static auto* holder = new ShaderHolder;
  return *holder;
}

const Halcyra::Logger& ShaderHolder::logger() { return Halcyra::LogSystem::GetLogger("ShaderHolder"); }

std::shared_ptr<engine::Shader> ShaderHolder::Get(const std::string& shaderName) {
  auto cached = m_Cache.find(shaderName);
  if (cached != m_Cache.end()) return cached->second;
  std::shared_ptr<engine::Shader> shader = engine::Shader::Find(shaderName);
  if (!shader) {
    logger().LogError("Get shader error!Shader Not Exist:" + shaderName);
    return nullptr;
  }
  m_Cache.emplace(shaderName, shader);
  return shader;
}

}  // namespace BrumelFramework
