// The canvas UI's mesh effects (curved, cylinder, mirror, expanded text) and material modifiers
// (grey, blur, flash mask) against the shared material cache's counts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/shader.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_queries.h"
#include "engine/canvas/text.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/transform.h"
#include "render/ui_effect_materials.h"
#include "ui/ui_material_modifier.h"
#include "ui/ui_mesh_effects.h"

namespace Halcyra {

// Keeps only the first `quads` quads of the mesh, so the effects after it see a short mesh.
class ShortenMesh : public engine::BaseMeshEffect {
  ENGINE_OBJECT(ShortenMesh, engine::BaseMeshEffect)
 public:
  void ModifyMesh(engine::VertexHelper& mesh) override {
    std::vector<engine::UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    // Each quad takes six vertices in the triangle stream, so quads = 2 keeps at most 12. The min
    // stops a shorter mesh from being padded with default vertices.
    stream.resize(std::min<std::size_t>(stream.size(), quads * 6));
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
  }
  // Left at 0, the effect empties the mesh.
  int quads = 0;
};
ENGINE_DEFINE_TYPE(ShortenMesh, "test.ShortenMesh")

namespace {

using engine::Vector2;

// Each test starts with its own canvas. The tests add graphics under it, step the engine and read
// lastMesh() or lastMaterial().
class UIMeshEffectsTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }
  // Gives the object its RectTransform and size before the T component is added. The component
  // comes back rather than the object, which callers reach through gameObject().
  template <class T>
  T* Add(const std::string& name, Vector2 size) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->SetParent(canvas->transform(), false);
    object->AddComponent<engine::RectTransform>()->set_sizeDelta(size);
    return object->AddComponent<T>();
  }
  engine::Text* AddText(const std::string& content, int size, Vector2 rect,
                        engine::TextAnchor alignment = engine::TextAnchor::UpperLeft) {
    auto* text = Add<engine::Text>("Text", rect);
    text->set_text(content);
    text->set_fontSize(size);
    text->set_alignment(alignment);
    return text;
  }
  // The x of each character's lower left vertex: the first of each six in the triangle list.
  static std::vector<float> CharacterLefts(const engine::Graphic& graphic) {
    std::vector<float> lefts;
    const engine::UIMesh& mesh = graphic.lastMesh();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 6) {
      lefts.push_back(std::round(mesh.vertices[mesh.indices[i]].position.x * 100) / 100);
    }
    return lefts;
  }
  void Step() { engine::Engine::Instance().Step(0.02); }

  engine::Canvas* canvas = nullptr;
};

// The expected rises fit a curve running from 0 to 1 over the rectangle's width, sampled at the
// distance from the left edge plus the phase, times 10. At width 200 the middle is 100, so phase 0
// gives 0.5 * 10 = 5, phase 100 reaches the end for 10, and phase -100 the start for 0.
TEST_F(UIMeshEffectsTest, CurvedTextFollowsItsCurveAcrossTheRectangleAfterAResize) {
  // "ab" centred at 20 points spans x -10..10: the vertices at x = 0 sit at the rectangle's middle.
  struct Case {
    float width, phase, rise;
  };
  for (const Case& c : {Case{200, 0, 5}, Case{300, 0, 5}, Case{200, 100, 10}, Case{200, -100, 0}}) {
    auto* text = AddText("ab", 20, {200, 50}, engine::TextAnchor::MiddleCenter);
    auto* curve = text->gameObject()->AddComponent<UICurvedText>();
    curve->curveMultiplier = 10;
    curve->curvePhase = c.phase;
    // The resize comes after the curve is added, so the 300 case shows that the curve's end moves
    // with the width. With its end still at 200, the middle would sample 150 / 200 and rise 7.5
    // instead of 5.
    text->rectTransform()->set_sizeDelta({c.width, 50});
    Step();
    EXPECT_EQ(curve->curveForText.keys.back().time, c.width);
    EXPECT_EQ(curve->curveForText.keys.back().value, 1.0f);
    const auto& vertices = text->lastMesh().vertices;
    ASSERT_EQ(vertices.size(), 8u);
    // Vertex 3 is the lower right corner of "a", which sits at y -10 before the curve lifts it.
    EXPECT_EQ(vertices[3].position.x, 0.0f);
    EXPECT_NEAR(vertices[3].position.y - (-10), c.rise, 1e-3) << "width " << c.width << " phase " << c.phase;
    engine::Object::DestroyImmediate(text->gameObject());
  }
}

