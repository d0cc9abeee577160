#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/type_registry.h"

// The older walk grid without drawing: a cell with four corner heights and its ground kind.
class SceneCell {
 public:
  enum class GroudType { Block = 0, Walkable = 1, Safety = 2 };

  float HeightLT() const { return heightLT; }
  float HeightRT() const { return heightRT; }
  float HeightLB() const { return heightLB; }
  float HeightRB() const { return heightRB; }
  GroudType Ground() const { return ground; }
  void set_Ground(GroudType type) { ground = type; }

  float heightLT = 0.0f;
  float heightRT = 0.0f;
  float heightLB = 0.0f;
  float heightRB = 0.0f;
  GroudType ground = GroudType::Walkable;

  static const engine::RecordInfo& StaticRecord();
};

// `row` × `column` cells stored row-major (index = column + row × `column`). A cell outside the grid
// is logged as "row = R, column = C" and answers none; its corners are then the zero vector.
class SceneGrid {
 public:
  // Sets the counts and, without cells and with both counts positive, makes every cell walkable; a
  // negative count is refused with a console error.
  void Build(int newRow, int newColumn);
  // Keeps the cells inside both sizes and adds walkable ones; a negative count is refused with a
  // console error.
  void Resize(int newRow, int newColumn);
  SceneCell* GetCell(int cellRow, int cellColumn);
  // (row × (sx + 0.5), column × (sz + 0.5)).
  engine::Vector2 GetCellPosition(int cellRow, int cellColumn) const;
  engine::Vector3 GetCellPositionLT(int cellRow, int cellColumn);
  engine::Vector3 GetCellPositionRT(int cellRow, int cellColumn);
  engine::Vector3 GetCellPositionLB(int cellRow, int cellColumn);
  engine::Vector3 GetCellPositionRB(int cellRow, int cellColumn);

  std::int32_t row = 0;
  std::int32_t column = 0;
  engine::Vector2 cellSize{0.5f, 0.5f};
  std::vector<SceneCell> cells;

  static const engine::RecordInfo& StaticRecord();
};

// Marks the object that shows a scene grid; it has no behaviour.
class SceneGridView : public engine::Behaviour {
  ENGINE_OBJECT(SceneGridView, engine::Behaviour)
};
