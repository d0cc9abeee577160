/*
 * Bakes ground heights into a sparse grid and answers height queries from it. CollectData turns
 * the navigation mesh into a collider on this object, then drops one ray per whole x and z
 * coordinate and stores the hits in nested dictionaries, x outside and z inside. GetHeight rounds
 * a position to the nearest such coordinate and reads the grid without any physics. The bake is
 * refused during play; queries only need the stored data.
 */
#include "world/terrain_nav_data.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/find_game_object.h"
#include "foundation/component_extensions.h"
#include "luabridge/layers.h"

namespace Vesk {

namespace {

void DescribeTerrainNavData(engine::TypeBuilder<TerrainNavData>& type) {
  type.Field("heightData", &TerrainNavData::heightData);
}

// The whole cell coordinate nearest to the value, halves to even; none when no 32-bit cell has it.
std::optional<std::int32_t> CellOf(float value) {
  const float rounded = engine::Mathf::Round(value);
  // 2^31 is exact as a float; every float below it converts.
  constexpr float kLimit = 2147483648.0f;
  // Written as a negated range test so that NaN, which fails every comparison, is refused as well.
  // Converting a float outside the range to an integer would be undefined behaviour.
  if (!(rounded >= -kLimit && rounded < kLimit)) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

// The last whole coordinate of a bake's extent; -1 (no cells) for a negative or NaN extent.
std::int32_t LastCell(float extent) {
  if (!(extent >= 0.0f)) return -1;
  const double whole = std::trunc(static_cast<double>(extent));
  // Capped one below the largest integer because the bake loops run while x <= last: the counter
  // must be able to reach last + 1 without overflowing. An extent of 10.7 gives 10, thus eleven
  // coordinates from 0 to 10.
  return whole >= std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() - 1
                                                           : static_cast<std::int32_t>(whole);
}

}  // namespace

ENGINE_DEFINE_TYPE(TerrainNavData, "Vesk.TerrainNavData", &DescribeTerrainNavData)

void TerrainNavData::Awake() { gameObject()->set_layer(Layers::ColliderScene); }

// For x 3.4 and z 7.6 this reads column 3, entry 8. Zero also stands for "nothing stored", so a
// caller cannot tell it from ground at height 0.
float TerrainNavData::GetHeight(float x, float z) const {
  const std::optional<std::int32_t> cellX = CellOf(x);
  const std::optional<std::int32_t> cellZ = CellOf(z);
  if (!cellX || !cellZ) return 0.0f;
  const YToHeight* column = heightData.TryGet(*cellX);
  if (!column) return 0.0f;
  const float* height = column->TryGet(*cellZ);
  return height ? *height : 0.0f;
}

void TerrainNavData::CollectData() {
  if (engine::Application::isPlaying()) {
    engine::Debug::LogWarning("TerrainNavData  CollectData can only be called in Editor mode");
    return;
  }
  engine::NavMeshTriangulation triangulation = engine::NavMesh::CalculateTriangulation();
  if (triangulation.vertices.empty()) {
    engine::Debug::LogError("Can't get nav mesh data!", this);
    return;
  }
  auto* collider = Halcyra::ComponentExtensions::GetOrAddComponent<engine::MeshCollider>(*this);
  auto mesh = engine::MakeObject<engine::Mesh>();
  mesh->set_vertices(std::move(triangulation.vertices));
  mesh->set_triangles(std::move(triangulation.indices));
  collider->sharedMesh = mesh;
  engine::Transform& own = *transform();
  // The vertices are in world coordinates, so the object must sit at the origin, unrotated and
  // unscaled, for the collider to match them.
  own.set_position(engine::Vector3::zero);
  own.set_rotation(engine::Quaternion::identity);
  own.set_localScale(engine::Vector3::one);

  engine::GameObject* size = engine::FindGameObjectWithTag("TerSize");
  // Giving up here keeps the earlier heights, although the collider and the transform have already
  // been changed.
  if (!size) {
    engine::Debug::LogError("Can't get ter size data!");
    return;
  }
  // The tagged object's scale serves as the scene's extent; the grid starts at the world origin
  // and covers positive x and z only.
  const std::int32_t lastX = LastCell(size->transform()->localScale().x);
  const std::int32_t lastZ = LastCell(size->transform()->localScale().z);
  // Emptied before the loops because adding a key that already exists fails.
  heightData.Clear();
  // The mask names this object's own layer, so other colliders on that layer can be hit as well.
  const int mask = engine::LayerMask::GetMask({engine::LayerMask::LayerToName(gameObject()->layer())});
  for (std::int32_t x = 0; x <= lastX; ++x) {
    YToHeight column;
    for (std::int32_t z = 0; z <= lastZ; ++z) {
      const engine::Ray down(engine::Vector3(static_cast<float>(x), kRayHeight, static_cast<float>(z)),
                             engine::Vector3::down);
      engine::RaycastHit hit;
      // A ray that misses stores nothing, which GetHeight later answers with 0.
      if (engine::Physics::Raycast(down, hit, std::numeric_limits<float>::infinity(), mask)) {
        column.Add(z, hit.point.y);
      }
    }
    // A column without a single hit is left out, keeping the saved data small.
    if (!column.empty()) heightData.Add(x, std::move(column));
  }
}

}  // namespace Vesk
