// The mirror and fill sprite types 5 to 10 on a 200 x 100 sprite centred on the origin, whose picture
// is the left half of its atlas texture (tx0 = 0, tx1 = 0.5, ty0 = 0, ty1 = 1), with borders of 20.
#include "ui/mirror_fill_sprite_types.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "widgets/ui_basic_sprite.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_sprite.h"

namespace {

using engine::Vector2;
using Type = widgets::UIBasicSprite::Type;

// Build sets only the type and the fill amount, so a sprite name, colour or alpha set earlier in a
// test stays in force for the builds that follow it.
class MirrorFillSpriteTypesTest : public widgets_testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // The texture is 200 wide and both pictures take its left 100 pixels, hence u from 0 to 0.5.
    // The borders of "bordered" put its inner left edge at u = 20 / 200 = 0.1.
    atlas = std::make_shared<widgets::UIAtlas>(
        std::make_shared<engine::Texture2D>(200, 100),
        std::vector<widgets::UISpriteData>{{"bordered", 0, 0, 100, 100, 20, 20, 20, 20},
                                           {"plain", 0, 0, 100, 100}});
    sprite = widgets_testing::AddWidget<widgets::UISprite>(root, "Sprite", 0, {}, 200, 100);
    sprite->set_atlas(atlas);
    sprite->set_spriteName("plain");
  }
  widgets::UIGeometry Build(Type type, float fill = 1.0f) { return Build(static_cast<int32_t>(type), fill); }
  // Taking a plain number lets a test ask for types that have no enumerator, such as -5. The
  // geometry is returned by value, so a result held by a test survives the next build of the same
  // sprite.
  widgets::UIGeometry Build(int32_t type, float fill = 1.0f) {
    sprite->set_type(type);
    sprite->set_fillAmount(fill);
    sprite->UpdateGeometry();
    return sprite->geometry();
  }
  static std::vector<float> Xs(const widgets::UIGeometry& geometry) {
    std::vector<float> xs;
    for (const engine::Vector3& vertex : geometry.verts) xs.push_back(vertex.x);
    return xs;
  }

  std::shared_ptr<widgets::UIAtlas> atlas;
  widgets::UISprite* sprite = nullptr;
};

// Compares exactly and in order, floats included: two builds match only if they emit the same
// vertices in the same sequence.
bool SameGeometry(const widgets::UIGeometry& a, const widgets::UIGeometry& b) {
  return a.verts == b.verts && a.uvs == b.uvs && a.cols == b.cols;
}

TEST_F(MirrorFillSpriteTypesTest, MirrorShowsThePictureReversedOnTheRight) {
  const widgets::UIGeometry mirror = Build(Type::Mirror);
  // Each quad runs lower left, upper left, upper right, lower right. The second one starts on the
  // centre line, and its u falls from 0.5 back to 0, which is what reverses the picture.
  EXPECT_EQ(Xs(mirror), (std::vector<float>{-100, -100, 0, 0, 0, 0, 100, 100}));
  EXPECT_EQ(mirror.uvs, (std::vector<Vector2>{
                            {0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}, {0, 0}}));

  const widgets::UIGeometry vertical = Build(Type::MirrorVertically);
  ASSERT_EQ(vertical.verts.size(), 8U);
  // Vertex 0 is the lower left corner of the upper half, so it lies on the centre line at y = 0.
  // Vertex 4 opens the second quad, four vertices later.
  EXPECT_EQ(vertical.verts[0], engine::Vector3(-100, 0, 0)) << "the upper half first";
  EXPECT_EQ(vertical.uvs[4], Vector2(0, 1)) << "the lower half mirrored top to bottom";
}

TEST_F(MirrorFillSpriteTypesTest, MirrorHorizonVerticallyMeetsAtTheCentreWithTheInnerCorner) {
  const widgets::UIGeometry both = Build(Type::MirrorHorizonVertically);
  ASSERT_EQ(both.verts.size(), 16U);
  int atCentre = 0;
  for (size_t i = 0; i < both.verts.size(); ++i) {
    // Of the 16 vertices, one corner of each quad should fall on the origin. All four must carry
    // the same texture point, or a seam would show where the quads meet.
    if (both.verts[i] != engine::Vector3(0, 0, 0)) continue;
    ++atCentre;
    EXPECT_EQ(both.uvs[i], Vector2(0.5f, 0.0f)) << i;
  }
  EXPECT_EQ(atCentre, 4);
  EXPECT_EQ(both.uvs[15], Vector2(0, 1)) << "the lower right corner, mirrored both ways";
}

