// Injected touches reaching Lua: the Lua UI event bindings configured through their facade, Lua
// behaviours starting with their object, and Lua handlers on an event listener's click.
#include "luabridge/lua_ui_event_funcs_to_lua.h"

#include <gtest/gtest.h>

#include <string>

#include "luabridge/lua_behaviour.h"
#include "luabridge/lua_ui_scene_fixture.h"

namespace {

using namespace widgets_testing;

// Scripts see the facades as G and F; the handlers log what they hear.
constexpr const char* kPrelude = R"lua(
F = BrumelFramework.LuaUIEventFuncsToLua
function onClick(h) log('click ' .. h) end
function onPress(h, pressed) log('press ' .. h .. ' ' .. tostring(pressed)) end
function onDrag(h, delta) log(string.format('drag %d %g,%g', h, delta.x, delta.y)) end
)lua";

class LuaUIEventsTest : public luabridge_testing::LuaUISceneTest {
 protected:
  // The base SetUp has to come first, since the prelude needs its Lua state and the widget its
  // scene. The button's handle is published as the Lua global button and kept in handle_ for the
  // expected texts.
  void SetUp() override {
    LuaUISceneTest::SetUp();
    Run(kPrelude);
    button_ = AddWidget<widgets::UIWidget>(scene_.root, "Button", 0);
    Clickable(button_);
    handle_ = Publish("button", button_->gameObject());
  }
  std::string H() const { return std::to_string(handle_); }
  // A swipe without moves, pressed and released at the point where the button lies, so it counts
  // as a click.
  static void Tap() { Swipe({0, 0}, {}); }

  widgets::UIWidget* button_ = nullptr;
  int32_t handle_ = 0;
};

TEST_F(LuaUIEventsTest, ClicksPressesAndDragsReachTheRegisteredFunctionsWithTheHandle) {
  // The flags are set before the functions are registered, because a handler added while its flag
  // is off is dropped, as the end of this test shows.
  Run("com = G.AddComponnent(button, 12) F.SetNeedClick(com, 1) F.SetNeedPress(com, 1) F.SetNeedDrag(com, 1)"
      " F.RegisterLuaEvent(com, onClick, onPress, onDrag)");
  Tap();
  EXPECT_EQ(Heard(), "press " + H() + " true|press " + H() + " false|click " + H());
  // Each drag reports the step from the previous point: 50,0 from the start, then 10,-5 between
  // the two moves. After a drag the release gives no click.
  Swipe({0, 0}, {{50, 0}, {60, -5}});
  EXPECT_EQ(Heard(),
            "press " + H() + " true|drag " + H() + " 50,0|drag " + H() + " 10,-5|press " + H() + " false");

  // A second registration adds to the first, in order; a flag off empties that list alone.
  Run("F.RegisterLuaEvent(com, function(h) log('second click ' .. h) end, nil, nil)");
  Tap();
  EXPECT_EQ(Heard(), "click " + H() + "|second click " + H()) << "press and drag lists were emptied by nil";
  // SetNeedClick with 0 empties the click list, and while the flag stays off neither AddClickEvent
  // nor RegisterLuaEvent can fill it again.
  Run("F.AddClickEvent(com, function() log('added') end) F.SetNeedClick(com, 0)"
      " F.AddClickEvent(com, function() log('not added') end) F.RegisterLuaEvent(com, onClick, nil, nil)");
  Tap();
  EXPECT_EQ(Heard(), "") << "every click handler went, the added one too";
}

TEST_F(LuaUIEventsTest, AddedHandlersKeepTheHandleTheyWereMadeWithAfterItsRelease) {
  // The component was reached through twin, so its click handler reports twin's number even after
  // that handle is released, while the press handler added through button reports button's. Adding
  // nil for the press leaves the earlier handler in place.
  Run("twin = G.Find(button, '') com = G.AddComponnent(twin, 12) F.SetNeedClick(com, 1) F.SetNeedPress(com, "
      "1)"
      " F.AddClickEvent(com, onClick) F.AddPressEventByObj(button, onPress) F.AddPressEvent(com, nil)"
      " captured = twin G.DestroyObjHandle(twin)");
  const std::string twin = Eval("captured");
  Tap();
  EXPECT_EQ(Heard(), "press " + H() + " true|press " + H() + " false|click " + twin);
}

