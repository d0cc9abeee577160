#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "engine/core/type_registry.h"

// Scrolls texture offsets of its object's own material continuously, by the smoothed frame time;
// the offsets are never wrapped. Without a renderer, or with a materialIndex outside its materials,
// it does nothing (one error when it wakes).
class ScrollUv : public engine::Behaviour {
  ENGINE_OBJECT(ScrollUv, engine::Behaviour)

 public:
  struct UVScrollCfg {
    std::string texName = "_MainTex";
    engine::Vector2 uvOffset;  // offset change per second
    static const engine::RecordInfo& StaticRecord();
  };

  // Saved fields.
  std::vector<UVScrollCfg> _uvScrolls;
  std::int32_t materialIndex = 0;

  const std::vector<engine::Vector2>& uvPositions() const { return _uvPos; }
  const std::shared_ptr<engine::Material>& targetMaterial() const { return _dstMat; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<engine::Vector2> _uvPos;
  std::shared_ptr<engine::Material> _dstMat;
};
