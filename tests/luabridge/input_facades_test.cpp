// The input widget facades and the button operations from Lua: validation and the missing-field
// reports of inputs, toggle groups, slider clamping and change order, the six button operations as
// one table of cases, outline colours remembered at the first operation, and the screen questions.
#include <gtest/gtest.h>

#include <string>

#include "base/host_config.h"
#include "engine/physics/box_collider.h"
#include "luabridge/lua_ui_event_funcs.h"
#include "luabridge/lua_ui_scene_fixture.h"
#include "ui/panel_manager.h"
#include "ui/set_label_color_helper.h"
#include "widgets/ui_input.h"
#include "widgets/ui_label.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_texture.h"
#include "widgets/ui_toggle.h"

namespace {

using namespace widgets_testing;

constexpr const char* kPrelude = R"lua(
I, T, S = BrumelFramework.UIInputToLua, BrumelFramework.UIToggleToLua, BrumelFramework.UISliderToLua
U, L = BrumelFramework.UIGameObjectToLua, BrumelFramework.UILabelToLua
F = BrumelFramework.LuaUIEventFuncsToLua
)lua";

const engine::Color kMarker{0.5f, 0.25f, 0.75f, 1.0f};

class InputFacadesTest : public luabridge_testing::LuaUISceneTest {
 protected:
  void SetUp() override {
    LuaUISceneTest::SetUp();
    Run(kPrelude);
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    LuaUISceneTest::TearDown();
  }

  // A button with its own sprite and collider, and as direct children a label with a yellow outline,
  // a sprite and a texture; a label two levels down. Colours start as kMarker.
  struct Button {
    engine::GameObject* object;
    widgets::UISprite* sprite;
    engine::BoxCollider* collider;
    widgets::UILabel* label;
    widgets::UISprite* childSprite;
    widgets::UITexture* texture;
    widgets::UILabel* deepLabel;
  };
  Button MakeButton(bool colliderOn) {
    Button b{};
    b.sprite = AddWidget<widgets::UISprite>(scene_.root, "Button", 0);
    b.object = b.sprite->gameObject();
    b.collider = Clickable(b.sprite);
    b.collider->enabled = colliderOn;
    b.label = Child(b.object, "Label")->AddComponent<widgets::UILabel>();
    b.label->set_effectColor(engine::Color::yellow);
    b.childSprite = Child(b.object, "Icon")->AddComponent<widgets::UISprite>();
    b.texture = Child(b.object, "Picture")->AddComponent<widgets::UITexture>();
    b.deepLabel = Child(Child(b.object, "Frame"), "Deep")->AddComponent<widgets::UILabel>();
    b.deepLabel->set_effectColor(engine::Color::yellow);
    for (widgets::UIWidget* w :
         {static_cast<widgets::UIWidget*>(b.sprite), static_cast<widgets::UIWidget*>(b.childSprite),
          static_cast<widgets::UIWidget*>(b.texture)})
      w->set_color(kMarker);
    return b;
  }
};

TEST_F(InputFacadesTest, InputsValidateWhatScriptsSetAndReportAMissingFieldByLog) {
  auto* input = Child(scene_.root, "Input")->AddComponent<widgets::UIInput>();
  input->validation = widgets::UIInput::Validation::Integer;
  input->label = Child(input->gameObject(), "Label")->AddComponent<widgets::UILabel>();
  PublishCom("input", input->gameObject(), 4);
  Run("I.SetonChange(input, function() log('one ' .. I.GetText(input)) end)"
      " I.SetonChange(input, function() log('two') end) I.SetText(input, '-12ab3-') I.SetText(input, "
      "'-123')");
  EXPECT_EQ(Heard(), "one -123|two");
  EXPECT_EQ(input->label->text(), "-123");

  Run("I.SetText(inputObj, 'x') missing = I.GetText(0)");
  EXPECT_EQ(Eval("missing"), "nil");
  EXPECT_EQ(capture->messages(engine::LogType::Error),
            (std::vector<std::string>{"UIInput::SetText error!!input label is null!!input=",
                                      "UIInput::GetText error!!input label is null!!input="}));
  EXPECT_NE(ErrorOf("I.SetonChange(0, print)").find("UIInputToLua::SetonChange error!com is null"),
            std::string::npos);
}