TEST_F(UIMeshEffectsTest, CylinderTextWrapsAroundItsRadius) {
  // A quarter of the circumference at radius 220, the radius the component has when none is set.
  // The image is two quarters wide, so with a centred pivot its left edge lies 90 degrees round: x
  // = -220 and z = 0.
  const float quarter = 220 * 3.14159265f / 2;
  auto* image = Add<engine::Image>("Image", {2 * quarter, 10});
  auto* cylinder = image->gameObject()->AddComponent<UICylinderText>();
  Step();
  const auto& wrapped = image->lastMesh().vertices;
  EXPECT_NEAR(wrapped[0].position.x, -220, 1e-3);
  EXPECT_NEAR(wrapped[0].position.z, 0, 1e-3);
  // Moving the pivot to the left edge puts that edge at x 0, angle 0, where the wrap leaves x
  // alone and sets z to -220.
  image->rectTransform()->set_pivot({0, 0.5f});
  Step();
  EXPECT_NEAR(image->lastMesh().vertices[0].position.x, 0, 1e-6) << "x 0 stays at the front";
  EXPECT_NEAR(image->lastMesh().vertices[0].position.z, -220, 1e-3);
  cylinder->radius = 0;
  // radius is a plain field, so assigning it does not ask for a rebuild; without this call the
  // step could leave the old wrapped mesh in place.
  image->SetVerticesDirty();
  Step();
  EXPECT_EQ(image->lastMesh().vertices[2].position, engine::Vector3(2 * quarter, 5, 0))
      << "radius 0 leaves the mesh";
}

TEST_F(UIMeshEffectsTest, ImageMirrorDoublesOrQuadruplesTheMeshAndItsPreferredSize) {
  auto texture = std::make_shared<engine::Texture2D>(128, 64);
  auto* image = Add<engine::Image>("Image", {100, 50});
  image->set_sprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 50), {0.5f, 0.5f}));
  auto* mirror = image->gameObject()->AddComponent<UIImageMirror>();
  struct Case {
    UIImageMirror::MirrorModeType mode;
    std::size_t vertices;
    float preferredWidth, preferredHeight;
    std::vector<float> xs, ys;  // the x and y of the first vertex of each copy
  };
  using Mode = UIImageMirror::MirrorModeType;
  // A copy has six vertices, so two copies make 12 and four make 24. In the vertical modes the
  // image is squeezed into the upper half, y 0..25. Its lower left corner then lies on the fold,
  // which is why both it and its mirror start at y 0.
  const std::vector<Case> cases = {
      {Mode::Horizontal, 12, 200, 50, {-50, 50}, {-25, -25}},
      {Mode::Vertical, 12, 100, 100, {-50, -50}, {0, 0}},
      {Mode::Quad, 24, 200, 100, {-50, 50, -50, 50}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    mirror->set_MirrorMode(c.mode);
    Step();
    const auto& vertices = image->lastMesh().vertices;
    ASSERT_EQ(vertices.size(), c.vertices) << static_cast<int>(c.mode);
    EXPECT_EQ(engine::LayoutUtility::GetPreferredWidth(*image->rectTransform()), c.preferredWidth);
    EXPECT_EQ(engine::LayoutUtility::GetPreferredHeight(*image->rectTransform()), c.preferredHeight);
    for (std::size_t copy = 0; copy < c.xs.size(); ++copy) {
      EXPECT_EQ(vertices[copy * 6].position.x, c.xs[copy]) << static_cast<int>(c.mode) << " copy " << copy;
      EXPECT_EQ(vertices[copy * 6].position.y, c.ys[copy]) << static_cast<int>(c.mode) << " copy " << copy;
    }
  }
  // Horizontal: the left half is the image squeezed to -50..0, the right its mirror 50..0.
  mirror->set_MirrorMode(Mode::Horizontal);
  Step();
  const auto& vertices = image->lastMesh().vertices;
  // Vertices 2 and 8 are the same upper right corner in the image and in its mirror, and they meet
  // at the fold, x 0.
  EXPECT_EQ(vertices[2].position.x, 0.0f);
  EXPECT_EQ(vertices[8].position.x, 0.0f);
  EXPECT_EQ(vertices[6].position.x, 50.0f);
  EXPECT_EQ(vertices[8].uv0, vertices[2].uv0) << "the mirror keeps the image's corners";
  EXPECT_EQ(vertices[6].position.y, -25.0f);
  EXPECT_EQ(vertices[7].position.y, 25.0f);
}

