// test-labels: threads
// End to end over content built by halcyra-bundle: the game's "main" loads a chat screen (an emotion
// label with two icons, a rich label, label settings over the bundle's dictionary, a name bind, an
// audit atlas swap and a full-screen background) and drives the facades: the icons' spaces, positions
// and the last position; the rich label's element names and clear; both forms of the name bind; the
// audit type; the background's refresh; unknown handles and a non-widget element.
#include <gtest/gtest.h>

#include <string>

#include "base/host_config.h"
#include "engine/assets/texture2d.h"
#include "luabridge/built_game_fixture.h"
#include "luabridge/lua_object_pool.h"
#include "support/built_content.h"
#include "ui/ui_emotion_label.h"
#include "ui/ui_rich_label.h"
#include "widgets/localization.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_texture.h"

namespace {

// Screen (root, name bind) > Camera > Background; Chat (emotion label) > IconA, IconB; Line (table,
// rich label); Title, Missing, Off (label settings); Audit (swap to type 2) > Coin (sprite of "common").
const char kScreen[] = R"({"format": "halcyra-template", "version": 1, "object": {
  "id": 1, "name": "Screen", "layer": 5, "components": [{"type": "UIRoot"},
    {"type": "Halcyra.UINameBind", "fields": {"binds": [
      {"Name": "chat", "Widget": {"$object": 10}}, {"Name": "iconA", "Widget": {"$object": 11}},
      {"Name": "line", "Widget": {"$object": 12}}, {"Name": "nothing", "Widget": null}]}}],
  "children": [
    {"name": "Camera", "layer": 5, "transform": {"position": [0, 0, -500]},
     "components": [{"type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 1}},
                    {"type": "UICamera"}],
     "children": [{"name": "Background", "layer": 5, "components": [
       {"type": "UITexture", "fields": {"width": 1920, "height": 1080}}, {"type": "Vesk.FullTextureAdaptation"}]}]},
    {"id": 10, "name": "Chat", "layer": 5, "components": [{"type": "UIEmotionLabel", "fields": {
       "text": "hi #a and #b!", "fontSize": 20, "spacingY": 4, "pivot": 1, "width": 400, "height": 100}}]},
    {"id": 11, "name": "IconA", "layer": 5, "components": [{"type": "UISprite", "fields": {"width": 20, "height": 20}}]},
    {"name": "IconB", "layer": 5, "components": [{"type": "UISprite", "fields": {"width": 10, "height": 20}}]},
    {"id": 12, "name": "Line", "layer": 5, "components": [{"type": "UITable"}, {"type": "BrumelFramework.UIRichLabel"}]},
    {"name": "Title", "layer": 5, "components": [{"type": "UILabel"},
       {"type": "LabelSetting", "fields": {"m_Key": "title.start"}}]},
    {"name": "Missing", "layer": 5, "components": [{"type": "UILabel"},
       {"type": "LabelSetting", "fields": {"m_Key": "title.none"}}]},
    {"name": "Off", "layer": 5, "components": [{"type": "UILabel"},
       {"type": "LabelSetting", "fields": {"m_Key": "title.start", "m_UseLocalization": false}}]},
    {"name": "Audit", "layer": 5, "components": [{"type": "Vesk.AuditAtlasChange", "fields": {"auditType": 2,
       "atlasPairs": [{"Normal": {"$bundle": "ui/chat", "$asset": "common.atlas"},
                       "Audit1": {"$bundle": "ui/chat", "$asset": "review.atlas"}}]}}],
     "children": [{"name": "Coin", "layer": 5, "components": [{"type": "UISprite", "fields": {
       "atlas": {"$bundle": "ui/chat", "$asset": "common.atlas"}, "spriteName": "coin"}}]}]}]}})";

const char kMain[] = R"lua(
G, W = BrumelFramework.GameObjectToLua, BrumelFramework.UIWidgetToLua
E, R = BrumelFramework.UIEmotionLabelToLua, BrumelFramework.UIRichLabelToLua
N, A, F = Vesk.UINameBindToLua, Vesk.AuditAtlasChangeToLua, Vesk.FullTextureAdaptationToLua
function fails(f, ...) local ok = pcall(f, ...) return not ok end
Vesk.ResourceManagerToLua.LoadGameObject('UI/Chat', function(loaded)
  screen = loaded
  chat = G.GetComponent(G.Find(screen, 'Chat'), 40)
  iconA, iconB = G.Find(screen, 'IconA'), G.Find(screen, 'IconB')
  counts = E.AddELabelChild(chat, '#a', iconA) .. ',' .. E.AddELabelChild(chat, '#b', iconB)
  E.ShowEmotionLabel(chat)
  again = E.AddELabelChild(chat, '#c', iconA)
  line = G.Find(screen, 'Line')
  rich = G.GetComponentByName(line, 'BrumelFramework.UIRichLabel')
  tableCom = G.GetComponent(line, 35)
  binds = G.GetComponent(screen, 48)
  audit = G.GetComponent(G.Find(screen, 'Audit'), 60)
  background = G.Find(screen, 'Camera/Background')
  fill = G.GetComponentByName(background, 'Vesk.FullTextureAdaptation')
  done = true
end, 1)
)lua";

