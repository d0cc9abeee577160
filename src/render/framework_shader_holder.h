#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/shader.h"
#include "foundation/logger.h"

namespace BrumelFramework {

// The framework's name-to-shader cache over the engine's shader search. A name that finds nothing is
// logged to the module "ShaderHolder" and not cached, so the next call searches again.
class ShaderHolder {
 public:
  static ShaderHolder& Singleton();

  std::shared_ptr<engine::Shader> Get(const std::string& shaderName);

 private:
  static const Halcyra::Logger& logger();

  std::map<std::string, std::shared_ptr<engine::Shader>, std::less<>> m_Cache;
};

}  // namespace BrumelFramework
