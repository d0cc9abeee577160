// The small components beside labels, sprites and textures: the rich label's merged and new labels,
// label settings, the one-line pivot rule, the texture wrap mode, name binds, the audit atlas swap and
// the full-screen texture size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "ui/audit_atlas_change.h"
#include "ui/full_texture_adaptation.h"
#include "ui/label_setting.h"
#include "ui/ui_label_muti_line_left.h"
#include "ui/ui_name_bind.h"
#include "ui/ui_rich_label.h"
#include "ui/wrap_mode_settting.h"
#include "widgets/localization.h"
#include "widgets/ui_label.h"
#include "widgets/ui_pivot.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_table.h"
#include "widgets/ui_texture.h"

namespace {

using widgets::Pivot;
using widgets_testing::Child;

// The host configuration and the localization are process-wide, so they are reset on both sides of
// each test; a screen width or an error already reported would otherwise carry over.
class LabelHelpersTest : public widgets_testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    base::HostConfig::Current().Clear();
    widgets::Localization::Reset();
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    widgets::Localization::Reset();
    UISceneTest::TearDown();
  }
};

TEST_F(LabelHelpersTest, RichLabelsMergeSameSizedTextBehindAColourTagAndNameTheirElements) {
  engine::GameObject* line = Child(root, "Line");
  // Set before any label is pushed, because the labels made later are expected on the line's
  // layer.
  line->set_layer(5);
  // The table has to be there before the rich label, which configures it as soon as it is added;
  // the checks below read the result without a frame in between.
  line->AddComponent<widgets::UITable>();
  auto* rich = line->AddComponent<BrumelFramework::UIRichLabel>();
  rich->depth = 3;
  const auto* table = line->GetComponent<widgets::UITable>();
  EXPECT_EQ(table->columns, 99);
  EXPECT_EQ(table->pivot, static_cast<int32_t>(Pivot::Center));
  EXPECT_EQ(table->cellAlignment, static_cast<int32_t>(Pivot::Bottom));
  EXPECT_FALSE(table->hideInactive);

  rich->PushBackLabel("Hello ", {1.0f, 1.0f, 1.0f, 1.0f}, 20);
  rich->PushBackLabel("world", {1.0f, 0.5f, 0.0f, 1.0f}, 20);
  ASSERT_EQ(rich->elements().size(), 1U);
  auto* merged = static_cast<widgets::UILabel*>(rich->elements()[0].get());
  // The second text has the same size, so it joins the first label behind a tag with its colour.
  // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 7F. The first text carries no tag.
  EXPECT_EQ(merged->text(), "Hello [FF7F00]world");
  // Elements are named by their index in the list, starting at 0.
  EXPECT_EQ(merged->gameObject()->name(), "0");
  // The label's depth is the rich label's 3 plus 10000.
  EXPECT_EQ(merged->depth(), 10003);
  EXPECT_EQ(merged->overflowMethod(), widgets::UILabel::Overflow::ResizeFreely);
  EXPECT_EQ(merged->gameObject()->layer(), 5);

  // A size of 30 cannot share the label of size 20, so this becomes element 1.
  rich->PushBackLabel("big", {1.0f, 1.0f, 1.0f, 1.0f}, 30);
  auto* icon = widgets_testing::AddWidget<widgets::UISprite>(root, "Icon", 0, {40, 0, 0});
  rich->PushBackElement(*icon);
  ASSERT_EQ(rich->elements().size(), 3U);
  EXPECT_EQ(rich->elements()[1]->gameObject()->name(), "1");
  EXPECT_EQ(icon->gameObject()->name(), "2");
  // The icon was created under root; pushing it moves it below the line, so the table can lay it
  // out.
  EXPECT_EQ(icon->transform()->parent(), line->transform());
  // A label after a widget is a new one, even of the same size.
  rich->PushBackLabel("after", {1.0f, 1.0f, 1.0f, 1.0f}, 30);
  EXPECT_EQ(rich->elements().size(), 4U);

  // Removes one element behind the list's back, so that ClearElement also meets an entry whose
  // object no longer exists.
  engine::Object::Destroy(rich->elements()[1]->gameObject());
  Step();
  rich->ClearElement();
  // Destroy takes effect at the end of the frame, so the children can be counted only after this
  // step.
  Step();
  EXPECT_TRUE(rich->elements().empty());
  EXPECT_EQ(line->transform()->childCount(), 0);
}

