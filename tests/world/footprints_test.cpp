// Footprints: the ring overwrites its oldest print, the atlas bounds the print index, mirrored prints
// flip the atlas cell, the expiry stamp counts from the last scene load, and the refused settings.
#include "world/footprints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_manager.h"
#include "foundation/foundation_fixture.h"
#include "support/temp_dir.h"

namespace Halcyra {
namespace {

class FootprintsTest : public foundation_testing::FoundationTest {
 protected:
  Footprints* Make(int maxFootprints = 256, int printRow = 2) {
    engine::GameObject* object = engine::GameObject::Create("Prints");
    // The settings are written while the object is inactive, because activation is what sizes the
    // mesh and builds the atlas from them.
    object->SetActive(false);
    Footprints* prints = object->AddComponent<Footprints>();
    prints->maxFootprints = maxFootprints;
    prints->printRow = printRow;
    object->SetActive(true);
    return prints;
  }
  // A 1 × 2 print at (x, 0, 0) heading +z.
  static void Print(Footprints* prints, float x, int index = 0, bool mirror = false) {
    // The last two numbers end up in the mesh's second uv set: 5 is added to the current time to
    // form the expiry stamp in x, and 1.5 is stored in y as given.
    prints->AddFootprint({x, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 2}, index, mirror, 5.0f, 1.5f);
  }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> found;
    for (const LogItem& item : log->items()) {
      if (item.ModuleName == "Footprints" && item.Severity == LogSeverity::Warning)
        found.push_back(item.Message);
    }
    return found;
  }
};

TEST_F(FootprintsTest, TheRingOverwritesTheOldestPrintAndTheMeshHoldsEverySlot) {
  Footprints* prints = Make();
  engine::Mesh* mesh = prints->mesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name(), "Footprints Mesh");
  EXPECT_EQ(prints->GetComponent<engine::MeshFilter>()->sharedMesh.get(), mesh)
      << "a missing filter is added";
  EXPECT_EQ(Footprints::Instance(), prints);

  Print(prints, 0.0f);
  const std::vector<engine::Vector3>& vertices = mesh->vertices();
  // A single print already gives 1024 vertices, since the mesh holds all 256 slots of 4 corners
  // from the start.
  ASSERT_EQ(vertices.size(), 1024u);
  // The corners run front left, front right, back left, back right. A width of 1 gives x of -0.5
  // and 0.5, a length of 2 gives z of 1 and -1, and the print lies 0.02 above the ground.
  EXPECT_EQ(vertices[0], engine::Vector3(-0.5f, 0.02f, 1.0f));
  EXPECT_EQ(vertices[1], engine::Vector3(0.5f, 0.02f, 1.0f));
  EXPECT_EQ(vertices[2], engine::Vector3(-0.5f, 0.02f, -1.0f));
  EXPECT_EQ(vertices[3], engine::Vector3(0.5f, 0.02f, -1.0f));
  EXPECT_EQ(mesh->normals()[3], engine::Vector3::up);
  // Slot 0 has two triangles sharing the edge from 1 to 2. The six indices of slot 1 all name
  // vertex 0, and triangles without area are not drawn.
  EXPECT_EQ(std::vector<int>(mesh->triangles().begin(), mesh->triangles().begin() + 12),
            (std::vector<int>{0, 1, 2, 2, 1, 3, 0, 0, 0, 0, 0, 0}))
      << "slots never used draw nothing";
  // These 255 prints and the one above fill all 256 slots, so the next slot wraps round to 0.
  for (int i = 1; i < 256; ++i) Print(prints, static_cast<float>(i));
  EXPECT_EQ(prints->nextSlot(), 0);
  // The last index of slot 255 names its fourth corner: 255 * 4 + 3 = 1023.
  EXPECT_EQ(mesh->triangles()[255 * 6 + 5], 1023);
  Print(prints, 1000.0f);  // the 257th
  // The new print took slot 0, whose left edge is now 1000 - 0.5. Vertex 4 begins slot 1, where
  // the print at x = 1 still has its left edge at 0.5.
  EXPECT_EQ(mesh->vertices()[0].x, 999.5f);
  EXPECT_EQ(mesh->vertices()[4].x, 0.5f) << "the second print stays";
  EXPECT_EQ(prints->nextSlot(), 1);
  // The bounds must grow with each print, or a mesh drawn far from its first prints could be
  // culled.
  EXPECT_FLOAT_EQ(mesh->bounds().max().x, 1000.5f);
}

