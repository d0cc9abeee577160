// The geometry of the package's sprite types, built from an atlas sprite or a texture: rectangles,
// texture rectangles, padding, borders shrunk to fit, tiles cut at the edge, the fill directions, the
// colour with the final alpha, rebuilds on change, and numbers that build nothing.
#include "widgets/ui_sprite_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "widgets/ui_basic_sprite.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_texture.h"

namespace widgets {
namespace {

using engine::Vector2;

// A 200 x 100 atlas texture whose sprite "half" is its left half, with borders of 20.
class UISpriteGeometryTest : public widgets_testing::UISceneTest {
 protected:
  // The sprite hangs directly under the root without a panel, so nothing but an explicit
  // UpdateGeometry call builds it. It is centred, which puts x at -100 to 100 and y at -50 to 50.
  // "padded" has no borders, but padding of 10 on the left and 5 at the bottom.
  void SetUp() override {
    UISceneTest::SetUp();
    atlas = std::make_shared<UIAtlas>(
        std::make_shared<engine::Texture2D>(200, 100),
        std::vector<UISpriteData>{{"half", 0, 0, 100, 100, 20, 20, 20, 20},
                                  {"padded", 0, 0, 100, 100, 0, 0, 0, 0, 10, 5, 0, 0}});
    sprite = widgets_testing::AddWidget<UISprite>(root, "Sprite", 0, {}, 200, 100);
    sprite->set_atlas(atlas);
    sprite->set_spriteName("half");
  }
  // The fill amount goes back to 1 unless a test passes one. The result refers to the sprite's own
  // geometry, so read it before the next Build changes it.
  const UIGeometry& Build(int32_t type, float fill = 1.0f) {
    sprite->set_type(type);
    sprite->set_fillAmount(fill);
    sprite->UpdateGeometry();
    return sprite->geometry();
  }
  static std::vector<float> Xs(const UIGeometry& geometry) {
    std::vector<float> xs;
    // Vertices come in fours, one group for each quad, in the order lower left, upper left, upper
    // right, lower right. The indices used in the tests rest on this.
    for (const engine::Vector3& vertex : geometry.verts) xs.push_back(vertex.x);
    return xs;
  }

  std::shared_ptr<UIAtlas> atlas;
  UISprite* sprite = nullptr;
};

TEST_F(UISpriteGeometryTest, ASimpleSpriteIsOneQuadInTheWidgetsColourAndFinalAlpha) {
  sprite->set_color({1.0f, 0.0f, 0.0f, 0.5f});
  const UIGeometry& simple = Build(0);
  ASSERT_EQ(simple.verts.size(), 4U);
  EXPECT_EQ(Xs(simple), (std::vector<float>{-100, -100, 100, 100}));
  EXPECT_EQ(simple.verts[1].y, 50.0f);
  // The sprite covers 100 of the texture's 200 pixels in width, hence u ends at 0.5, while v runs
  // over the full height.
  EXPECT_EQ(simple.uvs, (std::vector<Vector2>{{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}}));
  for (const engine::Color& colour : simple.cols) EXPECT_EQ(colour, engine::Color(1.0f, 0.0f, 0.0f, 0.5f));

  // Padding comes off the drawing rectangle; the pivot moves it.
  sprite->set_spriteName("padded");
  // With this pivot the rectangle is (0, 0) to (200, 100). The padding of 10 comes off unscaled
  // although the widget is twice as wide as the sprite, and the upper right corner stays because
  // those sides have none.
  sprite->set_pivot(static_cast<int32_t>(Pivot::BottomLeft));
  const UIGeometry& padded = Build(0);
  EXPECT_EQ(padded.verts[0], engine::Vector3(10, 5, 0));
  EXPECT_EQ(padded.verts[2], engine::Vector3(200, 100, 0));
}

TEST_F(UISpriteGeometryTest, SlicedSpritesKeepTheirBordersAndShrinkThemToFit) {
  for (int32_t type : {1, 4}) {
    const UIGeometry& sliced = Build(type);
    // Borders on all sides cut the rectangle into three columns by three rows. Quads run left to
    // right and then upwards, so vertex 4 opens the second column and vertex 12 the second row.
    ASSERT_EQ(sliced.quadCount(), 9U);
    EXPECT_EQ(Xs(sliced).at(4), -80.0f) << "the middle column starts after the left border";
    // The border is 20 pixels: 20 / 200 = 0.1 across the texture and 20 / 100 = 0.2 up it.
    EXPECT_EQ(sliced.uvs[4], Vector2(0.1f, 0.0f));
    EXPECT_EQ(sliced.uvs[12], Vector2(0.0f, 0.2f)) << "the middle row starts above the bottom border";
  }
  sprite->SetDimensions(30, 100);
  const UIGeometry& narrow = Build(1);
  // The borders need 40 but have 30, so they scale by 30 / 40. The left one then runs from -15 to
  // 0, and the middle column has no width.
  EXPECT_EQ(narrow.verts[3].x, 0.0f) << "two borders of 20 shrink to 15 each in 30";
  sprite->set_spriteName("padded");
  EXPECT_EQ(Build(1).quadCount(), 1U) << "no borders: one quad";
}

TEST_F(UISpriteGeometryTest, TilesRepeatThePicturesSizeAndTheLastOnesAreCut) {
  sprite->SetDimensions(250, 100);
  const UIGeometry& tiled = Build(2);
  // 250 / 100 gives two whole tiles and a half one. Vertex 8 opens the third tile at -125 + 200 =
  // 75, and the cut makes it 50 wide instead of 100.
  ASSERT_EQ(tiled.quadCount(), 3U);
  EXPECT_EQ(tiled.verts[8].x, 75.0f);
  EXPECT_EQ(tiled.verts[10].x, 125.0f);
  EXPECT_EQ(tiled.uvs[10], Vector2(0.25f, 1.0f)) << "half a tile shows half the picture";
  // This asks for 1000 x 1000 tiles.
  sprite->SetDimensions(100000, 100000);
  EXPECT_EQ(Build(2).quadCount(), 0U) << "more tiles than one mesh holds build nothing";
}

TEST_F(UISpriteGeometryTest, FilledSpritesShowTheirFillAmount) {
  struct Case {
    FillDirection direction;
    bool invert;
    float amount;
    size_t quads;
  };
  // Radial fills are built from pieces: at 0.3 of a full circle, 0.3 * 4 = 1.2 quarters need one
  // whole piece and one cut piece. The two ends are special: 0 builds nothing, and 1 builds one
  // plain quad.
  const std::vector<Case> cases = {
      {FillDirection::Horizontal, false, 0.5f, 1}, {FillDirection::Vertical, true, 0.5f, 1},
      {FillDirection::Radial90, false, 0.5f, 1},   {FillDirection::Radial180, false, 0.75f, 2},
      {FillDirection::Radial360, false, 0.5f, 2},  {FillDirection::Radial360, true, 0.3f, 2},
      {FillDirection::Radial360, false, 0.0f, 0},  {FillDirection::Radial360, false, 1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction) * 100 + static_cast<int>(c.amount * 100));
    sprite->set_fillDirection(static_cast<int32_t>(c.direction));
    sprite->set_invert(c.invert);
    EXPECT_EQ(Build(3, c.amount).quadCount(), c.quads);
  }
  sprite->set_fillDirection(static_cast<int32_t>(FillDirection::Horizontal));
  sprite->set_invert(false);
  const UIGeometry& half = Build(3, 0.5f);
  EXPECT_EQ(Xs(half), (std::vector<float>{-100, -100, 0, 0}));
  EXPECT_EQ(half.uvs[2], Vector2(0.25f, 1.0f));
  // Inverting fills from the far side: a quarter of 200 is 50, so the quad covers 50 to 100.
  sprite->set_invert(true);
  EXPECT_EQ(Xs(Build(3, 0.25f)), (std::vector<float>{50, 50, 100, 100}));