TEST_F(LabelHelpersTest, ARichLabelWithoutATableLogsOnceAndStillLists) {
  engine::GameObject* line = Child(root, "Line");
  auto* rich = line->AddComponent<BrumelFramework::UIRichLabel>();
  // The missing table is reported when the component is added, before any label is pushed.
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1U);
  rich->PushBackLabel("a", {1.0f, 1.0f, 1.0f, 1.0f}, 20);
  // The size differs from the first label's, so the two do not merge and the list grows to two.
  rich->PushBackLabel("b", {1.0f, 1.0f, 1.0f, 1.0f}, 22);
  EXPECT_EQ(rich->elements().size(), 2U);
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1U);
}

TEST_F(LabelHelpersTest, LabelSettingsShowTheKeyOrItsTextAndKeepTheLabelsColour) {
  // Without a dictionary every key gives itself, after one error.
  engine::GameObject* object = Child(root, "Title");
  auto* label = object->AddComponent<widgets::UILabel>();
  // Has to come before the setting is added, as that is when it copies the label's colour.
  label->set_color({0.0f, 0.0f, 1.0f, 1.0f});
  auto* setting = object->AddComponent<LabelSetting>();
  setting->set_key("title.start");
  EXPECT_EQ(label->text(), "title.start");
  setting->set_key("title.other");
  // Two keys were looked up without a dictionary, but only the first lookup reported it.
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1U);
  EXPECT_EQ(setting->m_TextColor, engine::Color(0.0f, 0.0f, 1.0f, 1.0f))
      << "taken from the label when created";
  // Applies to the label at once: it now shows the key itself, with no lookup.
  setting->set_useLocalization(false);
  EXPECT_EQ(label->text(), "title.other");

  // Without a label a key is not kept.
  auto* lone = Child(root, "Lone")->AddComponent<LabelSetting>();
  // The key is dropped, not stored for a label that might be added later.
  lone->set_key("kept?");
  EXPECT_EQ(lone->key(), "");
  EXPECT_EQ(lone->label(), nullptr);

  // The last argument is the outline colour. All zeros means no change there, while the text
  // colour is still set.
  LabelSetting::SetColor(label, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_EQ(label->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_NE(label->effectColor(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f))
      << "transparent black leaves the outline";
  LabelSetting::SetColor(label, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
  EXPECT_EQ(label->effectColor(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  // A null label must be accepted and do nothing.
  LabelSetting::SetColor(nullptr, {}, {});
}

TEST_F(LabelHelpersTest, TheOneLinePivotRule) {
  auto* label = widgets_testing::AddWidget<widgets::UILabel>(root, "Label", 0, {}, 100, 40);
  label->set_fontSize(20);  // 10 characters a line
  label->set_pivot(static_cast<int32_t>(Pivot::Left));
  label->gameObject()->AddComponent<Vesk::UILabelMutiLineLeft>();
  label->set_text("short");
  Step();
  // The pivot was Left before the step, so Center can only come from the one-line rule.
  EXPECT_EQ(label->pivot(), static_cast<int32_t>(Pivot::Center)) << "one line: centred";
  // At 10 characters a line these 30 cannot fit on one line, so the label wraps by itself, without
  // an explicit break.
  label->set_text("a text that wraps to two lines");
  Step();
  EXPECT_EQ(label->pivot(), static_cast<int32_t>(Pivot::Left)) << "two lines: left";
  // Starts from Center because the two-line rule would turn it into Left; starting from Left would
  // not show whether the pivot was kept.
  label->set_pivot(static_cast<int32_t>(Pivot::Center));
  label->set_text("own\nbreak");
  Step();
  EXPECT_EQ(label->pivot(), static_cast<int32_t>(Pivot::Center)) << "an explicit break keeps the pivot";

  struct Case {
    Pivot before;
    bool oneLine;
    Pivot after;
  };
  // The rule moves only the horizontal part and keeps top, middle or bottom. One line turns left
  // into centre but leaves right alone; several lines turn right into left.
  const std::vector<Case> cases = {
      {Pivot::TopLeft, true, Pivot::Top},       {Pivot::BottomLeft, true, Pivot::Bottom},
      {Pivot::TopRight, true, Pivot::TopRight}, {Pivot::TopRight, false, Pivot::TopLeft},
      {Pivot::Right, false, Pivot::Left},       {Pivot::BottomRight, false, Pivot::BottomLeft},
      {Pivot::TopLeft, false, Pivot::TopLeft},
  };
  int turn = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(turn);
    label->set_pivot(static_cast<int32_t>(c.before));
    // The running number gives every case a text of its own, so no case depends on what setting an
    // unchanged text does. "one 0" has 5 characters and stays within one line of 10.
    label->set_text((c.oneLine ? "one " : "a text that wraps ") + std::to_string(turn++));
    Step();
    EXPECT_EQ(label->pivot(), static_cast<int32_t>(c.after));
  }
}

TEST_F(LabelHelpersTest, WrapModeSetttingSetsTheTexturesWrapMode) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  engine::GameObject* object = Child(root, "Tiles");
  // Kept inactive while the component is added and given its texture, since the wrap mode is
  // applied when the object becomes active.
  object->SetActive(false);
  auto* setting = object->AddComponent<WrapModeSettting>();
  setting->targetTex = texture;
  object->SetActive(true);
  EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Clamp);
  // Changing repeat alone is not enough here: the object is switched off and on so that the new
  // value is applied.
  object->SetActive(false);
  setting->repeat = true;
  object->SetActive(true);
  EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Repeat);
  Child(root, "Empty")->AddComponent<WrapModeSettting>();  // no texture: nothing to do
}

