#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/render/mesh.h"

namespace Halcyra {

// One cell of a scene grid: the heights of its four corners. L/R is the low/high x side of the cell,
// T/B the low/high z side.
class AbstractSceneCell {
 public:
  float HeightLT() const { return heightLT; }
  void set_HeightLT(float height) { heightLT = height; }
  float HeightRT() const { return heightRT; }
  void set_HeightRT(float height) { heightRT = height; }
  float HeightLB() const { return heightLB; }
  void set_HeightLB(float height) { heightLB = height; }
  float HeightRB() const { return heightRB; }
  void set_HeightRB(float height) { heightRB = height; }

  float heightLT = 0.0f;
  float heightRT = 0.0f;
  float heightLB = 0.0f;
  float heightRB = 0.0f;

  static const engine::RecordInfo& StaticRecord();
};

// An editing aid for laying a walk grid over a scene: `row` × `column` cells (rows along x, columns
// along z, stored row-major: index = column + row × `column`), fitted to the ground and drawn as
// coloured quads with outlines under the hidden, unsaved child "SceneGridRoot". The drawing is cut
// into blocks of 64 × 64 cells, each a cell object (mesh, collider, renderer) and an outline object.
// The cell type is the derived class's (SceneGridOf<TCell>).
class AbstractSceneGrid : public engine::Behaviour {
  ENGINE_OBJECT(AbstractSceneGrid, engine::Behaviour)

 public:
  static constexpr int blockRows = 64;
  static constexpr int blockColumns = 64;
  static inline const engine::Color32 kGrey{128, 128, 128, 255};

  using CellColor = std::function<engine::Color32(const AbstractSceneCell& cell)>;

  // Makes the cells when their count does not match (a zero count becomes 32), finds or makes the
  // drawing root, draws when there is no drawing yet and shows it as `editing` says.
  void Initialize();
  // Keeps the cells inside both sizes, adds new ones and draws anew; a negative count is refused
  // with a console error.
  void Resize(int newRow, int newColumn);
  // (De)activates the drawing root.
  void SetGridVisible(bool visible);
  // Every corner height from the ground below it, then draws anew.
  void FitToGround();
  // None outside the grid.
  AbstractSceneCell* GetCell(int cellRow, int cellColumn);
  // Corner positions in grid space; the zero vector outside the grid.
  engine::Vector3 GetCellPositionLT(int cellRow, int cellColumn);
  engine::Vector3 GetCellPositionRT(int cellRow, int cellColumn);
  engine::Vector3 GetCellPositionLB(int cellRow, int cellColumn);
  engine::Vector3 GetCellPositionRB(int cellRow, int cellColumn);
  // Draws when there is no drawing, then colours every cell.
  void FillGridColor(const CellColor& color);
  // These two do nothing outside the grid or before the drawing exists.
  void SetCellColor(int cellRow, int cellColumn, engine::Color32 color);
  void UpdateCellHeight(int cellRow, int cellColumn);
  // Builds the drawing anew from the cells.
  void UpdateMesh();
  // The highest ground hit below (x, z) in the ground mask, leaving out the grid's own children and
  // drawing; 0 without one.
  float SampleGroundHeight(float x, float z) const;

  engine::Vector2 CellSize() const { return cellSize; }
  int Row() const { return row; }
  int Column() const { return column; }

  // The drawing, one entry per block (block row × block columns + block column).
  const std::vector<std::shared_ptr<engine::Mesh>>& cellMeshes() const { return cellMeshes_; }
  const std::vector<std::shared_ptr<engine::Mesh>>& outlineMeshes() const { return outlineMeshes_; }

  // Saved fields.
  std::int32_t row = 0;
  std::int32_t column = 0;
  engine::Vector2 cellSize{0.5f, 0.5f};
  std::int32_t groundMask = 256;
  bool editing = true;
  engine::Ref<engine::Transform> gridRoot;

 protected:
  static void Describe(engine::TypeBuilder<AbstractSceneGrid>& type);

  // The cells, as the derived class stores them.
  virtual int CellCount() const = 0;
  virtual AbstractSceneCell& CellAt(int index) = 0;
  // A new row-major array of rows × columns: a position inside the old sizes keeps its cell (when
  // the old array has it), every other gets a new cell.
  virtual void RebuildCells(int oldRow, int oldColumn, int newRow, int newColumn) = 0;

 private:
  // The cells of one drawing block and where its arrays are.
  struct Block {
    int firstRow = 0;
    int firstColumn = 0;
    int rows = 0;
    int columns = 0;
  };

  bool Inside(int cellRow, int cellColumn) const;
  void ResizeCells(int newRow, int newColumn);
  void FindOrMakeRoot();
  std::vector<Block> Blocks() const;
  int BlockColumnCount() const;
  // The block of a cell inside the grid and the cell's first vertex in it.
  int BlockOf(int cellRow, int cellColumn, int& firstVertex) const;
  // The four corners of a cell inside the grid, in drawing order (LT, RT, RB, LB).
  void WriteCellVertices(int cellRow, int cellColumn, engine::Vector3* vertices);
  void WriteCorners(const AbstractSceneCell& cell, int cellRow, int cellColumn, engine::Vector3* vertices) const;
  void BuildBlock(const Block& block, int blockRow, int blockColumn);
  bool HasDrawing() const;

  std::vector<std::shared_ptr<engine::Mesh>> cellMeshes_;
  std::vector<std::vector<engine::Vector3>> cellVertices_;
  std::vector<std::vector<engine::Color32>> cellColors_;
  std::vector<std::shared_ptr<engine::Mesh>> outlineMeshes_;
  std::vector<std::vector<engine::Vector3>> outlineVertices_;
};

// The scene grid over a cell type of the derived class's choice (derived from AbstractSceneCell and
// a saved record); the derived class saves `cells` and may make its new cells otherwise.
template <class TCell>
class SceneGridOf : public AbstractSceneGrid {
 public:
  std::vector<TCell> cells;

 protected:
  virtual TCell CreateCell() const { return TCell{}; }

  int CellCount() const override { return static_cast<int>(cells.size()); }
  AbstractSceneCell& CellAt(int index) override { return cells[static_cast<std::size_t>(index)]; }
  void RebuildCells(int oldRow, int oldColumn, int newRow, int newColumn) override {
    std::vector<TCell> rebuilt;
    rebuilt.reserve(static_cast<std::size_t>(newRow) * static_cast<std::size_t>(newColumn));
    for (int r = 0; r < newRow; ++r) {
      for (int c = 0; c < newColumn; ++c) {
        const std::size_t old =
            static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * static_cast<std::size_t>(oldColumn);
        const bool kept = r < oldRow && c < oldColumn && old < cells.size();
        rebuilt.push_back(kept ? cells[old] : CreateCell());
      }
    }
    cells = std::move(rebuilt);
  }
};

}  // namespace Halcyra
