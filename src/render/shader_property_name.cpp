/*
 * Builds the numbered names of the addition-light slots once at start-up and hands them out by
 * index, with a fallback that composes names beyond the stored ones.
 */
#include "render/shader_property_name.h"

namespace Vitrel {

namespace {

std::array<std::string, 4> Slots(const std::string& prefix) {
  return {prefix + "0", prefix + "1", prefix + "2", prefix + "3"};
}

std::string SlotName(const std::array<std::string, 4>& stored, const std::string& prefix, int index) {
  // With the prefix "VTL_ADDITION_LIGHT", index 2 returns the stored "VTL_ADDITION_LIGHT2", while
  // index 5 is composed below as "VTL_ADDITION_LIGHT5".
  if (index >= 0 && index < static_cast<int>(stored.size())) return stored[static_cast<std::size_t>(index)];
  return prefix + std::to_string(index);
}

}  // namespace

// The prefixes are inline variables defined earlier, in the header, so they are initialised before
// these arrays read them.
const std::array<std::string, 4> ShaderPropertyName::additionLightColorPropertyNames =
    Slots(ShaderPropertyName::ADDITION_LIGHT_COLOR_PREFIX);
const std::array<std::string, 4> ShaderPropertyName::additionLightDirPropertyNames =
    Slots(ShaderPropertyName::ADDITION_LIGHT_DIR_PREFIX);
const std::array<std::string, 4> ShaderPropertyName::additionLightLightKeyworlds =
    Slots(ShaderPropertyName::KW_ADDITION_LIGHT_PREFIX);

std::string ShaderPropertyName::GetAdditionLightColor(int index) {
  return SlotName(additionLightColorPropertyNames, ADDITION_LIGHT_COLOR_PREFIX, index);
}

std::string ShaderPropertyName::GetAdditionLightDir(int index) {
  return SlotName(additionLightDirPropertyNames, ADDITION_LIGHT_DIR_PREFIX, index);
}

std::string ShaderPropertyName::GetAdditionLightKeyworld(int index) {
  return SlotName(additionLightLightKeyworlds, KW_ADDITION_LIGHT_PREFIX, index);
}

}  // namespace Vitrel