TEST_F(UIMeshEffectsTest, TextExpandSpreadsTheRoomOverTheGaps) {
  // Five characters at 10 points are 25 wide: 40 of room in a 65-wide rectangle.
  struct Case {
    std::string text;
    float width;
    engine::TextAnchor alignment;
    std::vector<std::int32_t> skips;
    std::vector<float> lefts;
  };
  using engine::TextAnchor;
  // Without skips the room of 40 is shared by four gaps, 10 each, so lefts are 5 + 10 = 15 apart.
  // Skip -1 counts from the end and drops the last gap: the other three get 13.33 each and the
  // last character follows its neighbour by its plain width, 22.5 to 27.5. "ab" with its only gap
  // skipped and the single "a" have no gap to fill and stay put. The newline has a quad too, so
  // "ab\ncd" lists five lefts.
  const std::vector<Case> cases = {
      {"abcde", 65, TextAnchor::UpperLeft, {}, {-32.5f, -17.5f, -2.5f, 12.5f, 27.5f}},
      {"abcde", 65, TextAnchor::UpperLeft, {-1}, {-32.5f, -14.17f, 4.17f, 22.5f, 27.5f}},
      {"abcde", 65, TextAnchor::UpperCenter, {}, {-32.5f, -17.5f, -2.5f, 12.5f, 27.5f}},
      {"abcde", 65, TextAnchor::LowerRight, {0}, {-45.83f, -40.83f, -22.5f, -4.17f, 14.17f}},
      {"ab\ncd", 30, TextAnchor::UpperLeft, {}, {-15, -5, -5, -15, -5}},
      {"ab", 65, TextAnchor::UpperLeft, {0}, {-32.5f, -27.5f}},
      {"a", 65, TextAnchor::UpperLeft, {}, {-32.5f}},
  };
  for (const Case& c : cases) {
    auto* text = AddText(c.text, 10, {c.width, 40}, c.alignment);
    text->gameObject()->AddComponent<UITextExpand>()->skips = c.skips;
    Step();
    EXPECT_EQ(CharacterLefts(*text), c.lefts) << c.text << " skips " << c.skips.size();
    engine::Object::DestroyImmediate(text->gameObject());
  }
}

TEST_F(UIMeshEffectsTest, TextExpandStopsAtAShortMeshAndWarnsWithoutAText) {
  auto* text = AddText("abcde", 10, {65, 40});
  // Added before UITextExpand so that it runs first. The expander then meets two quads while the
  // text still has five characters.
  text->gameObject()->AddComponent<ShortenMesh>()->quads = 2;
  text->gameObject()->AddComponent<UITextExpand>();
  Step();
  // The spacing is still worked out from all five characters: the two remaining lefts are 15
  // apart, as in the full mesh.
  EXPECT_EQ(CharacterLefts(*text), (std::vector<float>{-32.5f, -17.5f}));

  text->set_fontSize(0);
  Step();
  EXPECT_EQ(text->lastMesh().vertices.size(), 12u) << "font size 0 leaves the mesh";

  auto* image = Add<engine::Image>("Image", {10, 10});
  image->gameObject()->AddComponent<UITextExpand>();
  Step();
  EXPECT_TRUE(capture->Contains("LetterSpacing: Missing Text component"));
  // Four vertices mean the image's quad was left as it was; a rebuild from the triangle stream
  // would have given six.
  EXPECT_EQ(image->lastMesh().vertices.size(), 4u);
}

class UIMaterialModifiersTest : public UIMeshEffectsTest {
 protected:
  // The fixture holds both shaders for the whole test, under the names UIEffectMaterials defines
  // for them.
  std::shared_ptr<engine::Shader> grayShader =
      std::make_shared<engine::Shader>(UIEffectMaterials::kGrayscaleShader);
  std::shared_ptr<engine::Shader> blurShader =
      std::make_shared<engine::Shader>(UIEffectMaterials::kBlurShader);

  // A strength with no entry reads as 0, so a released material counts the same whether or not its
  // entry is still in the table. Using find also avoids adding an entry by looking.
  static int Count(const UIEffectMaterials::Table& table, std::uint8_t strength) {
    auto found = table.find(strength);
    return found == table.end() ? 0 : found->second.RefCount();
  }
};

