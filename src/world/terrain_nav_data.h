#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "foundation/serializable_dictionary.h"

namespace Vesk {

// The ground heights of a scene's walkable cells, one world unit apart at whole coordinates, baked in
// the editor from the navigation mesh. It keeps its object on the layer "ColliderScene".
class TerrainNavData : public engine::Behaviour {
  ENGINE_OBJECT(TerrainNavData, engine::Behaviour)

 public:
  // World z -> ground height of one column.
  class YToHeight : public Halcyra::SerializableDictionary<std::int32_t, float> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("Vesk.TerrainNavData.YToHeight");
      return info;
    }
  };
  // World x -> its column; columns without any hit are absent.
  class XToY : public Halcyra::SerializableDictionary<std::int32_t, YToHeight> {
   public:
    static const engine::RecordInfo& StaticRecord() {
      static const engine::RecordInfo info = DescribeRecord("Vesk.TerrainNavData.XToY");
      return info;
    }
  };

  static constexpr float kRayHeight = 500.0f;

  // The height of the cell nearest to (x, z), halves rounding to the even cell; 0 for a cell without
  // data and for a coordinate that names no cell (not finite, or beyond the 32-bit range).
  float GetHeight(float x, float z) const;

  // The editor's bake, refused while the game is playing: the navigation mesh becomes this object's
  // mesh collider (the object is put at the origin, unturned and unscaled), then for every whole x and
  // z from 0 up to the extent of the object tagged "TerSize" a ray straight down from a height of 500,
  // against the colliders of this object's layer only, gives the height of that cell; the grid is
  // replaced as a whole, keeping only the columns that had a hit.
  void CollectData();

  // Saved field.
  XToY heightData;

 protected:
  void Awake() override;
};

}  // namespace Vesk
