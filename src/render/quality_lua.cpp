// The render-quality profiles as scripts see them: Vitrel.Quality's static members and the
// member-less profile objects it hands out.
#include "luabind/class_registry.h"
#include "render/quality.h"
#include "render/renderer_material_property_block.h"

namespace Vitrel {

namespace {

// The constant exists for its initialiser: the lambda registers both classes during static
// initialisation, so no function here has to be called for it.
const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  registry.Class<QualitySetting>("Vitrel.QualitySetting");
  // The getter lambdas return by value, so QualityNames hands out a copy of the list; a changed
  // list counts only once it is assigned back. Assigning CurrentQuality goes through
  // set_CurrentQuality, which also applies the profile.
  registry.Class<Quality>("Vitrel.Quality")
      .StaticProperty(
          "QualityNames", [] { return Quality::QualityNames; },
          [](std::vector<std::string> names) { Quality::QualityNames = std::move(names); })
      .StaticReadOnly("DefaultQuality", [] { return Quality::DefaultQuality(); })
      .StaticProperty(
          "CurrentQuality", [] { return Quality::CurrentQuality(); },
          [](const std::string& name) { Quality::set_CurrentQuality(name); })
      .Function("GetActiveQualitySetting", [] { return Quality::GetActiveQualitySetting(); })
      .Function("ActivityRendererQuality", &Quality::ActivityRendererQuality)
      .Function("DeactivityRendererQuality", &Quality::DeactivityRendererQuality);
  // Only gives the constant a value.
  return true;
}();

}  // namespace

}  // namespace Vitrel
