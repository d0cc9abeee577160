/*
 * Forwards shader globals to the engine. Property setters first turn the name into an id through
 * the shared cache, so repeated calls with one name don't ask the engine for it again. Keywords
 * skip that step and go to the engine by name. Nothing is stored here.
 */
#include "render/shader_param_handler.h"

#include "engine/assets/shader.h"
#include "render/shader_property_ids.h"

namespace Vitrel {

using engine::Shader;

void ShaderParamHandler::SetGlobalTexture(std::string_view propertyName,
                                          std::shared_ptr<engine::Texture> texture) {
  // The texture is taken by value and moved on, which saves a second reference count change.
  Shader::SetGlobalTexture(ShaderPropertyIds::Get(propertyName), std::move(texture));
}

void ShaderParamHandler::SetGlobalColor(std::string_view propertyName, engine::Color color) {
  Shader::SetGlobalColor(ShaderPropertyIds::Get(propertyName), color);
}

void ShaderParamHandler::SetGlobalVector(std::string_view propertyName, engine::Vector4 vector) {
  Shader::SetGlobalVector(ShaderPropertyIds::Get(propertyName), vector);
}

void ShaderParamHandler::SetGlobalMatrix(std::string_view propertyName, const engine::Matrix4x4& matrix) {
  Shader::SetGlobalMatrix(ShaderPropertyIds::Get(propertyName), matrix);
}

void ShaderParamHandler::SetGlobalFloat(std::string_view propertyName, float value) {
  Shader::SetGlobalFloat(ShaderPropertyIds::Get(propertyName), value);
}

void ShaderParamHandler::EnableKeyword(std::string_view keyword, bool enable) {
  if (enable) {
    // Keywords are not properties, so their names must not go through ShaderPropertyIds.
    Shader::EnableKeyword(keyword);
  } else {
    Shader::DisableKeyword(keyword);
  }
}

}  // namespace Vitrel