class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source("bundles/UI/Chat/Chat.prefab", kScreen);
    Source("bundles/UI/Chat/lang.json", R"({"title.start": "Start", "title.quit": "Quit"})");
    Source("bundles/UI/Chat/icons.png", engine::Texture2D(32, 32).EncodeToPNG());
    Source("bundles/UI/Chat/common.atlas", R"({"name": "common", "texture": {"$bundle": "ui/chat",
      "$asset": "icons.png"}, "sprites": [{"name": "coin", "rect": [0, 0, 16, 16]}]})");
    Source("bundles/UI/Chat/review.atlas", R"({"name": "review", "texture": {"$bundle": "ui/chat",
      "$asset": "icons.png"}, "sprites": [{"name": "coin", "rect": [16, 0, 16, 16]}]})");
    Source("bundles/Lua/main.lua.bytes", kMain);
  }
};

const auto* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

class LabelFacadesLuaTest : public luabridge_testing::BuiltGameTest {
 protected:
  std::filesystem::path ContentFolder() const override { return kContent->OutputFolder(); }
  void SetUp() override {
    BuiltGameTest::SetUp();
    base::HostConfig::Current().Set("widgets.localization.bundle", "ui/chat");
    base::HostConfig::Current().Set("widgets.localization.asset", "lang.json");
    widgets::Localization::Reset();
  }
  void TearDown() override {
    BuiltGameTest::TearDown();
    base::HostConfig::Current().Clear();
    widgets::Localization::Reset();
  }
  void StartScreen() {
    StartGame();
    screen = BrumelFramework::LuaObjectPool::singleton().GetGameObject(std::stoi(Eval("screen")));
    ASSERT_NE(screen, nullptr);
  }
  template <class T>
  T* Find(const std::string& path) const {
    engine::Transform* found = screen->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }
  engine::GameObject* Object(const std::string& path) const {
    engine::Transform* found = screen->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }

  engine::GameObject* screen = nullptr;
};

TEST_F(LabelFacadesLuaTest, TwoIconsOnOneEmotionLabelLine) {
  StartScreen();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Eval("counts"), "1,2");
  EXPECT_EQ(Eval("again"), "1") << "a placement forgets its registrations";
  auto* chat = Find<UIEmotionLabel>("Chat");
  EXPECT_EQ(chat->text(), "hi    and  !") << "2 spaces for the 20 wide icon, 1 for the 10 wide one";
  engine::Transform* a = chat->transform()->Find("IconA");
  engine::Transform* b = chat->transform()->Find("IconB");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->localPosition(), engine::Vector3(30, -20, 0));
  EXPECT_EQ(b->localPosition(), engine::Vector3(100, -20, 0));
  EXPECT_EQ(Eval("E.GetLastPos(chat).x .. ',' .. E.GetLastPos(chat).y"), "120,-20");
}

TEST_F(LabelFacadesLuaTest, RichLabelElementsAreNamedByPlaceAndCleared) {
  StartScreen();
  if (HasFatalFailure()) return;
  auto* rich = Find<BrumelFramework::UIRichLabel>("Line");
  rich->PushBackLabel("Gold ", {1.0f, 1.0f, 1.0f, 1.0f}, 20);
  rich->PushBackLabel("x3", {1.0f, 0.5f, 0.0f, 1.0f}, 24);
  Run("coin = G.GetComponent(G.Find(screen, 'Audit/Coin'), 1) R.PushBackElement(rich, coin)");
  engine::Transform* line = Object("Line")->transform();
  ASSERT_EQ(line->childCount(), 3);
  EXPECT_EQ(line->GetChild(0)->gameObject()->name(), "0");
  EXPECT_EQ(line->GetChild(1)->gameObject()->name(), "1");
  EXPECT_EQ(line->GetChild(2)->gameObject()->name(), "2") << "the pushed sprite";
  EXPECT_EQ(Eval("fails(R.PushBackElement, rich, tableCom)"), "true") << "a table is no widget";
  EXPECT_EQ(rich->elements().size(), 3U);
  Run("R.ClearElement(rich)");
  engine::Engine::Instance().Step(0.02);
  EXPECT_EQ(line->childCount(), 0);
  EXPECT_TRUE(rich->elements().empty());
}

