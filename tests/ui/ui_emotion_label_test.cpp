// Placing objects inline with an emotion label's text, on the package's printer (ASCII characters half
// the font size wide, lines font size + spacing apart): the spaces each object gets, the line breaks
// above tall objects, wrapped lines, the order of marks, the pivot offset and the further operations.
#include "ui/ui_emotion_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "widgets/ui_pivot.h"
#include "widgets/ui_sprite.h"

namespace {

using Overflow = widgets::UILabel::Overflow;

// Font size 20 (a space is 10 wide), vertical spacing 4 (L = 24), pivot top-left (no offset), 400 wide.
class UIEmotionLabelTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NewLabel();
  }
  // A fresh label, with no state of an earlier placement.
  void NewLabel() {
    label = engine::GameObject::Create("Chat")->AddComponent<UIEmotionLabel>();
    label->set_fontSize(20);
    label->set_spacingY(4);
    label->set_pivot(static_cast<int32_t>(widgets::Pivot::TopLeft));
    label->SetDimensions(400, 100);
  }
  // An object whose widget is that size.
  engine::GameObject* Icon(int32_t width, int32_t height, const std::string& name = "Icon") {
    auto* widget = engine::GameObject::Create(name)->AddComponent<widgets::UISprite>();
    widget->SetDimensions(width, height);
    return widget->gameObject();
  }
  // Shows the text with one icon of that size for the mark "#x".
  engine::GameObject* ShowOne(const std::string& text, int32_t width, int32_t height) {
    label->set_text(text);
    engine::GameObject* icon = Icon(width, height);
    label->AddELabelChild("#x", icon);
    label->ShowEmotionLabel();
    return icon;
  }
  static engine::Vector3 At(const engine::GameObject* object) { return object->transform()->localPosition(); }

  UIEmotionLabel* label = nullptr;
};

// The lower-left corner of a character on a line (0-based), 10 wide and 24 apart.
engine::Vector3 Corner(int column, int line) {
  return {10.0f * static_cast<float>(column), -20.0f - 24.0f * static_cast<float>(line), 0.0f};
}

TEST_F(UIEmotionLabelTest, EachObjectGetsTheSpacesOfItsWidthAndSitsOnThem) {
  struct Case {
    int32_t width;
    std::string text;
  };
  const std::vector<Case> cases = {
      {15, "ab  c"},  // 1.5 x fontWidth: 2 spaces
      {10, "ab c"},   // exactly fontWidth: 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    engine::GameObject* icon = ShowOne("ab#xc", c.width, 20);
    EXPECT_EQ(label->text(), c.text);
    EXPECT_EQ(label->m_newEmotionText, c.text);
    EXPECT_EQ(label->fontWidth, 10.0f);
    EXPECT_EQ(icon->transform()->parent(), label->transform());
    EXPECT_EQ(At(icon), Corner(2, 0));
  }
  EXPECT_TRUE(label->m_spriteList.empty());
  EXPECT_TRUE(label->m_markGoList.empty());

  // An object without a widget counts 0 x 0: no space, but it is placed.
  label->set_text("ab#xc");
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  label->AddELabelChild("#x", bare);
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "abc");
  EXPECT_EQ(bare->transform()->parent(), label->transform());
}

TEST_F(UIEmotionLabelTest, TallObjectsGetLineBreaksAboveTheirLine) {
  struct Case {
    int32_t height;
    int breaks;
  };
  // L = 24 with spacing 4: a remainder within the spacing needs no line of its own.
  for (const Case c : {Case{30, 1}, Case{24, 0}, Case{48, 1}, Case{20, 0}, Case{60, 2}}) {
    SCOPED_TRACE(c.height);
    NewLabel();
    engine::GameObject* icon = ShowOne("ab#x", 10, c.height);
    EXPECT_EQ(label->text(), std::string(static_cast<size_t>(c.breaks), '\n') + "ab ");
    EXPECT_EQ(At(icon), Corner(2, c.breaks));
    EXPECT_EQ(label->lastScale, c.breaks);
    EXPECT_EQ(label->lastIndex, 2 + c.breaks);
  }
}