TEST_F(LuaUIEventsTest, TheFacadesFailForHandlesNamingNoComponentAndByObjFormsForNoObject) {
  Run("plain = G.NewWithNameParent('Plain', 0) com = G.AddComponnent(button, 12)");
  Run("F.RegisterLuaEvent(7, onClick, onPress, onDrag)");  // owner handle 0: nothing
  Run("F.AddDragEventByObj(plain, onDrag)");               // no component: nothing, no report
  // These calls must throw, unlike the two above: a live owner without that component, handle 0, a
  // component index not given out yet, and an object handle that names nothing.
  const std::pair<const char*, const char*> failing[] = {
      {"F.RegisterLuaEvent(plain * 10000 + 1, onClick, nil, nil)",
       "LuaUIEventFuncsToLua::RegisterLuaEvent error!"},
      {"F.SetNeedClick(0, 1)", "LuaUIEventFuncsToLua::SetNeedClick error!com is null!com handle=0"},
      {"F.AddPressEvent(com + 1, onPress)", "LuaUIEventFuncsToLua::AddPressEvent error!"},
      {"F.AddClickEventByObj(9999, onClick)", "LuaUIEventFuncsToLua::AddClickEventByObj error!obj is null"},
  };
  for (const auto& [call, text] : failing) EXPECT_NE(ErrorOf(call).find(text), std::string::npos) << call;
  // The first report is about 9999, so none of the earlier failures, nor the two silent calls,
  // went through logError.
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetGameObject get NULL!obj handle=9999");
}

TEST_F(LuaUIEventsTest, ALuaErrorInAHandlerIsLoggedAndEndsThatEventsDispatch) {
  Run("com = G.AddComponnent(button, 12) F.SetNeedClick(com, 1) F.SetNeedPress(com, 1)"
      " F.RegisterLuaEvent(com, function() error('handler broke') end, onPress, nil)"
      " F.RegisterLuaEvent(com, onClick, nil, nil)");
  // The error must not escape into the touch handling: it is logged, and onClick, which is next in
  // the click list, is not reached.
  Tap();
  EXPECT_EQ(Heard(), "")
      << "the press list was emptied by the second registration; the click ended at the error";
  EXPECT_TRUE(capture->Contains("handler broke"));
}

TEST_F(LuaUIEventsTest, LuaBehavioursStartOnceWithTheirObject) {
  Run("view = G.GetGameObject(button):GetOrAddComponent('Vesk.LuaViewBehaviour')"
      " view:OnInit('LoginView') view:OnInit(function(go) log('started ' .. tostring(go == "
      "G.GetGameObject(button))) end)");
  Step();
  // The first frame starts the behaviour and this one shows that it does not start again. A
  // function given to OnInit after the start is not called, while the string given before it
  // became m_Name.
  Step();
  Run("view:OnInit(function() log('too late') end)");
  Step();
  EXPECT_EQ(Heard(), "started true");
  EXPECT_EQ(button_->GetComponent<Vesk::LuaBehaviour>()->m_Name, "LoginView");
}

TEST_F(LuaUIEventsTest, AnEventListenersClickTakesLuaFunctionsAndVoidDelegates) {
  Run("listener = UIEventListener.Get(G.GetGameObject(button))"
      " byDelegate = Vesk.LuaHelper.VoidDelegate(function(go) log('delegate ' .. tostring(go == "
      "G.GetGameObject(button))) end)"
      " function byFunction(go) log('function ' .. tostring(go == G.GetGameObject(button))) end"
      " listener.onClick:Add(byDelegate) listener.onClick:Add(byFunction)");
  Tap();
  EXPECT_EQ(Heard(), "delegate true|function true");
  // Removal finds a handler by the very value that was added, so scripts must keep it in a
  // variable. The result tells whether it was there, and a second removal gives false.
  EXPECT_EQ(Eval("listener.onClick:Remove(byDelegate) and listener.onClick:Remove(byFunction)"), "true");
  EXPECT_EQ(Eval("listener.onClick:Remove(byFunction)"), "false");
  Tap();
  EXPECT_EQ(Heard(), "");
  // Get returns the listener already on the object, so handlers added through separate calls share
  // one list.
  EXPECT_EQ(Eval("UIEventListener.Get(G.GetGameObject(button)) == listener"), "true");
}

}  // namespace
