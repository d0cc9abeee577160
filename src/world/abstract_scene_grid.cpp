/*
 * Keeps a grid of cells with four corner heights each and draws it as block meshes under a child
 * object. Initialize and Resize bring the cell storage in line with `row` and `column`; UpdateMesh
 * then turns the cells into vertices through Blocks and BuildBlock. For later edits BlockOf maps a
 * cell to its block and first vertex, the kept array is changed there, and the whole array goes to
 * that block's mesh. The five per-block vectors share one index, so they are filled and cleared
 * together. A change of size needs a redraw before single cells are coloured or moved.
 */
#include "world/abstract_scene_grid.h"

#include <algorithm>
#include <string>

#include "engine/assets/material.h"
#include "engine/assets/shader.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "foundation/inspector_attributes.h"

namespace Halcyra {

namespace {

constexpr const char* kRootName = "SceneGridRoot";
constexpr int kDefaultCount = 32;

// Rounds up for value >= 0 and by > 0: with by = 64, 0 gives 0, 64 gives 1 and 65 gives 2.
int CeilDiv(int value, int by) { return (value + by - 1) / by; }

// The four corners of one cell in drawing order: LT, RT, RB, LB.
constexpr int kTriangles[] = {2, 1, 0, 0, 3, 2};
// Index pairs for the four edges, the last one closing the loop from LB to LT. Both tables count
// on the corner order that WriteCorners uses.
constexpr int kLines[] = {0, 1, 1, 2, 2, 3, 3, 0};

// A drawing object under the root with a mesh of its name.
engine::GameObject* MakeDrawingObject(engine::Transform* root, const std::string& name,
                                      const std::shared_ptr<engine::Mesh>& mesh, const char* shader) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->set_tag("EditorOnly");
  object->transform()->SetParent(root, false);
  object->transform()->set_localPosition(engine::Vector3::zero);
  // The mesh is shared with the lists BuildBlock fills, so later SetColors and SetVertices calls
  // reach this object without making it anew.
  object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  object->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(
      std::make_shared<engine::Material>(engine::Shader::Find(shader)));
  return object;
}

}  // namespace

const engine::RecordInfo& AbstractSceneCell::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<AbstractSceneCell>(
      "Halcyra.AbstractSceneCell", [](engine::RecordBuilder<AbstractSceneCell>& record) {
        record.Field("heightLT", &AbstractSceneCell::heightLT)
            .Field("heightRT", &AbstractSceneCell::heightRT)
            .Field("heightLB", &AbstractSceneCell::heightLB)
            .Field("heightRB", &AbstractSceneCell::heightRB);
      });
  return info;
}

// The cells are not registered here but saved by the derived class, so their count can differ from
// `row` and `column`; Initialize checks for that.
void AbstractSceneGrid::Describe(engine::TypeBuilder<AbstractSceneGrid>& type) {
  type.Field("row", &AbstractSceneGrid::row)
      .Field("column", &AbstractSceneGrid::column)
      .Field("cellSize", &AbstractSceneGrid::cellSize)
      .Field("groundMask", &AbstractSceneGrid::groundMask)
      .Attribute(std::make_shared<LayerMaskAttribute>())
      .Field("editing", &AbstractSceneGrid::editing)
      .Field("gridRoot", &AbstractSceneGrid::gridRoot);
}

ENGINE_DEFINE_TYPE(AbstractSceneGrid, "Halcyra.AbstractSceneGrid", &AbstractSceneGrid::Describe)

