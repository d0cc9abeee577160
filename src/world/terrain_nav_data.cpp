#include "world/terrain_nav_data.h"

namespace Vesk {

namespace {

void DescribeTerrainNavData(engine::TypeBuilder<TerrainNavData>& type) {
  type.Field("heightData", &TerrainNavData::heightData);
}

}  // namespace

ENGINE_DEFINE_TYPE(TerrainNavData, "Vesk.TerrainNavData", &DescribeTerrainNavData)

}  // namespace Vesk