TEST_F(LabelHelpersTest, NameBindsFindByNameSortByFoldedNameAndKeepTheFirstOfARepeat) {
  auto* bind = Child(root, "Screen")->AddComponent<Halcyra::UINameBind>();
  engine::GameObject* ok = Child(root, "Ok");
  engine::GameObject* back = Child(root, "Back");
  engine::GameObject* again = Child(root, "Again");
  // Covers a repeated name, a name that differs only in case, and an entry without an object.
  bind->binds = {{"btnOk", ok}, {"Back", back}, {"btnok", again}, {"btnOk", again}, {"Empty", nullptr}};
  EXPECT_EQ(bind->Find("btnOk"), ok) << "a repeated name keeps its first object";
  EXPECT_EQ(capture->messages(engine::LogType::Assert).size(), 1U);
  // Find needs the whole name, whereas Search also accepts a part of it.
  EXPECT_EQ(bind->Find("btn"), nullptr);
  // Matches both btnOk entries and btnok. The empty string below matches all five, including the
  // entry with no object.
  EXPECT_EQ(bind->Search("btn").size(), 3U);
  EXPECT_EQ(bind->Search("").size(), 5U);

  bind->Sort();
  std::vector<std::string> names;
  for (const auto& pair : bind->GetAllKeys()) names.push_back(pair.Name);
  // Case is folded first, so Empty comes after the btn names although a capital E sorts before a
  // small b. Names that are equal when folded then go by exact spelling: O comes before o, so both
  // btnOk entries precede btnok.
  EXPECT_EQ(names, (std::vector<std::string>{"Back", "btnOk", "btnOk", "btnok", "Empty"}));
  EXPECT_EQ(bind->binds[1].Widget.get(), ok) << "equal names keep their order";
  // The lookup was built by the first Find and still tells btnok from btnOk after the list is
  // reordered.
  EXPECT_EQ(bind->Find("btnok"), again) << "sorting leaves the lookup";
  EXPECT_EQ(capture->messages(engine::LogType::Assert).size(), 1U) << "reported once, when built";
}