void AbstractSceneGrid::Initialize() {
  // Checked before the product below, because two negative sizes could pass it: -2 x -3 equals a
  // count of 6.
  if (row < 0 || column < 0) {
    engine::Debug::LogError("AbstractSceneGrid::Initialize refuses a negative size: " + std::to_string(row) +
                                " x " + std::to_string(column),
                            this);
    return;
  }
  // The test for zero is needed besides the comparison: an empty 0 x 0 grid has matching counts
  // but must still get its default size.
  if (CellCount() == 0 || CellCount() != row * column) {
    // Only the missing size is replaced: 0 x 10 becomes 32 x 10.
    if (row == 0) row = kDefaultCount;
    if (column == 0) column = kDefaultCount;
    // Old and new sizes are the same here, so stored cells stay at their index and only the gap is
    // filled: a 2 x 3 grid with 4 stored cells keeps 0 to 3 and gets new ones at 4 and 5.
    ResizeCells(row, column);
  }
  FindOrMakeRoot();
  // The mesh lists are not registered fields, so a root found with old children still counts as
  // undrawn while the lists are empty; UpdateMesh then clears those children first.
  if (!HasDrawing()) UpdateMesh();
  SetGridVisible(editing);
}

// Unlike Initialize, a zero is taken as it is: the grid ends up without cells and UpdateMesh
// leaves the root empty.
void AbstractSceneGrid::Resize(int newRow, int newColumn) {
  if (newRow < 0 || newColumn < 0) {
    engine::Debug::LogError("AbstractSceneGrid::Resize refuses a negative size: " + std::to_string(newRow) +
                                " x " + std::to_string(newColumn),
                            this);
    return;
  }
  if (CellCount() > 0) {
    ResizeCells(newRow, newColumn);
  } else {
    row = newRow;
    column = newColumn;
    // Old sizes of 0 x 0 mean no position counts as kept, so each cell is a new one.
    if (row > 0 && column > 0) RebuildCells(0, 0, row, column);
  }
  UpdateMesh();
}

void AbstractSceneGrid::ResizeCells(int newRow, int newColumn) {
  // Must run before `row` and `column` change, since the old column count locates the old cells:
  // going from 2 x 3 to 2 x 4, cell (1, 0) is read at index 3 and stored at index 4.
  RebuildCells(row, column, newRow, newColumn);
  row = newRow;
  column = newColumn;
}

void AbstractSceneGrid::FindOrMakeRoot() {
  engine::Transform* root = transform()->Find(kRootName);
  if (!root) {
    root = engine::GameObject::Create(kRootName)->transform();
    root->SetParent(transform(), false);
  }
  // Flags and local transform are set on a found root as well, so the drawing's space matches the
  // grid's own space after each call.
  root->gameObject()->set_hideFlags(engine::HideFlags::HideAndDontSave);
  root->set_localPosition(engine::Vector3::zero);
  root->set_localRotation(engine::Quaternion::identity);
  root->set_localScale(engine::Vector3::one);
  gridRoot = root;
}

void AbstractSceneGrid::SetGridVisible(bool visible) {
  if (engine::Transform* root = gridRoot.get()) root->gameObject()->SetActive(visible);
}

// The last test covers storage shorter than the sizes: in a 4 x 4 grid with 10 cells, (2, 1) has
// index 9 and is inside, (2, 2) has index 10 and is not.
bool AbstractSceneGrid::Inside(int cellRow, int cellColumn) const {
  return cellRow >= 0 && cellRow < row && cellColumn >= 0 && cellColumn < column &&
         cellColumn + cellRow * column < CellCount();
}

// The pointer leads into the derived class's storage. SceneGridOf replaces its vector on a
// rebuild, so do not keep the pointer across Resize or Initialize.
AbstractSceneCell* AbstractSceneGrid::GetCell(int cellRow, int cellColumn) {
  return Inside(cellRow, cellColumn) ? &CellAt(cellColumn + cellRow * column) : nullptr;
}

// With cells of 0.5 x 0.5, cell (2, 3) has LT at x 1.0, z 1.5 and RB at x 1.5, z 2.0. The zero
// vector is also a valid corner of cell (0, 0), so use GetCell to tell whether a cell exists.
engine::Vector3 AbstractSceneGrid::GetCellPositionLT(int cellRow, int cellColumn) {
  const AbstractSceneCell* cell = GetCell(cellRow, cellColumn);
  if (!cell) return engine::Vector3::zero;
  return {cellRow * cellSize.x, cell->heightLT, cellColumn * cellSize.y};
}