TEST_F(MirrorFillSpriteTypesTest, TheFilledTypesFollowTheFillAmount) {
  sprite->set_spriteName("bordered");
  const widgets::UIGeometry mirror = Build(Type::Mirror);
  // The literal 1 picks the integer overload. This build is the baseline that SlicedFilled must
  // equal when full.
  const widgets::UIGeometry sliced = Build(1);
  struct Case {
    Type type;
    float fill;
    size_t quads;
  };
  // A full MirrorHorizonSliced has 12 quads: two halves of two columns by three rows. At a fill of
  // 0.5 each is split in two, giving 24, while a fill of 0 emits nothing at all.
  const std::vector<Case> cases = {
      {Type::MirrorFilled, 0.0f, 0},
      {Type::MirrorFilled, 0.5f, 2},
      {Type::SlicedFilled, 0.0f, 0},
      {Type::SlicedFilled, 0.5f, 18},  // each of 9 quads: its right half
      {Type::MirrorHorizonSliced, 0.0f, 0},
      {Type::MirrorHorizonSliced, 0.5f, 24},
      {Type::MirrorHorizonSliced, 1.0f, 12},
  };
  for (const Case& c : cases) {
    // The last digit of the trace tells the fill: 0 for empty, 1 for a half, 2 for full.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.fill * 2));
    EXPECT_EQ(Build(c.type, c.fill).quadCount(), c.quads);
  }
  EXPECT_TRUE(SameGeometry(Build(Type::MirrorFilled, 1.0f), mirror));
  EXPECT_TRUE(SameGeometry(Build(Type::SlicedFilled, 1.0f), sliced));

  // MirrorFilled at a half: from the centre line out, the picture's inner half.
  const widgets::UIGeometry half = Build(Type::MirrorFilled, 0.5f);
  // Half of each 100-wide side remains, so the outer edges move in to 50 and u there is 0.5 * 0.5
  // = 0.25.
  EXPECT_EQ(Xs(half), (std::vector<float>{-50, -50, 0, 0, 0, 0, 50, 50}));
  EXPECT_EQ(half.uvs[0], Vector2(0.25f, 0.0f));
  EXPECT_EQ(half.uvs[6], Vector2(0.25f, 1.0f));

  // MirrorHorizonSliced: the left half's slices, mirrored onto the right.
  const widgets::UIGeometry slices = Build(Type::MirrorHorizonSliced, 1.0f);
  EXPECT_EQ(Xs(slices).at(4), -80.0f) << "the left border, then the stretched inner part";
  // Six quads of four vertices make up the left half, so vertex 28 is the counterpart of vertex 4:
  // x is 80 against -80, and u is the border's 20 / 200 = 0.1 for both.
  EXPECT_EQ(slices.verts[4 * 6 + 4].x, 80.0f) << "the right half mirrors it";
  EXPECT_EQ(slices.uvs[4 * 6 + 4], Vector2(0.1f, 0.0f));
  sprite->set_spriteName("plain");
  EXPECT_TRUE(SameGeometry(Build(Type::MirrorHorizonSliced, 1.0f), mirror)) << "without borders: Mirror";
}

TEST_F(MirrorFillSpriteTypesTest, NumbersBeyondTheTypesBuildNothing) {
  for (int32_t type : {11, 12, -5}) EXPECT_EQ(Build(type).verts.size(), 0U) << type;
  sprite->set_color({0.0f, 1.0f, 0.0f, 1.0f});
  sprite->set_alpha(0.5f);
  // The loop binds to a member of the returned geometry, which keeps the whole temporary alive
  // until the loop ends. The sprite's alpha of 0.5 replaces the colour's own 1.
  for (const engine::Color& colour : Build(Type::MirrorHorizonVertically).cols)
    EXPECT_EQ(colour, engine::Color(0.0f, 1.0f, 0.0f, 0.5f));
}

}  // namespace
