#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/render/mesh.h"

namespace Halcyra {

// Footprints on the ground in one mesh: a ring of `maxFootprints` quads, each showing one cell of a
// `printRow` × `printColumn` atlas and stamped in its second texture coordinates with (expiry time
// since the scene load, fade-out length) for the shader to fade it. A new print overwrites the
// oldest once the ring is full. One a scene, reachable through Instance.
class Footprints : public engine::Behaviour {
  ENGINE_OBJECT(Footprints, engine::Behaviour)

 public:
  static Footprints* Instance() { return instance.get(); }

  // size: (width, length). A print index outside the atlas is logged at warning level and ignored.
  void AddFootprint(engine::Vector3 pos, engine::Vector3 fwd, engine::Vector3 rht, engine::Vector2 size,
                    int printIndex, bool mirror, float duration, float fadeout);

  engine::Mesh* mesh() const { return mesh_.get(); }
  // Four texture coordinates an atlas cell.
  const std::vector<engine::Vector2>& atlas() const { return atlas_; }
  int nextSlot() const { return nextSlot_; }

  // Saved fields.
  std::int32_t maxFootprints = 256;
  float groundOffset = 0.02f;
  std::int32_t printRow = 2;
  std::int32_t printColumn = 4;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildAtlas();
  bool IndexInAtlas(int printIndex) const;
  void WriteSlot(int slot, engine::Vector3 pos, engine::Vector3 fwd, engine::Vector3 rht,
                 engine::Vector2 size, int printIndex, bool mirror, float duration, float fadeout);
  void RefreshMesh();

  static inline engine::Ref<Footprints> instance;

  engine::Ref<engine::Mesh> mesh_;
  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Vector3> normals_;
  std::vector<engine::Vector2> uvs_;
  std::vector<engine::Vector2> uvs2_;
  std::vector<int> triangles_;
  std::vector<engine::Vector2> atlas_;
  engine::Vector3 corners_[4];
  int nextSlot_ = 0;
};

}  // namespace Halcyra
