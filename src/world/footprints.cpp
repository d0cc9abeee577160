/*
 * Draws footprints as quads in a single mesh whose slots are reused in a ring. Awake sizes the
 * arrays for maxFootprints quads and builds the table of atlas coordinates; AddFootprint then
 * checks the print index, overwrites the next slot through WriteSlot and sends the arrays to the
 * mesh. Since a slot fixes where its vertices and indices lie, a new print replaces the oldest one
 * without moving the others.
 */
#include "world/footprints.h"

#include <string>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_filter.h"
#include "foundation/log_system.h"

namespace Halcyra {

namespace {

void DescribeFootprints(engine::TypeBuilder<Footprints>& type) {
  type.Field("maxFootprints", &Footprints::maxFootprints)
      .Field("groundOffset", &Footprints::groundOffset)
      .Field("printRow", &Footprints::printRow)
      .Field("printColumn", &Footprints::printColumn);
}

Logger& Log() { return LogSystem::GetLogger("Footprints"); }

}  // namespace

ENGINE_DEFINE_TYPE(Footprints, "Halcyra.Footprints", &DescribeFootprints)

void Footprints::Awake() {
  engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
  mesh_ = filter->mesh();
  mesh_->set_name("Footprints Mesh");
  if (maxFootprints > 0) {
    const auto slots = static_cast<std::size_t>(maxFootprints);
    vertices_.assign(slots * 4, engine::Vector3::zero);
    normals_.assign(slots * 4, engine::Vector3::zero);
    uvs_.assign(slots * 4, engine::Vector2::zero);
    uvs2_.assign(slots * 4, engine::Vector2::zero);
    // With every index 0 the unused slots are triangles without area, which draw nothing.
    triangles_.assign(slots * 6, 0);
  } else {
    engine::Debug::LogError("Footprints::Awake error!maxFootprints must be positive!maxFootprints=" +
                                std::to_string(maxFootprints),
                            this);
  }
  BuildAtlas();
  engine::Debug::Assert(!instance, "Footprints: an instance already exists", this);
  instance = this;
}

void Footprints::OnDestroy() {
  // Leaves the reference alone when it already names another instance.
  if (instance.get() == this) instance.reset();
}

void Footprints::BuildAtlas() {
  atlas_.clear();
  // The table stays empty here, so IndexInAtlas refuses every index.
  if (printRow < 1 || printColumn < 1) return;
  const float w = 1.0f / static_cast<float>(printColumn);
  const float h = 1.0f / static_cast<float>(printRow);
  for (int r = 0; r < printRow; ++r) {
    for (int c = 0; c < printColumn; ++c) {
      const float left = static_cast<float>(c) * w;
      const float bottom = static_cast<float>(r) * h;
      // Four entries per cell: bottom right, bottom left, top right, top left. Cells run along the
      // rows from the bottom, so with 2 rows and 4 columns index 6 is row 1, column 2, starting at
      // (0.5, 0.5).
      atlas_.insert(atlas_.end(),
                    {{left + w, bottom}, {left, bottom}, {left + w, bottom + h}, {left, bottom + h}});
    }
  }
}

bool Footprints::IndexInAtlas(int printIndex) const {
  // Multiplied in 64 bits, since a large index times 4 could overflow an int.
  return printIndex >= 0 &&
         static_cast<std::int64_t>(printIndex) * 4 < static_cast<std::int64_t>(atlas_.size());
}

void Footprints::AddFootprint(engine::Vector3 pos, engine::Vector3 fwd, engine::Vector3 rht,
                              engine::Vector2 size, int printIndex, bool mirror, float duration,
                              float fadeout) {
  if (!IndexInAtlas(printIndex)) {
    Log().LogWarning("The print index is out of the range: {0}", printIndex);
    return;
  }
  if (vertices_.empty() || !mesh_) return;
  const int slot = nextSlot_;
  WriteSlot(slot, pos, fwd, rht, size, printIndex, mirror, duration, fadeout);
  // With maxFootprints 3 the slots run 0, 1, 2, 0, so the fourth print replaces the first.
  nextSlot_ = slot + 1 >= maxFootprints ? 0 : slot + 1;
  RefreshMesh();
}

void Footprints::WriteSlot(int slot, engine::Vector3 pos, engine::Vector3 fwd, engine::Vector3 rht,
                           engine::Vector2 size, int printIndex, bool mirror, float duration, float fadeout) {
  // pos is the centre of the print; size.y is its length along fwd and size.x its width along rht.
  const engine::Vector3 along = fwd * (size.y / 2.0f);
  const engine::Vector3 across = rht * (size.x / 2.0f);
  corners_[0] = pos + along - across;
  corners_[1] = pos + along + across;
  corners_[2] = pos - along - across;
  corners_[3] = pos - along + across;
  // Mirrored prints take the atlas entries as they are; plain ones swap left and right.
  static constexpr int kMirrored[] = {0, 1, 2, 3};
  // Corner 0, front left, takes entry 1, the cell's bottom left, so the front of the print shows
  // the bottom edge of the cell.
  static constexpr int kPlain[] = {1, 0, 3, 2};
  const int* order = mirror ? kMirrored : kPlain;
  // Holds the level time at which the duration ends, and the fadeout. It goes to all four corners,
  // so the values are constant across the quad.
  const engine::Vector2 stamp(engine::Time::timeSinceLevelLoad() + duration, fadeout);
  const auto first = static_cast<std::size_t>(slot) * 4;
  const auto cell = static_cast<std::size_t>(printIndex) * 4;
  for (std::size_t k = 0; k < 4; ++k) {
    // Lifted along world up so that the print does not lie in the same plane as the ground and
    // flicker.
    vertices_[first + k] = corners_[k] + engine::Vector3::up * groundOffset;
    normals_[first + k] = engine::Vector3::up;
    uvs_[first + k] = atlas_[cell + static_cast<std::size_t>(order[k])];
    uvs2_[first + k] = stamp;
  }
  const int v = slot * 4;
  // Slot 2 gives 8, 9, 10 and 10, 9, 11: two triangles that share the edge 9-10 and wind the same
  // way.
  const int quad[] = {v, v + 1, v + 2, v + 2, v + 1, v + 3};
  std::copy(std::begin(quad), std::end(quad), triangles_.begin() + static_cast<std::ptrdiff_t>(slot) * 6);
}

void Footprints::RefreshMesh() {
  // The vertices go first because the triangles refer to them by index, and the bounds are
  // recalculated last from the new positions. Whole arrays are sent for each print, so the cost
  // follows maxFootprints, not the number of visible prints.
  mesh_->SetVertices(vertices_);
  mesh_->SetNormals(normals_);
  mesh_->SetTriangles(triangles_);
  mesh_->SetUVs(0, uvs_);
  mesh_->SetUVs(1, uvs2_);
  mesh_->RecalculateBounds();
}

}  // namespace Halcyra
