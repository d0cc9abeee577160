#pragma once

#include <array>
#include <string>

namespace Vitrel {

// The shader property names and keywords the game's shaders share. The "VTL_" names belong to the
// game's shaders; the three others are the engine's lighting variables, overridden per renderer.
// Names marked "authoring" are carried by materials as authored; no code sets them.
class ShaderPropertyName {
 public:
  // Per renderer: the sun's direction and colour, and the ambient colour.
  static inline const std::string ZORIN_WORLD_SPACE_LIGHT_POS0 = "_WorldSpaceLightPos0";
  static inline const std::string ZORIN_LIGHT_COLOR0 = "_LightColor0";
  static inline const std::string ZORIN_AMBIENT_COLOR = "glstate_lightmodel_ambient";
  // Globals of the top-light projector.
  static inline const std::string SCENE_TOP_LIGHT_WORLD2PROJECTOR_MATRIX =
      "VTL_SceneTopLightWorld2ProjectorMatrix";
  static inline const std::string SCENE_TOP_LIGHT_INTENSITY = "VTL_SceneTopLightIntensity";
  static inline const std::string SCENE_TOP_LIGHT_POWER = "VTL_SceneTopLightPower";
  // Authoring keywords.
  static inline const std::string KW_ENABLE_EMISSION = "VTL_EMISSION_ON";
  static inline const std::string KW_ENABLE_NORMAL_MAP = "VTL_NORMAL_MAP_ON";
  static inline const std::string KW_NORMAL_MAP_USE_SCALE = "VTL_NORMAL_MAP_USE_SCALE";
  static inline const std::string KW_ENABLE_SPECULAR = "VTL_SPECULAR_ON";
  static inline const std::string KW_SPECULAR_USE_COLOR = "VTL_SPECULAR_USE_COLOR";
  static inline const std::string KW_ENABLE_TOP_LIGHT = "VTL_TOP_LIGHT_ON";
  static inline const std::string KW_LIGHTMAP_WITH_LAMBERT = "VTL_LIGHTMAP_WITH_LAMBERT";
  // Authoring texture.
  static inline const std::string REFLECTION_CUBEMAP_CUSTOM = "_ReflectionCubemap";
  // Reflection cubemaps of scene and characters, global and per renderer.
  static inline const std::string REFLECTION_CUBEMAP_GLOBAL0 = "VTL_GReflectionCubemap0";
  static inline const std::string REFLECTION_CUBEMAP_GLOBAL1 = "VTL_GReflectionCubemap1";
  // Authoring keywords.
  static inline const std::string KW_REFLECTION_CUBEMAP_CUSTOM = "VTL_CUSTOM_REFL_CUBMAP";
  static inline const std::string KW_REFLECTION_CUBEMAP_GLOBAL0 = "VTL_GLOBAL_REFL_CUBMAP0";
  static inline const std::string KW_REFLECTION_CUBEMAP_GLOBAL1 = "VTL_GLOBAL_REFL_CUBMAP1";
  static inline const std::string KW_REFLECTION_USE_FRESNEL = "VTL_REFL_USE_FRESNEL";
  static inline const std::string KW_REFLECTION_USE_COLOR = "VTL_REFL_USE_COLOR";
  static inline const std::string KW_BUMPMASKTEX_HALFUV = "VTL_BUMPMASKTEX_HALFUV";
  static inline const std::string KW_MASK_ALPHA_SPECULAR = "VTL_MASK_ALPHA_SPECULAR";
  // Prefixes of the addition-light slots, followed by the slot number.
  static inline const std::string ADDITION_LIGHT_COLOR_PREFIX = "VTL_GAdditionLightColor";
  static inline const std::string ADDITION_LIGHT_DIR_PREFIX = "VTL_GAdditionLightDir";
  static inline const std::string KW_ADDITION_LIGHT_PREFIX = "VTL_ADDITION_LIGHT";

  // The names of slots 0 to 3: global colour, global direction, keyword (declared, never enabled).
  static const std::array<std::string, 4> additionLightColorPropertyNames;
  static const std::array<std::string, 4> additionLightDirPropertyNames;
  static const std::array<std::string, 4> additionLightLightKeyworlds;

  // The stored name of a slot below 4; for a higher index, the prefix and the index, made afresh.
  // The index is 0 or more.
  static std::string GetAdditionLightColor(int index);
  static std::string GetAdditionLightDir(int index);
  static std::string GetAdditionLightKeyworld(int index);
  // The number of addition-light slots.
  static int MaxAdditionLightCount() { return static_cast<int>(additionLightLightKeyworlds.size()); }
};

}  // namespace Vitrel