engine::Vector3 AbstractSceneGrid::GetCellPositionRT(int cellRow, int cellColumn) {
  const AbstractSceneCell* cell = GetCell(cellRow, cellColumn);
  if (!cell) return engine::Vector3::zero;
  return {(cellRow + 1) * cellSize.x, cell->heightRT, cellColumn * cellSize.y};
}

engine::Vector3 AbstractSceneGrid::GetCellPositionLB(int cellRow, int cellColumn) {
  const AbstractSceneCell* cell = GetCell(cellRow, cellColumn);
  if (!cell) return engine::Vector3::zero;
  return {cellRow * cellSize.x, cell->heightLB, (cellColumn + 1) * cellSize.y};
}

engine::Vector3 AbstractSceneGrid::GetCellPositionRB(int cellRow, int cellColumn) {
  const AbstractSceneCell* cell = GetCell(cellRow, cellColumn);
  if (!cell) return engine::Vector3::zero;
  return {(cellRow + 1) * cellSize.x, cell->heightRB, (cellColumn + 1) * cellSize.y};
}

float AbstractSceneGrid::SampleGroundHeight(float x, float z) const {
  // Starts at height 10000 and reaches down to -90000; ground above the start is not hit.
  const engine::Ray ray(engine::Vector3(x, 10000.0f, z), engine::Vector3(0, -1, 0));
  const engine::Transform* root = gridRoot.get();
  bool found = false;
  float highest = 0.0f;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, 100000.0f, groundMask)) {
    const engine::Transform* hitTransform = hit.collider->transform();
    if (hitTransform->parent() == transform()) continue;
    // Block objects hang under the root, not directly under the grid, so the parent test above
    // misses them. Without this line their colliders could be taken for ground.
    if (root && hitTransform->IsChildOf(root)) continue;
    // `found` lets ground below zero count: a single hit at -3 returns -3, not the initial 0. No
    // order of the hits is assumed.
    if (!found || hit.point.y > highest) highest = hit.point.y;
    found = true;
  }
  return highest;
}

void AbstractSceneGrid::FitToGround() {
  const engine::Vector3 origin = transform()->position();
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < column; ++c) {
      AbstractSceneCell* cell = GetCell(r, c);
      if (!cell) continue;
      auto sample = [&](engine::Vector3 corner) {
        // Turns the world height into grid space: ground at 12 under a grid at height 10 stores 2.
        // Without a hit the corner is stored as -10, which is world height 0.
        return SampleGroundHeight(origin.x + corner.x, origin.z + corner.z) - origin.y;
      };
      cell->heightLT = sample(GetCellPositionLT(r, c));
      cell->heightRT = sample(GetCellPositionRT(r, c));
      cell->heightLB = sample(GetCellPositionLB(r, c));
      cell->heightRB = sample(GetCellPositionRB(r, c));
    }
  }
  // One rebuild after the loop, which also turns the colours back to grey.
  UpdateMesh();
}

int AbstractSceneGrid::BlockColumnCount() const { return CeilDiv(column, blockColumns); }

// Lists blocks row by row, the order BlockOf's index relies on. A 100 x 130 grid gives 2 x 3
// blocks; the last starts at (64, 128) and holds 36 x 2 cells.
std::vector<AbstractSceneGrid::Block> AbstractSceneGrid::Blocks() const {
  std::vector<Block> blocks;
  if (row <= 0 || column <= 0) return blocks;
  for (int br = 0, rows = CeilDiv(row, blockRows); br < rows; ++br) {
    for (int bc = 0, columns = BlockColumnCount(); bc < columns; ++bc) {
      const int firstRow = br * blockRows;
      const int firstColumn = bc * blockColumns;
      blocks.push_back({firstRow, firstColumn, std::min(blockRows, row - firstRow),
                        std::min(blockColumns, column - firstColumn)});
    }
  }
  return blocks;
}