TEST_F(UIEmotionLabelTest, TwoTallObjectsOnOneLineShareTheBreaksAndMoveTogether) {
  label->set_text("a#1b#2");
  engine::GameObject* first = Icon(10, 60, "First");    // needs 2 lines
  engine::GameObject* second = Icon(10, 84, "Second");  // needs 3
  EXPECT_EQ(label->AddELabelChild("#1", first), 1);
  EXPECT_EQ(label->AddELabelChild("#2", second), 2);
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "\n\n\na b ") << "2 breaks, then 1 more";
  EXPECT_EQ(At(first), Corner(1, 3)) << "the first object moved with the later break";
  EXPECT_EQ(At(second), Corner(3, 3));
  EXPECT_EQ(label->lastScale, 3);

  // The label keeps its state: a later placement on the same line adds only the excess.
  label->set_text(label->text() + "#3");
  engine::GameObject* third = Icon(10, 84, "Third");
  label->AddELabelChild("#3", third);
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "\n\n\na b  ");
  EXPECT_EQ(At(third), Corner(4, 3));
}

TEST_F(UIEmotionLabelTest, WrappedLinesAndResizingFreely) {
  label->SetDimensions(50, 100);  // 5 characters a line
  // A line that began by wrapping gets the break the wrap stood for, though the object needs no line.
  ShowOne("abcd efgh#x", 10, 20);
  EXPECT_EQ(label->text(), "abcd \nefgh ");
  // Spaces that would wrap move to a line of their own.
  NewLabel();
  label->SetDimensions(50, 100);
  engine::GameObject* icon = ShowOne("abcde#x", 20, 20);
  EXPECT_EQ(label->text(), "abcde\n  ");
  EXPECT_EQ(At(icon), Corner(0, 1));
  // A label resizing freely never wraps them.
  NewLabel();
  label->set_overflowMethod(Overflow::ResizeFreely);
  icon = ShowOne("abcde#x", 20, 20);
  EXPECT_EQ(label->text(), "abcde  ");
  EXPECT_EQ(At(icon), Corner(5, 0));
}

TEST_F(UIEmotionLabelTest, MarksBindTheirOccurrencesInRegistrationOrder) {
  // One mark twice binds its first and second occurrences.
  label->set_text("a:)b:)");
  engine::GameObject* first = Icon(10, 20, "First");
  engine::GameObject* second = Icon(10, 20, "Second");
  label->AddELabelChild(":)", first);
  label->AddELabelChild(":)", second);
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "a b ");
  EXPECT_EQ(At(first), Corner(1, 0));
  EXPECT_EQ(At(second), Corner(3, 0));

  // A mark registered first but standing later in the text is laid out first; the earlier mark's
  // object, laid out after it, still leaves it on its own spaces.
  NewLabel();
  label->set_text("x[b]y[a]z");
  engine::GameObject* a = Icon(20, 20, "A");
  engine::GameObject* b = Icon(10, 20, "B");
  label->AddELabelChild("[a]", a);
  label->AddELabelChild("[b]", b);
  label->AddELabelChild("[none]", Icon(10, 20));
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "x y  z");
  EXPECT_EQ(At(b), Corner(1, 0));
  EXPECT_EQ(At(a), Corner(3, 0));
}

TEST_F(UIEmotionLabelTest, APlacementEndsAtAMissingMarkOrObject) {
  label->set_text("a#1b#2c#3");
  engine::GameObject* first = Icon(10, 20, "First");
  engine::GameObject* gone = Icon(10, 20, "Gone");
  label->AddELabelChild("#1", first);
  label->AddELabelChild("#2", gone);
  label->AddELabelChild("#3", Icon(10, 20));
  engine::Object::DestroyImmediate(gone);
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "a b$mark#1c$mark#2") << "later placeholders stay";
  EXPECT_EQ(At(first), Corner(1, 0));
  EXPECT_EQ(capture->messages(engine::LogType::Warning).size(), 1U);

  NewLabel();
  label->set_text("a#1b#2");
  label->AddELabelChild("#missing", Icon(10, 20));
  label->AddELabelChild("#2", Icon(10, 20));
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "a#1b$mark#0") << "the first registration has no placeholder";
}