TEST_F(UIMaterialModifiersTest, GreyAndBlurTakeAndGiveBackSharedMaterials) {
  auto* first = Add<engine::Image>("First", {10, 10});
  auto* second = Add<engine::Image>("Second", {10, 10});
  auto* firstGrey = first->gameObject()->AddComponent<UIGrayscale>();
  auto* secondGrey = second->gameObject()->AddComponent<UIGrayscale>();
  Step();
  const auto& grey = UIEffectMaterials::grayscaleMaterials();
  EXPECT_EQ(Count(grey, 0), 2) << "two graphics of strength 0 share one material";
  EXPECT_EQ(first->lastMaterial(), second->lastMaterial());
  EXPECT_EQ(first->lastMaterial(), grey.at(0).Material());

  secondGrey->set_GrayScale(255);
  Step();
  EXPECT_EQ(Count(grey, 0), 1);
  EXPECT_EQ(second->lastMaterial(), engine::Graphic::defaultGraphicMaterial()) << "255 is no effect";

  // The second image's grey is at 255 and has no effect, so the blur alone decides its material.
  auto* blur = second->gameObject()->AddComponent<UIBlur>();
  blur->set_Blur(100);
  Step();
  const auto& blurs = UIEffectMaterials::blurMaterials();
  EXPECT_EQ(Count(blurs, 100), 1);
  blur->set_Blur(50);
  // Checked before any step: the setter itself releases the old strength, while the count for 50
  // is read after the next step.
  EXPECT_EQ(Count(blurs, 100), 0) << "the old strength goes back at once";
  Step();
  EXPECT_EQ(Count(blurs, 50), 1);
  EXPECT_EQ(second->lastMaterial(), blurs.at(50).Material());

  blur->set_enabled(false);
  Step();
  EXPECT_EQ(Count(blurs, 50), 0);
  EXPECT_EQ(second->lastMaterial(), engine::Graphic::defaultGraphicMaterial());
  firstGrey->set_GrayScale(255);
  Step();
  EXPECT_EQ(Count(grey, 0), 0);
  firstGrey->set_GrayScale(-256);
  Step();
  EXPECT_EQ(Count(grey, 0), 1) << "-256 is strength 0 as a byte";
  // No step follows, so the reference has to be returned during the destruction itself.
  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Count(grey, 0), 0) << "destroying gives the reference back";
  static_cast<void>(secondGrey);
}

TEST_F(UIMaterialModifiersTest, AFlashMaskGivesBackTheKeyItTookAndNeedsAMask) {
  auto mask = std::make_shared<engine::Texture2D>(4, 4);
  auto* first = Add<engine::Image>("First", {10, 10});
  auto* second = Add<engine::Image>("Second", {10, 10});
  auto* firstFlash = first->gameObject()->AddComponent<UIFlashMask>();
  Step();
  EXPECT_EQ(first->lastMaterial(), engine::Graphic::defaultGraphicMaterial()) << "no mask: the base material";
  EXPECT_TRUE(UIEffectMaterials::textureBlurMaterials().empty());

  // The speed is set before the mask because the material is keyed by speed as well as texture.
  // The same mask at speeds 3 and 9 therefore gives two entries.
  firstFlash->speed = 3;
  firstFlash->set_MaskTexture(mask);
  auto* secondFlash = second->gameObject()->AddComponent<UIFlashMask>();
  secondFlash->speed = 9;
  secondFlash->set_MaskTexture(mask);
  Step();
  const auto& table = UIEffectMaterials::textureBlurMaterials();
  ASSERT_EQ(table.size(), 2u);
  const auto second9 = second->lastMaterial();
  // If the release worked out its key from the current speed, it would give back the second
  // graphic's entry at 9 and leave the one at 3 behind. The single entry left, strength 9 with a
  // count of 1, shows that the key taken earlier is the one returned.
  firstFlash->speed = 9;  // behind the property: the held key is still speed 3
  firstFlash->set_enabled(false);
  // An assertion rather than an expectation, since the lines below dereference begin(), which is
  // invalid on an empty table.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.begin()->first.strength, 9);
  EXPECT_EQ(table.begin()->second.RefCount(), 1);
  EXPECT_EQ(table.begin()->second.Material(), second9) << "the other graphic's material lives on";
}

}  // namespace
}  // namespace Halcyra