TEST_F(LabelFacadesLuaTest, NameBindsByHandleAndDirectly) {
  StartScreen();
  if (HasFatalFailure()) return;
  Run(R"lua(
    first, second = N.Find(binds, 'chat'), N.Find(binds, 'chat')
    missing = N.Find(binds, 'none')
    keys = N.GetAllKeys(binds)
    handles = N.GetAllHandle(binds, 'iconA')
    found = N.Search(binds, '')
    bind = G.GetGameObject(screen):GetOrAddComponent('Halcyra.UINameBind')
    direct = bind:Find('line') == G.GetGameObject(line)
    matched = bind:Search('i')
  )lua");
  EXPECT_NE(Eval("first"), Eval("second"));
  EXPECT_EQ(Eval("missing"), "0");
  EXPECT_EQ(Eval("table.concat(keys, ',', 1, keys.n)"), "chat,iconA,line,nothing");
  EXPECT_EQ(Eval("handles.n .. ',' .. handles[4]"), "4,0") << "a pair without object gives 0";
  EXPECT_EQ(Eval("handles[2] == iconA"), "true") << "the named object's existing handle";
  EXPECT_EQ(Eval("found.n .. found[1].Name"), "4chat");
  EXPECT_EQ(Eval("tostring(direct) .. ',' .. matched.n .. ',' .. matched[1].Name"), "true,1,iconA");
  // The handles Find registered go with the owner's.
  const int first = std::stoi(Eval("first"));
  auto& pool = BrumelFramework::LuaObjectPool::singleton();
  EXPECT_NE(pool.GetGameObject(first), nullptr);
  Run("G.DestroyObjHandle(screen)");
  EXPECT_EQ(pool.GetGameObject(first), nullptr);
}

TEST_F(LabelFacadesLuaTest, AuditTypeBackgroundLabelSettingsAndUnknownHandles) {
  StartScreen();
  if (HasFatalFailure()) return;
  // Type 2 without an Audit2 leaves the coin on its atlas once started; a later type changes nothing.
  engine::Engine::Instance().Step(0.02);
  auto* coin = Find<widgets::UISprite>("Audit/Coin");
  EXPECT_EQ(coin->atlas()->name(), "common");
  Run("A.SetAuditType(audit, 1)");
  engine::Engine::Instance().Step(0.02);
  EXPECT_EQ(coin->atlas()->name(), "common");

  auto* background = Find<widgets::UITexture>("Camera/Background");
  EXPECT_EQ(background->width(), 1920) << "the screen's own shape: unchanged when started";
  Run("W.SetSize(G.GetComponent(background, 5), Vector3.New(1024, 512, 0)) F.Refresh(fill)");
  EXPECT_EQ(background->width(), 2160);
  EXPECT_EQ(background->height(), 1080);

  EXPECT_EQ(Find<widgets::UILabel>("Title")->text(), "Start");
  EXPECT_EQ(Find<widgets::UILabel>("Missing")->text(), "title.none")
      << "a key the dictionary lacks gives itself";
  EXPECT_EQ(Find<widgets::UILabel>("Off")->text(), "")
      << "without localisation nothing is shown when created";

  // The Vesk facades do nothing for an unknown handle; the two framework ones fail.
  EXPECT_EQ(Eval("N.Find(0, 'chat') .. ',' .. N.GetAllKeys(0).n .. ',' .. N.GetAllHandle(123456, 'x').n"),
            "0,0,0");
  EXPECT_EQ(Eval("N.Search(0, '').n"), "0");
  Run("N.Sort(0) A.SetAuditType(0, 3) F.Refresh(99990001)");
  EXPECT_EQ(Eval("fails(E.ShowEmotionLabel, 0)"), "true");
  EXPECT_EQ(Eval("fails(E.GetLastPos, rich)"), "true");
  EXPECT_EQ(Eval("fails(R.ClearElement, chat)"), "true");
  EXPECT_EQ(Eval("fails(R.PushBackElement, rich, 0)"), "true");
}

}  // namespace
