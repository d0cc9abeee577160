/*
 * Forwards layer conversions to the layer mask code and binds them for scripts, with four fixed
 * layer numbers, during static initialisation.
 */
#include "luabridge/layers.h"

#include "engine/core/layer_mask.h"
#include "luabind/class_registry.h"
#include "render/layer_mask_extension.h"

namespace Vesk {

// Numbers 8 and 9 give 256 + 512 = 768 when both layers have names.
int32_t Layers::GetMask(const std::vector<int32_t>& layers) {
  return Vitrel::LayerMaskExtension::GetMask(layers);
}

int32_t Layers::GetMask(const std::vector<std::string>& layerNames) {
  return engine::LayerMask::GetMask(layerNames);
}

std::string Layers::LayerToName(int32_t layer) { return engine::LayerMask::LayerToName(layer); }

int32_t Layers::NameToLayer(const std::string& layerName) {
  return engine::LayerMask::NameToLayer(layerName);
}

// The constants are returned by value from lambdas. GetMask needs lambdas too: they choose between
// its overloads and unwrap the vector in which Rest has gathered the call's arguments.
void Layers::Register(luabind::ClassRegistry& registry) {
  // GetMask takes either numbers or names, any number of them; a mixed list fits neither form.
  registry.StaticClass("Vesk.Layers")
      .StaticReadOnly("QualityScene", [] { return QualityScene; })
      .StaticReadOnly("QualityRole", [] { return QualityRole; })
      .StaticReadOnly("ColliderScene", [] { return ColliderScene; })
      .StaticReadOnly("ColliderRole", [] { return ColliderRole; })
      .Function("GetMask", [](luabind::Rest<int32_t> layers) { return GetMask(layers.values); })
      .Function("GetMask", [](luabind::Rest<std::string> names) { return GetMask(names.values); })
      .Function("LayerToName", &Layers::LayerToName)
      .Function("NameToLayer", &Layers::NameToLayer);
}

namespace {

const bool kRegistered = [] {
  Layers::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