TEST_F(FootprintsTest, ThePrintIndexMustNameAnAtlasCellAndMirroringFlipsItLeftToRight) {
  Footprints* prints = Make();
  // Two rows of four columns give 8 cells with 4 corners each, hence 32 entries and valid indices
  // from 0 to 7.
  ASSERT_EQ(prints->atlas().size(), 32u);
  struct Case {
    int index;
    bool printed;
  };
  // The cases sit on both sides of each limit. The largest int is there because multiplying it by
  // 4 before checking the range would overflow.
  for (const Case& c : {Case{7, true}, Case{8, false}, Case{-1, false}, Case{2147483647, false}}) {
    const int before = prints->nextSlot();
    Print(prints, 0.0f, c.index);
    // A refused print must not use up a slot. The comparison further down depends on this: the
    // plain print is in slot 0 and the mirrored one directly after it in slot 1.
    EXPECT_EQ(prints->nextSlot() != before, c.printed) << c.index;
  }
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"The print index is out of the range: 8",
                                                  "The print index is out of the range: -1",
                                                  "The print index is out of the range: 2147483647"}));
  // Cell 7 of a 2 × 4 atlas: u from 0.75 to 1, v from 0.5 to 1.
  Print(prints, 0.0f, 7, true);
  const std::vector<engine::Vector2>& uv = prints->mesh()->uv();
  const std::vector<engine::Vector2> plain(uv.begin(), uv.begin() + 4);
  const std::vector<engine::Vector2> mirrored(uv.begin() + 4, uv.begin() + 8);
  EXPECT_EQ(plain, (std::vector<engine::Vector2>{{0.75f, 0.5f}, {1.0f, 0.5f}, {0.75f, 1.0f}, {1.0f, 1.0f}}));
  // Mirroring swaps the u values within each pair of corners and leaves v alone, so left and right
  // change places but front and back do not.
  EXPECT_EQ(mirrored,
            (std::vector<engine::Vector2>{{1.0f, 0.5f}, {0.75f, 0.5f}, {1.0f, 1.0f}, {0.75f, 1.0f}}));
}

TEST_F(FootprintsTest, TheExpiryStampCountsFromTheLastSingleSceneLoad) {
  testing_support::TempDir content;
  content.Write("Scenes/Next.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  // The scene manager is shared between tests, so it is reset both before its content folder is
  // set and again at the end, when the temporary folder is about to vanish.
  engine::SceneManager::Instance().Reset();
  engine::SceneManager::Instance().SetContentFolder(content.path());
  Footprints* prints = Make();
  // Without this the scene load below would destroy the object, and the prints pointer would
  // dangle.
  engine::Object::DontDestroyOnLoad(prints);
  for (int i = 0; i < 10; ++i) Step(0.1);
  Print(prints, 0.0f);
  EXPECT_FLOAT_EQ(prints->mesh()->uv2()[0].x, engine::Time::time() + 5.0f);
  EXPECT_FLOAT_EQ(prints->mesh()->uv2()[0].y, 1.5f);
  ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("Next"));
  for (int i = 0; i < 3; ++i) Step(0.1);
  Print(prints, 0.0f);
  // About 0.3 s have passed since the load but some 1.3 s in all. This shows that the two clocks
  // have parted, so the next check can tell which one the stamp uses.
  EXPECT_LT(engine::Time::timeSinceLevelLoad(), 0.35f);
  EXPECT_FLOAT_EQ(prints->mesh()->uv2()[4].x, engine::Time::timeSinceLevelLoad() + 5.0f);
  engine::SceneManager::Instance().Reset();
}

TEST_F(FootprintsTest, RefusedSettingsGiveNoPrintsAndInstanceNamesOnlyItsOwner) {
  Footprints* none = Make(0);
  EXPECT_TRUE(console->Contains("maxFootprints must be positive"));
  Print(none, 0.0f);
  // With no slots there is still a mesh to ask, but the print leaves it without vertices.
  EXPECT_TRUE(none->mesh()->vertices().empty());
  engine::Object::DestroyImmediate(none->gameObject());
  EXPECT_EQ(Footprints::Instance(), nullptr);

  // With zero rows the atlas has no cells, so even index 0 is out of range.
  Footprints* flat = Make(4, 0);
  EXPECT_TRUE(flat->atlas().empty());
  Print(flat, 0.0f, 0);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"The print index is out of the range: 0"}));
  // The newer component logs the clash and takes over as the instance while the first still
  // exists.
  Footprints* second = Make();
  EXPECT_TRUE(console->Contains("an instance already exists"));
  EXPECT_EQ(Footprints::Instance(), second);
  engine::Object::DestroyImmediate(flat->gameObject());
  EXPECT_EQ(Footprints::Instance(), second) << "the first one's destruction leaves the current one";
}

}  // namespace
}  // namespace Halcyra
