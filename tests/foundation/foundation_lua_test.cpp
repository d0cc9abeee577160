// Scripts reach the streaming assets, the translation facade and the object extensions on a real
// LuaJIT state with the host's published classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/i18n.h"
#include "foundation/streaming_assets.h"
#include "foundation/streaming_assets_packer.h"
#include "foundation/text_i18n.h"
#include "foundation_fixture.h"
#include "german_catalog.h"
#include "luabind/class_registry.h"
#include "luabind/lua_error.h"
#include "luabind/lua_state.h"
#include "support/lua_eval.h"
#include "support/msgfmt.h"
#include "support/temp_dir.h"
#include "widgets/ui_label.h"

namespace {

class Marker : public engine::Behaviour {
  ENGINE_OBJECT(Marker, engine::Behaviour)
};
ENGINE_DEFINE_TYPE(Marker, "Test.Marker")

const char kEnglishPo[] = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Hello {0}"
msgstr "Hi {0}"
)";

class FoundationLuaTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Halcyra::I18N::Reset();
    state = std::make_unique<luabind::LuaState>();
    state->Publish(luabind::ClassRegistry::Instance());
    state->Start();
  }
  void TearDown() override {
    state.reset();
    Halcyra::I18N::Reset();
    FoundationTest::TearDown();
  }
  void Run(const std::string& chunk) { state->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*state, expression);
  }
  std::string ErrorOf(const std::string& chunk) {
    try {
      Run(chunk);
    } catch (const luabind::LuaError& error) {
      return error.what();
    }
    return "no error";
  }
  void SetGlobal(const char* name, const std::string& bytes) {
    lua_pushlstring(state->L(), bytes.data(), bytes.size());
    lua_setglobal(state->L(), name);
  }
  std::string Catalog(const char* po) {
    std::vector<uint8_t> bytes = testing_support::CompileCatalog(dir, po);
    return std::string(bytes.begin(), bytes.end());
  }

  testing_support::TempDir dir;
  std::unique_ptr<luabind::LuaState> state;
};

// The class reads its index once per run: this is the only test of the program that uses it.
TEST_F(FoundationLuaTest, ScriptsReadThePackageThroughStreamingAssets) {
  dir.Write("package/HalcyraDeploy/agent/logo.png", std::string(100, 'p'));
  dir.Write("package/ObbConfig.txt", "obb=1");
  Halcyra::StreamingAssetsPacker::Pack(dir / "package", {16, true});
  base::HostConfig::Current().Set("application.streamingAssetsPath", (dir / "package").string());
  Run(R"(
    local SA = Halcyra.StreamingAssets
    assert(SA.FileByteOffset == 16)
    assert(SA.Existed("HalcyraDeploy\\agent\\logo.png") and not SA.Existed("missing.txt"))
    assert(#SA.ReadAllBytes("HalcyraDeploy/agent/logo.png") == 100)
    assert(SA.ReadAllBytes("missing.txt") == nil and SA.ReadAllText("missing.txt") == "")
    assert(SA.ReadAllText("ObbConfig.txt") == "obb=1")
    assert(SA.FindFileStartWith("Obb") == "ObbConfig.txt" and SA.GetPhysicPath("missing.txt") == "")
  )");
  EXPECT_EQ(Eval("Halcyra.StreamingAssets.GetPhysicPath('ObbConfig.txt')"),
            Halcyra::StreamingAssets::GetPhysicPath("ObbConfig.txt"));
  EXPECT_NE(ErrorOf("Halcyra.StreamingAssets.FileByteOffset = 3").find("read-only"), std::string::npos);
}

TEST_F(FoundationLuaTest, TranslationsWithoutACatalogAndFromCatalogBytesOrFiles) {
  Run(R"(
    local I18N = Halcyra.I18N
    assert(I18N.GetString("Hello {0}") == "Hello {0}")
    assert(I18N.GetString("Hello {0}", "Ada") == "Hello Ada")
    assert(I18N.GetPluralString("{0} day", "{0} days", 5) == "{0} day", "the singular without a catalog")
    assert(I18N.GetPluralString("{0} day", "{0} days", 5, 5) == "5 day")
    assert(I18N.GetParticularString("button", "Close") == "Close")
    assert(I18N.GetParticularPluralString("age", "{0} year", "{0} years", 3, 7) == "7 year")
  )");
  SetGlobal("german", Catalog(foundation_testing::kGermanPo));
  std::string english = Catalog(kEnglishPo);
  SetGlobal("englishPath", dir.Write("en.mo", english).string());
  Run(R"(
    local I18N = Halcyra.I18N
    I18N.AddMO(german)
    I18N.AddMO("")
    assert(I18N.GetString("Hello {0}", "Ada") == "Hallo Ada", "an empty catalog changes nothing")
    assert(I18N.GetParticularString("button", "Close") == "Schließen")
    assert(I18N.GetPluralString("{0} day", "{0} days", 2, 2) == "2 Tage")
    assert(I18N.GetParticularPluralString("age", "{0} year", "{0} years", 1, 1) == "1 Jahr")
    I18N.AddMO(englishPath)
    assert(I18N.GetString("Hello {0}", "Ada") == "Hi Ada")
    assert(not pcall(I18N.AddMO, englishPath .. ".missing"))
    assert(I18N.GetString("Hello {0}", "Ada") == "Hi Ada", "a failed add keeps the catalog")
  )");
  EXPECT_NE(ErrorOf("Halcyra.I18N.GetString('{1}', 'a')"), "no error") << "a format without its argument";
  EXPECT_NE(ErrorOf("Halcyra.I18N.GetString('{0}', {})").find("invalid arguments to method: Halcyra.I18N.GetString"),
            std::string::npos);
}

TEST_F(FoundationLuaTest, TextI18NAndTheGameObjectExtensionMethods) {
  auto* object = engine::GameObject::Create("root");
  object->SetActive(false);
  object->AddComponent<widgets::UILabel>()->set_text("Close");
  object->AddComponent<Halcyra::TextI18N>()->set_context("button");
  object->SetActive(true);
  auto* child = engine::GameObject::Create("child");
  child->transform()->SetParent(object->transform());
  luabind::Value<engine::GameObject*>::Push(state->L(), object);
  lua_setglobal(state->L(), "root");
  Run(R"(
    assert(root:GetOrAddComponent("Halcyra.TextI18N").Context == "button")
    assert(root:HasComponent("UILabel") and not root:HasComponent("Test.Marker"))
    local marker = root:GetOrAddComponent("Test.Marker")
    assert(marker ~= nil and root:GetOrAddComponent("Test.Marker") == marker, "added once, then found")
    assert(root:HasComponent("Test.Marker"))
    root:SetLayerRecursively(9)
  )");
  EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
  EXPECT_EQ(object->layer(), 9);
  EXPECT_EQ(child->layer(), 9);
  EXPECT_NE(ErrorOf("root:HasComponent('NoSuch')").find("no engine class is named \"NoSuch\""), std::string::npos);
}

}  // namespace