// Traced for 130 columns and cell (70, 129): block row 1, block column 2, width 2, first vertex 4
// * (1 + 6 * 2) = 52, block index 2 + 1 * 3 = 5.
int AbstractSceneGrid::BlockOf(int cellRow, int cellColumn, int& firstVertex) const {
  const int blockRow = cellRow / blockRows;
  const int blockColumn = cellColumn / blockColumns;
  // The last block column can be narrower than 64, and BuildBlock packs its cells by that real
  // width.
  const int width = std::min(blockColumns, column - blockColumn * blockColumns);
  firstVertex = 4 * ((cellColumn % blockColumns) + (cellRow % blockRows) * width);
  return blockColumn + blockRow * BlockColumnCount();
}

// Makes no bounds check; the cell must exist and `vertices` must have room for four entries.
void AbstractSceneGrid::WriteCellVertices(int cellRow, int cellColumn, engine::Vector3* vertices) {
  WriteCorners(CellAt(cellColumn + cellRow * column), cellRow, cellColumn, vertices);
}

void AbstractSceneGrid::WriteCorners(const AbstractSceneCell& cell, int cellRow, int cellColumn,
                                     engine::Vector3* vertices) const {
  const float low = static_cast<float>(cellRow) * cellSize.x;
  const float high = static_cast<float>(cellRow + 1) * cellSize.x;
  const float near = static_cast<float>(cellColumn) * cellSize.y;
  const float far = static_cast<float>(cellColumn + 1) * cellSize.y;
  vertices[0] = {low, cell.heightLT, near};
  vertices[1] = {high, cell.heightRT, near};
  vertices[2] = {high, cell.heightRB, far};
  vertices[3] = {low, cell.heightLB, far};
}

void AbstractSceneGrid::UpdateMesh() {
  if (!gridRoot) FindOrMakeRoot();
  engine::Transform* root = gridRoot.get();
  // The loop ends only because childCount drops on each pass, so the children have to be destroyed
  // at once rather than later.
  while (root->childCount() > 0)
    engine::Object::DestroyImmediate(root->GetChild(root->childCount() - 1)->gameObject());
  cellMeshes_.clear();
  cellVertices_.clear();
  cellColors_.clear();
  outlineMeshes_.clear();
  outlineVertices_.clear();
  const int blockColumnCount = BlockColumnCount();
  const std::vector<Block> blocks = Blocks();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // The division is reached only when there are blocks, and then the block column count is at
    // least 1.
    BuildBlock(blocks[i], static_cast<int>(i) / blockColumnCount, static_cast<int>(i) % blockColumnCount);
  }
}

void AbstractSceneGrid::BuildBlock(const Block& block, int blockRow, int blockColumn) {
  const std::size_t cellCount =
      static_cast<std::size_t>(block.rows) * static_cast<std::size_t>(block.columns);
  // Cells share no vertices, so each can have its own colour and heights. A full block has 4096
  // cells and 16384 vertices.
  std::vector<engine::Vector3> vertices(cellCount * 4);
  std::vector<int> triangles(cellCount * 6);
  std::vector<int> lines(cellCount * 8);
  std::size_t cell = 0;
  for (int r = 0; r < block.rows; ++r) {
    for (int c = 0; c < block.columns; ++c, ++cell) {
      WriteCellVertices(block.firstRow + r, block.firstColumn + c, &vertices[cell * 4]);
      const int first = static_cast<int>(cell * 4);
      // Shifts the corner table to this cell's vertices: cell 1 starts at 4 and gets 6, 5, 4, 4,
      // 7, 6.
      for (int k = 0; k < 6; ++k) triangles[cell * 6 + static_cast<std::size_t>(k)] = first + kTriangles[k];
      for (int k = 0; k < 8; ++k) lines[cell * 8 + static_cast<std::size_t>(k)] = first + kLines[k];
    }
  }
  std::vector<engine::Color32> colors(vertices.size(), kGrey);

  const std::string suffix = std::to_string(blockRow) + "-" + std::to_string(blockColumn);
  auto cellMesh = engine::MakeObject<engine::Mesh>("GridCell: " + suffix);
  cellMesh->SetVertices(vertices);
  cellMesh->SetTriangles(triangles);
  cellMesh->SetColors(colors);
  cellMesh->RecalculateBounds();
  engine::GameObject* cellObject =
      MakeDrawingObject(gridRoot.get(), cellMesh->name(), cellMesh, "Halcyra/Editor/GridCell");
  cellObject->AddComponent<engine::MeshCollider>()->sharedMesh = cellMesh;

  auto outlineMesh = engine::MakeObject<engine::Mesh>("GridOutline: " + suffix);
  outlineMesh->SetVertices(vertices);
  outlineMesh->SetIndices(lines, engine::MeshTopology::Lines);
  outlineMesh->RecalculateBounds();
  MakeDrawingObject(gridRoot.get(), outlineMesh->name(), outlineMesh, "Halcyra/Editor/GridOutline");

  cellMeshes_.push_back(std::move(cellMesh));
  outlineMeshes_.push_back(std::move(outlineMesh));
  // Copied before the move on the next line; the other way round the outline would get an emptied
  // vector.
  outlineVertices_.push_back(vertices);
  cellVertices_.push_back(std::move(vertices));
  cellColors_.push_back(std::move(colors));
}