  // Radial 360 at a half: the right half, from the top clockwise.
  sprite->set_fillDirection(static_cast<int32_t>(FillDirection::Radial360));
  // The setting persists on the sprite between builds, so it is cleared before the direction tests
  // that follow.
  sprite->set_invert(false);
  for (const engine::Vector3& vertex : Build(3, 0.5f).verts) EXPECT_GE(vertex.x, 0.0f);
  // Radial 90 at a half reaches the opposite corner: the triangle left, top, upper right.
  sprite->set_fillDirection(static_cast<int32_t>(FillDirection::Radial90));
  const UIGeometry& corner = Build(3, 0.5f);
  EXPECT_EQ(corner.verts[2], engine::Vector3(100, 50, 0));
  // The fourth vertex falls on the lower left corner, where the quad starts, so the quad collapses
  // into a triangle.
  EXPECT_EQ(corner.verts[3], engine::Vector3(-100, -50, 0));
}

TEST_F(UISpriteGeometryTest, UnknownTypesAndMissingPicturesBuildNothing) {
  // A type that is not known must end in empty geometry and not in an error, and the stored number
  // must survive it.
  for (int32_t type : {-1, 11, 1000}) EXPECT_EQ(Build(type).verts.size(), 0U) << type;
  EXPECT_EQ(sprite->type(), 1000) << "the number is kept as given";
  sprite->set_spriteName("none");
  EXPECT_EQ(Build(0).verts.size(), 0U);

  auto* texture = widgets_testing::AddWidget<UITexture>(root, "Texture", 0, {}, 64, 32);
  texture->UpdateGeometry();
  EXPECT_EQ(texture->geometry().verts.size(), 0U);
  texture->set_mainTexture(std::make_shared<engine::Texture2D>(64, 32));
  // The rectangle is x, y, width, height in texture space, so its upper right corner is (0.5 +
  // 0.5, 0 + 1).
  texture->set_uvRect({0.5f, 0.0f, 0.5f, 1.0f});
  texture->UpdateGeometry();
  ASSERT_EQ(texture->geometry().uvs.size(), 4U);
  EXPECT_EQ(texture->geometry().uvs[2], Vector2(1.0f, 1.0f));
}

TEST_F(UISpriteGeometryTest, ThePanelBuildsTheGeometryWhenItRebuildsAfterAChange) {
  UIPanel* panel = widgets_testing::AddPanel(root, "Panel", 0);
  // A new sprite is needed because the one from SetUp has no panel above it. UpdateGeometry is not
  // called here: Step alone has to bring each change into the geometry.
  sprite = widgets_testing::AddWidget<UISprite>(panel->gameObject(), "Drawn", 0, {}, 200, 100);
  sprite->set_atlas(atlas);
  sprite->set_spriteName("half");
  Step();
  EXPECT_EQ(sprite->geometry().quadCount(), 1U);
  sprite->set_type(1);
  Step();
  EXPECT_EQ(sprite->geometry().quadCount(), 9U);
  sprite->set_alpha(0.25f);
  Step();
  EXPECT_EQ(sprite->geometry().cols[0].a, 0.25f);
}

}  // namespace
}  // namespace widgets
