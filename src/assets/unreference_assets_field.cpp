/*
 * Defines the shared loader function that asset fields use, and logs its absence once per run,
 * however often the report is called.
 */
#include "assets/unreference_assets_field.h"

#include "engine/core/console.h"

namespace Vitrel {

UnreferenceAssetFieldFuncs::LoadFunc UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc;

void UnreferenceAssetFieldFuncs::ReportMissingLoader() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  engine::Debug::LogError("UnreferenceAssetsField: no asset loader is registered; the field answers none");
}

}  // namespace Vitrel
