/*
 * Keeps a walk grid as one flat vector of cells and turns row and column numbers into cells and
 * positions. Rows run along x and columns along z, and the corner methods go through GetCell, so
 * they share its bounds check and its log line. Build fills an empty grid, while Resize lays
 * existing cells out again for new counts. The two records describe the fields to the engine by
 * name.
 */
#include "world/scene_grid.h"

#include <string>

#include "engine/core/console.h"

const engine::RecordInfo& SceneCell::StaticRecord() {
  // Built on the first call and shared by later ones.
  static const engine::RecordInfo info =
      engine::MakeRecord<SceneCell>("SceneCell", [](engine::RecordBuilder<SceneCell>& record) {
        record.Field("heightLT", &SceneCell::heightLT)
            .Field("heightRT", &SceneCell::heightRT)
            .Field("heightLB", &SceneCell::heightLB)
            .Field("heightRB", &SceneCell::heightRB)
            .Field("ground", &SceneCell::ground);
      });
  return info;
}

const engine::RecordInfo& SceneGrid::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<SceneGrid>("SceneGrid", [](engine::RecordBuilder<SceneGrid>& record) {
        record.Field("row", &SceneGrid::row)
            .Field("column", &SceneGrid::column)
            .Field("cellSize", &SceneGrid::cellSize)
            .Field("cells", &SceneGrid::cells);
      });
  return info;
}

ENGINE_DEFINE_TYPE(SceneGridView, "SceneGridView")

void SceneGrid::Build(int newRow, int newColumn) {
  if (newRow < 0 || newColumn < 0) {
    engine::Debug::LogError("SceneGrid::Build refuses a negative size: " + std::to_string(newRow) + " x " +
                            std::to_string(newColumn));
    return;
  }
  row = newRow;
  column = newColumn;
  // Cells that are already there stay untouched and in their old order; only the counts change.
  if (cells.empty() && row > 0 && column > 0)
    cells.assign(static_cast<std::size_t>(row) * column, SceneCell());
}

void SceneGrid::Resize(int newRow, int newColumn) {
  if (newRow < 0 || newColumn < 0) {
    engine::Debug::LogError("SceneGrid::Resize refuses a negative size: " + std::to_string(newRow) + " x " +
                            std::to_string(newColumn));
    return;
  }
  // The new cells are gathered apart while `row` and `column` still hold the old counts, since the
  // old index depends on them. Going from 2 x 3 to 3 x 4, cell (1, 2) moves from index 5 to index
  // 6.
  std::vector<SceneCell> rebuilt;
  rebuilt.reserve(static_cast<std::size_t>(newRow) * static_cast<std::size_t>(newColumn));
  for (int r = 0; r < newRow; ++r) {
    for (int c = 0; c < newColumn; ++c) {
      const std::size_t old =
          static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * static_cast<std::size_t>(column);
      // The column test stops a new column from reading the next row: with 3 old columns, (0, 3)
      // would land on index 3, which is cell (1, 0). The size test covers counts that promise more
      // cells than the vector holds.
      const bool kept = r < row && c < column && old < cells.size();
      rebuilt.push_back(kept ? cells[old] : SceneCell());
    }
  }
  cells = std::move(rebuilt);
  row = newRow;
  column = newColumn;
}

// The pointer leads into the vector, so it must not be kept across a Resize, or across a Build
// that fills the grid.
SceneCell* SceneGrid::GetCell(int cellRow, int cellColumn) {
  const bool inside = cellRow >= 0 && cellRow < row && cellColumn >= 0 && cellColumn < column &&
                      static_cast<std::size_t>(cellColumn + cellRow * column) < cells.size();
  if (!inside) {
    engine::Debug::Log("row = " + std::to_string(cellRow) + ", column = " + std::to_string(cellColumn));
    return nullptr;
  }
  return &cells[static_cast<std::size_t>(cellColumn + cellRow * column)];
}

// Leaves a gap of 0.5 between cells and does no bounds check, so any numbers give a position. With
// the default cell size, (2, 3) gives (2, 3), whereas the corner methods below place cells edge to
// edge.
engine::Vector2 SceneGrid::GetCellPosition(int cellRow, int cellColumn) const {
  return {cellRow * (cellSize.x + 0.5f), cellColumn * (cellSize.y + 0.5f)};
}

// With the default cell size, the corner of (2, 3) lies at x 1.0, z 1.5.
engine::Vector3 SceneGrid::GetCellPositionLT(int cellRow, int cellColumn) {
  const SceneCell* cell = GetCell(cellRow, cellColumn);
  return cell ? engine::Vector3(cellRow * cellSize.x, cell->heightLT, cellColumn * cellSize.y)
              : engine::Vector3::zero;
}

// Right means one row further along x. This corner shares its x and z with the LT corner of the
// next row's cell, but each cell stores its own height, so the two may differ.
engine::Vector3 SceneGrid::GetCellPositionRT(int cellRow, int cellColumn) {
  const SceneCell* cell = GetCell(cellRow, cellColumn);
  return cell ? engine::Vector3((cellRow + 1) * cellSize.x, cell->heightRT, cellColumn * cellSize.y)
              : engine::Vector3::zero;
}

engine::Vector3 SceneGrid::GetCellPositionLB(int cellRow, int cellColumn) {
  const SceneCell* cell = GetCell(cellRow, cellColumn);
  return cell ? engine::Vector3(cellRow * cellSize.x, cell->heightLB, (cellColumn + 1) * cellSize.y)
              : engine::Vector3::zero;
}

// For (2, 3) with the default cell size this is x 1.5, z 2.0.
engine::Vector3 SceneGrid::GetCellPositionRB(int cellRow, int cellColumn) {
  const SceneCell* cell = GetCell(cellRow, cellColumn);
  return cell ? engine::Vector3((cellRow + 1) * cellSize.x, cell->heightRB, (cellColumn + 1) * cellSize.y)
              : engine::Vector3::zero;
}