TEST_F(InputFacadesTest, TogglesFollowTheirGroupFromLua) {
  widgets::UIToggle* toggles[3];
  const char* names[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    toggles[i] = Child(scene_.root, names[i])->AddComponent<widgets::UIToggle>();
    toggles[i]->group = 4;
    PublishCom(names[i], toggles[i]->gameObject(), 7);
  }
  Run("T.SetStartActive(a)");
  engine::Engine::Instance().Step(0.02);
  EXPECT_EQ(Eval("T.GetValue(a) .. T.GetValue(b)"), "10");
  Run("T.SetValue(b, 2)");
  EXPECT_EQ(Eval("T.GetValue(a) .. T.GetValue(b) .. T.GetValue(c)"), "010");
  Run("T.SetValue(b, 0)");
  EXPECT_EQ(Eval("T.GetValue(b)"), "1") << "the group's one that is on stays on";
  Run("T.SetEnabled(c, 0)");
  EXPECT_FALSE(toggles[2]->enabled());
  EXPECT_TRUE(toggles[2]->gameObject()->activeSelf());
  EXPECT_NE(ErrorOf("T.GetValue(aObj)").find("UIToggleToLua::GetValue error!com is null"), std::string::npos);
}

TEST_F(InputFacadesTest, SlidersClampRefuseNaNAndRunEveryOnChangeInOrder) {
  auto* slider = Child(scene_.root, "Slider")->AddComponent<widgets::UISlider>();
  PublishCom("slider", slider->gameObject(), 19);
  Run("S.OnChange(slider, function() log('one ' .. S.GetValue(slider)) end)"
      " S.OnChange(slider, function() log('two') end) S.SetValue(slider, 0.25)");
  EXPECT_EQ(Heard(), "one 0.25|two");
  Run("S.SetValue(slider, 2) high = S.GetValue(slider) S.SetValue(slider, -1)");
  EXPECT_EQ(Eval("high .. ',' .. S.GetValue(slider)"), "1,0");
  EXPECT_NE(ErrorOf("S.SetValue(slider, 0 / 0)").find("the value is not a number"), std::string::npos);
  EXPECT_EQ(slider->value(), 0.0f);
  EXPECT_EQ(Heard(), "one 1|two|one 0|two");
}

TEST_F(InputFacadesTest, EachButtonOperationSwitchesItsOwnPartsOfTheLook) {
  // What changed: labels (their helper), own sprite, child sprite, child texture, collider.
  const struct {
    const char* operation;
    const char* parts;
  } cases[] = {
      {"SetButtonEnabled", "1 1 0 0 1"},        {"SetButtonEnabledNoGray", "0 0 0 0 1"},
      {"SetButtonEnabledAllGray", "0 1 1 1 1"}, {"SetButtonEnabledSimple", "0 1 0 0 0"},
      {"SetButtonEnabledLaAndSp", "1 1 1 1 0"}, {"SetButtonEnabledSpOnly", "0 1 1 1 0"},
  };
  for (const auto& c : cases) {
    for (int enable : {0, 1}) {
      SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(enable));
      const Button b = MakeButton(enable == 0);
      Publish("button", b.object);
      Run(std::string("U.") + c.operation + "(button, " + std::to_string(enable * 3) + ")");
      const engine::Color look = enable ? engine::Color::white : engine::Color::black;
      const auto flag = [&](const engine::Color& color) {
        if (color == kMarker) return std::string("0");
        EXPECT_EQ(color, look);
        return std::string("1");
      };
      const bool labelled = b.label->gameObject()->GetComponent<SetLabelColorHelper>() != nullptr;
      const std::string parts = std::string(labelled ? "1" : "0") + " " + flag(b.sprite->color()) + " " +
                                flag(b.childSprite->color()) + " " + flag(b.texture->color()) + " " +
                                (b.collider->enabled == (enable != 0) ? "1" : "0");
      EXPECT_EQ(parts, c.parts);
      EXPECT_EQ(b.label->effectColor(),
                labelled && !enable ? SetLabelColorHelper::kGrey : engine::Color::yellow);
      EXPECT_EQ(b.deepLabel->effectColor(), engine::Color::yellow) << "labels two levels down never change";
      EXPECT_EQ(b.deepLabel->gameObject()->GetComponent<SetLabelColorHelper>(), nullptr);
      engine::Object::DestroyImmediate(b.object);
    }
  }
  EXPECT_NE(ErrorOf("U.SetButtonEnabledSpOnly(9999, 1)")
                .find("UIGameObjectToLua::SetButtonEnabledSpOnly error!obj is null!obj handle=9999"),
            std::string::npos);
}

