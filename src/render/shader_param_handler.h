#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/texture.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector4.h"

namespace Vitrel {

// Sets shader globals by property name, turning each name into an id through ShaderPropertyIds.
class ShaderParamHandler {
 public:
  // A none texture clears the global.
  static void SetGlobalTexture(std::string_view propertyName, std::shared_ptr<engine::Texture> texture);
  static void SetGlobalColor(std::string_view propertyName, engine::Color color);
  static void SetGlobalVector(std::string_view propertyName, engine::Vector4 vector);
  static void SetGlobalMatrix(std::string_view propertyName, const engine::Matrix4x4& matrix);
  static void SetGlobalFloat(std::string_view propertyName, float value);
  // Enables or disables the global keyword, by name.
  static void EnableKeyword(std::string_view keyword, bool enable);
};

}  // namespace Vitrel
