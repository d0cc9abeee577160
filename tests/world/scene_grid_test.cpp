// The scene grid: block tables and their vertex, colour and index layout, resizing, fitting to the
// ground (never to the grid's own children or drawing), a scene saved without the drawing; the
// older grid without drawing.
#include "world/abstract_scene_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/shader.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_tree_writer.h"
#include "world/scene_grid.h"

namespace {

using Halcyra::AbstractSceneCell;

// A grid over the plain cell, as content tools derive one.
class PlainGrid : public Halcyra::SceneGridOf<AbstractSceneCell> {
  ENGINE_OBJECT(PlainGrid, Halcyra::SceneGridOf<AbstractSceneCell>)
};

void DescribePlainGrid(engine::TypeBuilder<PlainGrid>& type) {
  // The member is inherited, so the address taken here has the base class's pointer-to-member
  // type. The explicitly typed variable converts it to a member of PlainGrid before it is passed
  // to Field.
  std::vector<AbstractSceneCell> PlainGrid::*cells = &PlainGrid::cells;
  type.Field("cells", cells);
}

}  // namespace

ENGINE_DEFINE_TYPE(PlainGrid, "Tests.PlainGrid", &DescribePlainGrid)

namespace {

// Builds grids on live engine objects and finds their drawing by name.
class SceneGridTest : public engine_testing::EngineTest {
 protected:
  PlainGrid* MakeGrid(int rows, int columns, engine::Vector3 position = engine::Vector3::zero) {
    engine::GameObject* object = engine::GameObject::Create("Grid");
    object->transform()->set_position(position);
    PlainGrid* grid = object->AddComponent<PlainGrid>();
    // The counts must be set before Initialize, which builds the cells and blocks from them; a
    // count left at zero would be replaced by 32.
    grid->row = rows;
    grid->column = columns;
    grid->Initialize();
    return grid;
  }
  // Looks below the grid's drawing root, not below the grid's object, and gives null when nothing
  // has that name.
  static engine::GameObject* Child(PlainGrid* grid, const std::string& name) {
    engine::Transform* found = grid->gridRoot->Find(name);
    return found ? found->gameObject() : nullptr;
  }
};

TEST_F(SceneGridTest, AHundredByTenGridDrawsTwoBlocksWithTheirVertexColourAndIndexLayout) {
  PlainGrid* grid = MakeGrid(100, 10);
  // A block holds up to 64 rows, so 100 rows split into 64 and 36. Each block has one object for
  // its cells and one for its outline, hence the four children.
  ASSERT_EQ(grid->cellMeshes().size(), 2u);
  EXPECT_EQ(grid->gridRoot->childCount(), 4);
  EXPECT_EQ(grid->gridRoot->gameObject()->name(), "SceneGridRoot");
  EXPECT_EQ(grid->gridRoot->gameObject()->hideFlags(), engine::HideFlags::HideAndDontSave);
  // These references are read again after the colour changes below, so the grid has to update its
  // meshes in place for the later checks to hold.
  const engine::Mesh& first = *grid->cellMeshes()[0];
  const engine::Mesh& second = *grid->cellMeshes()[1];
  EXPECT_EQ(first.name(), "GridCell: 0-0");
  EXPECT_EQ(second.name(), "GridCell: 1-0");
  EXPECT_EQ(first.vertices().size(), 64u * 10 * 4);
  EXPECT_EQ(second.vertices().size(), 36u * 10 * 4);
  EXPECT_EQ(first.colors32().front(), engine::Color32(128, 128, 128, 255));

  grid->GetCell(65, 3)->heightRB = 2.0f;
  // Carries the cell's changed corner into both the cell mesh and the outline mesh; the other
  // three corners stay at 0.
  grid->UpdateCellHeight(65, 3);
  // Cell (65, 3) is row 1, column 3 of the second block, ten cells wide: its first vertex is 52.
  const std::vector<engine::Vector3>& vertices = grid->cellMeshes()[1]->vertices();
  // Cells are 0.5 wide, with rows along x and columns along z: row 65 starts at x 32.5 and column
  // 3 at z 1.5. The positions count from the grid's origin, not from the block's.
  EXPECT_EQ(vertices[52], engine::Vector3(32.5f, 0, 1.5f));     // LT
  EXPECT_EQ(vertices[53], engine::Vector3(33.0f, 0, 1.5f));     // RT
  EXPECT_EQ(vertices[54], engine::Vector3(33.0f, 2.0f, 2.0f));  // RB
  EXPECT_EQ(vertices[55], engine::Vector3(32.5f, 0, 2.0f));     // LB
  EXPECT_EQ(grid->outlineMeshes()[1]->vertices()[54].y, 2.0f);
  // The cell is number 13 in its block, and each cell takes six triangle indices, so its own start
  // at 13 * 6 = 78.
  EXPECT_EQ(std::vector<int>(second.triangles().begin() + 78, second.triangles().begin() + 84),
            (std::vector<int>{54, 53, 52, 52, 55, 54}));
  const engine::Mesh& outline = *grid->outlineMeshes()[1];
  EXPECT_EQ(outline.topology(), engine::MeshTopology::Lines);
  // Outlines take eight indices a cell, two for each of the four edges, so this cell's start at 13
  // * 8 = 104.
  EXPECT_EQ(std::vector<int>(outline.indices().begin() + 104, outline.indices().begin() + 112),
            (std::vector<int>{52, 53, 53, 54, 54, 55, 55, 52}));

  grid->SetCellColor(65, 3, engine::Color32(255, 0, 0, 255));
  // Vertices 51 and 56 belong to the neighbouring cells, so they show that the colour stays within
  // the cell's own four.
  EXPECT_EQ(second.colors32()[51], engine::Color32(128, 128, 128, 255));
  EXPECT_EQ(second.colors32()[52], engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(second.colors32()[55], engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(second.colors32()[56], engine::Color32(128, 128, 128, 255));

  // The function is asked for each cell's colour. Cell (65, 3) is the one with a corner above 1,
  // so it alone turns blue, and the first block's last vertex shows that the fill spans both
  // blocks.
  grid->FillGridColor([](const AbstractSceneCell& cell) {
    return cell.heightRB > 1.0f ? engine::Color32(0, 0, 255, 255) : engine::Color32(255, 255, 255, 255);
  });
  EXPECT_EQ(second.colors32()[52], engine::Color32(0, 0, 255, 255));
  EXPECT_EQ(second.colors32()[56], engine::Color32(255, 255, 255, 255));
  EXPECT_EQ(first.colors32().back(), engine::Color32(255, 255, 255, 255));

  engine::GameObject* cells = Child(grid, "GridCell: 1-0");
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->tag(), "EditorOnly");
  // The filter and the collider share one mesh object, so the drawn shape and the one rays can hit
  // are the same.
  EXPECT_EQ(cells->GetComponent<engine::MeshFilter>()->sharedMesh.get(), &second);
  EXPECT_EQ(cells->GetComponent<engine::MeshCollider>()->sharedMesh.get(), &second);
  EXPECT_EQ(cells->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shader()->name(),
            "Halcyra/Editor/GridCell");
  engine::GameObject* lines = Child(grid, "GridOutline: 1-0");
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shader()->name(),
            "Halcyra/Editor/GridOutline");
}

TEST_F(SceneGridTest, ResizingKeepsTheLowCornerAndOutsideCellsAreNoneZeroOrIgnored) {
  PlainGrid* grid = MakeGrid(4, 4);
  // Each height spells out its cell, such as 12 for row 1, column 2, so a cell that survives shows
  // where it came from. Simply cutting the row-by-row list to four would leave 0, 1, 2, 3 instead
  // of 0, 1, 10, 11.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) grid->GetCell(r, c)->heightLT = static_cast<float>(r * 10 + c);
  grid->Resize(2, 2);
  ASSERT_EQ(grid->cells.size(), 4u);
  EXPECT_EQ(grid->GetCell(0, 0)->heightLT, 0.0f);
  EXPECT_EQ(grid->GetCell(0, 1)->heightLT, 1.0f);
  EXPECT_EQ(grid->GetCell(1, 0)->heightLT, 10.0f);
  EXPECT_EQ(grid->GetCell(1, 1)->heightLT, 11.0f);
  EXPECT_EQ(grid->cellMeshes()[0]->vertices().size(), 16u);

  // A negative count is logged and refused as a whole, so the row count stays at 2.
  grid->Resize(-1, 3);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_TRUE(capture->Contains("negative"));
  EXPECT_EQ(grid->GetCell(2, 0), nullptr);
  EXPECT_EQ(grid->GetCell(0, -1), nullptr);
  EXPECT_EQ(grid->GetCellPositionRB(2, 0), engine::Vector3::zero);
  // These two calls name cells outside the grid and are expected just to return.
  grid->SetCellColor(5, 5, engine::Color32(1, 2, 3, 4));
  grid->UpdateCellHeight(-1, 0);

  PlainGrid* fresh = engine::GameObject::Create("Fresh")->AddComponent<PlainGrid>();
  fresh->Initialize();
  EXPECT_EQ(fresh->Row(), 32) << "a zero count becomes 32";
  EXPECT_EQ(fresh->cells.size(), 32u * 32);
}

TEST_F(SceneGridTest, FittingSamplesBoxesAndMeshesButNeverTheGridsOwnChildrenOrDrawing) {
  PlainGrid* grid = MakeGrid(2, 1, {0, 0.5f, 0});
  grid->groundMask = -1;  // every layer, the drawing's too
  // A box whose top is at 2 under row 0, a ground mesh at 1 everywhere, and a child box at 5 over row 1.
  engine::GameObject* box = engine::GameObject::Create("Box");
  // The box is centred at y 0, so a height of 4 puts its top at 2. It spans x -0.3 to 0.7, which
  // covers row 0 but ends before row 1's far edge at x 1, where the ground mesh answers.
  box->AddComponent<engine::BoxCollider>()->size = {1.0f, 4.0f, 2.0f};
  box->transform()->set_position({0.2f, 0, 0.5f});
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  auto mesh = engine::MakeObject<engine::Mesh>();
  mesh->set_vertices({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}});
  mesh->set_triangles({0, 2, 1, 0, 3, 2});
  ground->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
  engine::GameObject* own = engine::GameObject::Create("Own");
  own->transform()->SetParent(grid->transform(), false);
  // Parented without keeping its world position, this box is centred on the grid and covers both
  // cells. If it were sampled, every corner would read 5.
  own->AddComponent<engine::BoxCollider>()->size = {10.0f, 10.0f, 10.0f};