// Needs both the meshes in memory and objects under the root, as either can be gone without the
// other.
bool AbstractSceneGrid::HasDrawing() const {
  return !cellMeshes_.empty() && cellMeshes_.size() == outlineMeshes_.size() && gridRoot &&
         gridRoot->childCount() > 0;
}

// `color` is called once per cell and must hold a function if the grid has cells. All arrays are
// filled first, so each mesh is sent its colours once.
void AbstractSceneGrid::FillGridColor(const CellColor& color) {
  if (!HasDrawing()) UpdateMesh();
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < column; ++c) {
      const AbstractSceneCell* cell = GetCell(r, c);
      if (!cell) continue;
      int first = 0;
      const int block = BlockOf(r, c, first);
      std::fill_n(cellColors_[static_cast<std::size_t>(block)].begin() + first, 4, color(*cell));
    }
  }
  for (std::size_t b = 0; b < cellMeshes_.size(); ++b) cellMeshes_[b]->SetColors(cellColors_[b]);
}

// Sends the colours of the whole block for one cell; FillGridColor suits changes to many cells.
void AbstractSceneGrid::SetCellColor(int cellRow, int cellColumn, engine::Color32 color) {
  if (!Inside(cellRow, cellColumn) || !HasDrawing()) return;
  int first = 0;
  const auto block = static_cast<std::size_t>(BlockOf(cellRow, cellColumn, first));
  std::fill_n(cellColors_[block].begin() + first, 4, color);
  cellMeshes_[block]->SetColors(cellColors_[block]);
}

// Change the heights through GetCell first, then call this. Unlike UpdateMesh it keeps the
// colours. Adjoining cells keep their own copies of a shared corner and need their own call.
void AbstractSceneGrid::UpdateCellHeight(int cellRow, int cellColumn) {
  if (!Inside(cellRow, cellColumn) || !HasDrawing()) return;
  int first = 0;
  const auto block = static_cast<std::size_t>(BlockOf(cellRow, cellColumn, first));
  WriteCellVertices(cellRow, cellColumn, &cellVertices_[block][static_cast<std::size_t>(first)]);
  // The outline mesh has a separate vertex array, which must follow or the lines would stay at the
  // old height.
  WriteCellVertices(cellRow, cellColumn, &outlineVertices_[block][static_cast<std::size_t>(first)]);
  cellMeshes_[block]->SetVertices(cellVertices_[block]);
  cellMeshes_[block]->RecalculateBounds();
  outlineMeshes_[block]->SetVertices(outlineVertices_[block]);
  outlineMeshes_[block]->RecalculateBounds();
}

}  // namespace Halcyra