TEST_F(LabelHelpersTest, TheAuditSwapChangesTheSpritesOfNamedAtlasesOnce) {
  // The atlases differ only in name and share the same single sprite, so a swap shows up purely as
  // a different atlas pointer.
  auto atlas = [](const std::string& name) {
    auto made =
        std::make_shared<widgets::UIAtlas>(nullptr, std::vector<widgets::UISpriteData>{{"s", 0, 0, 8, 8}});
    made->set_name(name);
    return made;
  };
  const auto normal = atlas("Common");
  const auto other = atlas("Other");
  const auto audit1 = atlas("Common_1");
  const auto audit3 = atlas("Common_3");
  const auto otherAudit2 = atlas("Other_2");
  struct Case {
    int32_t type;
    std::shared_ptr<widgets::UIAtlas> common;
    std::shared_ptr<widgets::UIAtlas> second;
  };
  // Types 1 to 3 pick the pair's first, second or third replacement; other numbers swap nothing. A
  // null replacement keeps the atlas: type 1 changes Common but not Other, and type 2 the reverse.
  const std::vector<Case> cases = {
      {0, normal, other}, {1, audit1, other}, {2, normal, otherAudit2},
      {3, audit3, other}, {4, normal, other}, {-1, normal, other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    engine::GameObject* screen = Child(root, "Screen");
    auto* first = widgets_testing::AddWidget<widgets::UISprite>(screen, "First", 0);
    auto* hidden = widgets_testing::AddWidget<widgets::UISprite>(Child(screen, "Hidden"), "Second", 0);
    // Switches off the object above the second sprite, so the swap is also checked on inactive
    // children.
    hidden->transform()->parent()->gameObject()->SetActive(false);
    first->set_atlas(normal);
    hidden->set_atlas(other);
    auto* change = screen->AddComponent<Vesk::AuditAtlasChange>();
    // A later pair naming "Common" loses to the first; no pair has an Audit2 for "Common".
    change->atlasPairs = {{normal, audit1, nullptr, audit3, {}},
                          {other, nullptr, otherAudit2, nullptr, {}},
                          {atlas("Common"), atlas("Wrong"), nullptr, atlas("Wrong"), {}}};
    change->auditType = c.type;
    Step();
    EXPECT_EQ(first->atlas(), c.common);
    EXPECT_EQ(hidden->atlas(), c.second);
    // Type 1 would now turn Common into Common_1 in most of these cases; an unchanged atlas shows
    // that the swap is not repeated.
    change->auditType = 1;
    Step();
    EXPECT_EQ(first->atlas(), c.common) << "a later type changes nothing";
  }
}

TEST_F(LabelHelpersTest, AFullScreenTextureCoversTheScreen) {
  // Under the UI camera's object, which the sizer looks for at or above itself.
  engine::GameObject* camera = uiCamera->gameObject();
  auto* texture = widgets_testing::AddWidget<widgets::UITexture>(camera, "Background", 0, {}, 1024, 512);
  auto* adaptation = texture->gameObject()->AddComponent<Vesk::FullTextureAdaptation>();
  adaptation->width = 1024;
  adaptation->height = 512;
  Step();
  EXPECT_TRUE(adaptation->is_set);
  // The view is 1920 by 1080 and the larger factor wins: 1920 / 1024 = 1.875 is less than 1080 /
  // 512 = 2.109375. That makes the width 1024 * 2.109375 = 2160, past the sides, and the height
  // exactly 1080.
  EXPECT_EQ(texture->width(), 2160);
  EXPECT_EQ(texture->height(), 1080);

  // The widget's own size when a field is 0; the scales below the UI root divide.
  engine::GameObject* scaled = Child(camera, "Scaled");
  scaled->transform()->set_localScale({2.0f, 1.0f, 1.0f});
  auto* own = widgets_testing::AddWidget<widgets::UITexture>(scaled, "Own", 0, {}, 480, 270);
  auto* ownAdaptation = own->gameObject()->AddComponent<Vesk::FullTextureAdaptation>();
  // A 0 makes the component take the widget's own height of 270.
  ownAdaptation->height = 0;
  EXPECT_TRUE(ownAdaptation->Refresh());
  EXPECT_EQ(own->width(), 960) << "k = 1920 / 480 / 2";
  // One factor serves both sides: k is 2, so 270 becomes 540.
  EXPECT_EQ(own->height(), 540);

  // Sizes that give no answer leave the widget as it was.
  base::HostConfig::Current().Set("screen.width", "0");
  EXPECT_FALSE(ownAdaptation->Refresh());
  // Restores the screen width, so the next failures can come only from the scale.
  base::HostConfig::Current().Clear();
  // The scale is a divisor, so 0 has to be refused before a size is computed.
  scaled->transform()->set_localScale({0.0f, 1.0f, 1.0f});
  EXPECT_FALSE(ownAdaptation->Refresh());
  scaled->transform()->set_localScale({1e-30f, 1.0f, 1.0f});
  // 1920 / 480 / 1e-30 is 4e30, and 480 times that is far more than an integer width can hold.
  EXPECT_FALSE(ownAdaptation->Refresh()) << "beyond a widget's range";
  // Checked after all three failures: none of them wrote a partial result.
  EXPECT_EQ(own->width(), 960);

  // Without a UI camera above it there is nothing to cover.
  auto* loose = engine::GameObject::Create("Loose")->AddComponent<widgets::UITexture>();
  // Created without a parent, so the search upwards finds no camera and Refresh returns false.
  EXPECT_FALSE(loose->gameObject()->AddComponent<Vesk::FullTextureAdaptation>()->Refresh());
}

}  // namespace