TEST_F(InputFacadesTest, ALabelOutlineComesBackAsTheFirstOperationFoundIt) {
  const Button yellow = MakeButton(true);
  Publish("yellow", yellow.object);
  Run("U.SetButtonEnabled(yellow, 0)");
  EXPECT_EQ(yellow.label->effectColor(), engine::Color(0.6509804f, 0.6509804f, 0.6509804f, 1.0f));
  Run("U.SetButtonEnabled(yellow, 1)");
  EXPECT_EQ(yellow.label->effectColor(), engine::Color::yellow);

  const Button red = MakeButton(true);
  Publish("red", red.object);
  PublishCom("redLabel", red.label->gameObject(), 2);
  Run("L.SetEffectColor(redLabel, Color.New(1, 0, 0, 1)) U.SetButtonEnabled(red, 1)"
      " L.SetEffectColor(redLabel, Color.New(0, 0, 1, 1)) U.SetButtonEnabled(red, 0) U.SetButtonEnabled(red, "
      "1)");
  EXPECT_EQ(red.label->effectColor(), engine::Color::red);
}

TEST_F(InputFacadesTest, TheTouchPointInAClickHandlerAndTheScaledScreenSize) {
  widgets::UIWidget* button = AddWidget<widgets::UIWidget>(scene_.root, "Button", 0, {40, -240, 0});
  Clickable(button);
  button->gameObject()->AddComponent<Vesk::LuaUIEventFuncs>();
  PublishCom("events", button->gameObject(), 12);
  Run("F.SetNeedClick(events, 1) F.RegisterLuaEvent(events, function()"
      " local p = U.GetTouchPoint() log(p.x .. ',' .. p.y) end, nil, nil)");
  Swipe({40, -240}, {});  // the screen point (1000, 300)
  EXPECT_EQ(Heard(), "40,-240");
  EXPECT_EQ(Eval("U.GetTouchPoint().x .. ',' .. U.GetTouchPoint().y"), "0,0") << "no touch being handled";

  base::HostConfig::Current().Set("screen.width", "1280");
  EXPECT_EQ(Eval("U.GetScreenWigth()"), "1280");
  engine::GameObject::Create("UI Root")->AddComponent<Vesk::PanelManager>()->s_ScreenScale = 1.5f;
  EXPECT_EQ(Eval("U.GetScreenWigth() .. 'x' .. U.GetScreenHeight()"), "1920x1620");
}

TEST_F(InputFacadesTest, ResetLabelBoxColliderSizeFitsTheColliderToTheLabel) {
  widgets::UILabel* label = AddWidget<widgets::UILabel>(scene_.root, "Label", 0, {}, 120, 30);
  auto* collider = label->gameObject()->AddComponent<engine::BoxCollider>();
  collider->center = {5, 5, 5};
  widgets::UILabel* bare = AddWidget<widgets::UILabel>(scene_.root, "Bare", 0);
  Publish("label", label->gameObject());
  Publish("bare", bare->gameObject());
  Run("U.ResetLabelBoxColliderSize(label) U.ResetLabelBoxColliderSize(bare)");
  EXPECT_EQ(collider->center, engine::Vector3::zero);
  EXPECT_EQ(collider->size, engine::Vector3(120, 30, 0));
  EXPECT_EQ(bare->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_NE(ErrorOf("U.ResetLabelBoxColliderSize(9999)").find("obj is null!obj handle=9999"),
            std::string::npos);
}

}  // namespace