  grid->FitToGround();
  // A reference, so the check after the second fit reads the cell's new height.
  const AbstractSceneCell& under = *grid->GetCell(0, 0);
  EXPECT_FLOAT_EQ(under.heightLT, 1.5f) << "the box top at 2, less the grid's height";
  EXPECT_FLOAT_EQ(under.heightLB, 1.5f);
  EXPECT_FLOAT_EQ(grid->GetCell(1, 0)->heightRB, 0.5f) << "the ground mesh at 1";
  EXPECT_FLOAT_EQ(grid->cellMeshes()[0]->vertices()[0].y, 1.5f);

  box->SetActive(false);
  grid->FitToGround();  // the first fit's drawing lies in the mask, at 2 over cell (0, 0)
  EXPECT_FLOAT_EQ(under.heightLT, 0.5f) << "not the last fit's drawing";

  ground->SetActive(false);
  // With nothing left to hit, the sample is 0 and not 0 less the grid's height of 0.5.
  EXPECT_EQ(grid->SampleGroundHeight(0.2f, 0.2f), 0.0f) << "only the grid's own child is there";
}

TEST_F(SceneGridTest, ASavedSceneKeepsTheCellsButNotTheDrawing) {
  PlainGrid* grid = MakeGrid(2, 2);
  // One distinct height makes the cell easy to find in the saved text, which has to hold the cells
  // but no trace of the drawing.
  grid->GetCell(1, 1)->heightRT = 3.0f;
  const std::string saved = engine::ObjectTreeWriter().WriteScene({grid->gameObject()}).dump();
  EXPECT_EQ(saved.find("SceneGridRoot"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("GridCell"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"heightRT\":3.0"), std::string::npos) << saved;
}

TEST_F(SceneGridTest, TheOlderGridLogsOutsideCellsAndSpacesItsCellPositions) {
  // This grid is a plain value, not a component, so it needs no game object and Build takes the
  // place of Initialize.
  SceneGrid grid;
  grid.Build(3, 2);
  ASSERT_EQ(grid.cells.size(), 6u);
  EXPECT_EQ(grid.cells[0].Ground(), SceneCell::GroudType::Walkable);
  grid.GetCell(2, 1)->heightLB = 4.0f;
  // Corner positions use the 0.5 spacing: row 2 starts at x 1, and the far side of column 1 lies
  // at z 1. GetCellPosition, checked next, gives the bare row and column instead.
  EXPECT_EQ(grid.GetCellPositionLB(2, 1), engine::Vector3(1.0f, 4.0f, 1.0f));
  EXPECT_EQ(grid.GetCellPosition(2, 1), engine::Vector2(2.0f, 1.0f));
  EXPECT_EQ(grid.GetCell(3, 0), nullptr);
  EXPECT_TRUE(capture->Contains("row = 3, column = 0"));
  EXPECT_EQ(grid.GetCellPositionRT(0, 5), engine::Vector3::zero);
  EXPECT_TRUE(capture->Contains("row = 0, column = 5"));
  // The first resize is accepted; the negative resize and the negative build after it change
  // nothing, so the grid stays at 2 x 3.
  grid.Resize(2, 3);
  grid.Resize(-2, 3);
  grid.Build(3, -1);
  EXPECT_EQ(grid.row, 2);
  EXPECT_EQ(grid.column, 3);
  EXPECT_EQ(grid.cells.size(), 6u);
  // The grid had two columns before, so this cell was added by the resize and must start out
  // walkable like the built ones.
  EXPECT_EQ(grid.GetCell(1, 2)->Ground(), SceneCell::GroudType::Walkable);
}

}  // namespace
