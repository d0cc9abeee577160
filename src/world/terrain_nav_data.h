#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "foundation/serializable_dictionary.h"

namespace Vesk {

// The ground heights of a scene's walkable cells, one world unit apart, baked in the editor.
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

  // Saved field.
  XToY heightData;
};

}  // namespace Vesk