TEST_F(UIEmotionLabelTest, WithoutRegistrationsNothingChanges) {
  label->set_text("plain #x");
  label->lastScale = 2;
  label->ShowEmotionLabel();
  EXPECT_EQ(label->text(), "plain #x");
  EXPECT_EQ(label->m_newEmotionText, "");
  EXPECT_EQ(label->fontWidth, 1.0f);
  EXPECT_EQ(label->lastScale, 2);
  EXPECT_EQ(label->GetLastPos(), engine::Vector3()) << "nothing laid out yet: nothing prints";
  EXPECT_EQ(label->text(), "");
}

TEST_F(UIEmotionLabelTest, GetLastPosIsJustBehindTheLastPrintedCharacter) {
  ShowOne("hi #x there\n", 10, 30);
  EXPECT_EQ(label->GetLastPos(), Corner(10, 1)) << "hi, two spaces, there";
}

TEST_F(UIEmotionLabelTest, ThePivotOffsetsThePlacedObjects) {
  // Pivots 1 to 9 (top-left to bottom-right) of a 200 x 100 label; the first space at (10, -20).
  const std::vector<engine::Vector3> expected = {{10, -20, 0}, {-90, -20, 0}, {-190, -20, 0},
                                                 {10, 30, 0},  {-90, 30, 0},  {-190, 30, 0},
                                                 {10, 80, 0},  {-90, 80, 0},  {-190, 80, 0}};
  for (int32_t pivot = 0; pivot <= 10; ++pivot) {
    SCOPED_TRACE(pivot);
    NewLabel();
    label->set_pivot(pivot);
    label->SetDimensions(200, 100);
    engine::GameObject* icon = ShowOne("a#x", 10, 20);
    const bool known = pivot >= 1 && pivot <= 9;
    EXPECT_EQ(At(icon), known ? expected[static_cast<size_t>(pivot - 1)] : Corner(1, 0));
  }
}

TEST_F(UIEmotionLabelTest, ObjectsTakeTheInverseOfTheLabelsScale) {
  label->transform()->set_localScale({2.0f, 2.0f, 2.0f});
  engine::GameObject* icon = ShowOne("a#x", 10, 60);  // L = 20 x 2 + 4 = 44: one more line
  EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(label->text(), "\na ");
  label->transform()->set_localScale({0.0f, 1.0f, 1.0f});
  icon = ShowOne("a#x", 10, 60);
  EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f))
      << "a scale of 0 divides nothing";
}

TEST_F(UIEmotionLabelTest, FurtherOperations) {
  // CalcuEmotionSpritePosition lays a text out as the placement would.
  label->fontWidth = 10.0f;
  EXPECT_EQ(label->CalcuEmotionSpritePosition("ab$mark#0", 2, 15, 20), Corner(2, 0));
  EXPECT_EQ(label->m_newEmotionText, "ab  ");

  // SortAllSprite gives the objects of a line the y of its last object.
  engine::GameObject* first = Icon(10, 20, "First");
  engine::GameObject* second = Icon(10, 20, "Second");
  label->m_spriteList.push_back({});
  label->m_spriteList.back().go = first;
  label->m_spriteList.back().line_index = 1;
  label->PlaceEmotionSprite(first, {5, -10, 0});
  label->m_spriteList.push_back({});
  label->m_spriteList.back().go = second;
  label->m_spriteList.back().line_index = 1;
  label->PlaceEmotionSprite(second, {30, -40, 0});
  label->SortAllSprite();
  EXPECT_EQ(At(first), engine::Vector3(5, -40, 0));

  const std::vector<engine::Vector3> corners = {{0, -20, 0}, {10, 0, 0}, {0, -44, 0}, {10, -24, 0}};
  EXPECT_TRUE(UIEmotionLabel::CheckIfIsLineFirstCharacter(corners, {0, 2}, 2));
  EXPECT_FALSE(UIEmotionLabel::CheckIfIsLineFirstCharacter(corners, {0, 2}, 0));
  EXPECT_FALSE(UIEmotionLabel::CheckIfIsLineFirstCharacter(corners, {0, 2}, 7));

  EXPECT_EQ(UIEmotionLabel::CalculateSinglePosition(*label, "ab", 1), engine::Vector3(15, -10, 0));
  EXPECT_EQ(UIEmotionLabel::CalculateSinglePosition(*label, "ab", 9), engine::Vector3(15, -10, 0));
  EXPECT_EQ(UIEmotionLabel::CalculatePrintedSize(*label, "ab\ncd"), engine::Vector2(20, 44));
}

}  // namespace
