// The classes that scripts name by component kind are registered, and their saved fields load from
// content and write back unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/core/component.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/scene/content_json.h"
#include "engine/scene/object_tree_reader.h"
#include "engine/scene/object_tree_writer.h"

namespace {

struct KindCase {
  const char* type;
  const char* fields;  // JSON object of saved fields, written back exactly as given
};

const KindCase kKindCases[] = {
    {"engine.BoxCollider", R"({"size": [2, 3, 0]})"},
    {"engine.NavMeshAgent", "{}"},
    {"engine.Animator", "{}"},
    {"engine.Renderer", "{}"},
    {"engine.MeshRenderer", "{}"},
    {"engine.SkinnedMeshRenderer", "{}"},
    {"engine.Skybox", "{}"},
    {"UIWidget", "{}"},
    {"UISprite", "{}"},
    {"UILabel", R"({"text": "Start"})"},
    {"UITexture", R"({"mainTexture": {"$bundle": "ui/common", "$asset": "logo"}})"},
    {"UIPanel", R"({"depth": 7})"},
    {"UIGrid", "{}"},
    {"UITable", "{}"},
    {"UIInput", "{}"},
    {"UIToggle", "{}"},
    {"UISlider", "{}"},
    {"UIScrollView", "{}"},
    {"UIDragScrollView", "{}"},
    {"UICenterOnChild", "{}"},
    {"SpringPanel", "{}"},
    {"TweenAlpha", "{}"},
    {"TweenPosition", "{}"},
    {"TweenRotation", "{}"},
    {"TweenScale", "{}"},
};

class KindClassesTest : public engine_testing::EngineTest {
 protected:
  std::shared_ptr<engine::Texture2D> logo = std::make_shared<engine::Texture2D>(4, 4);
};

TEST_F(KindClassesTest, SavedFieldsLoadFromContentAndWriteBackUnchanged) {
  for (const KindCase& kind : kKindCases) {
    SCOPED_TRACE(kind.type);
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(kind.type);
    ASSERT_NE(type, nullptr) << "registered";
    EXPECT_TRUE(type->IsA(engine::Component::StaticType()));
    EXPECT_TRUE(type->CanCreate());

    nlohmann::json fields = nlohmann::json::parse(kind.fields);
    nlohmann::json document = {{"format", "halcyra-scene"},
                               {"version", 1},
                               {"objects", {{{"id", 1}, {"name", "Holder"},
                                             {"components", {{{"id", 2}, {"type", kind.type}, {"fields", fields}}}}}}}};
    engine::ObjectTreeReader reader("kinds.scene",
                                    [this](const std::string& bundle, const std::string& asset,
                                           const engine::TypeInfo& wanted) -> engine::Object* {
                                      if (bundle == "ui/common" && asset == "logo" &&
                                          engine::Texture2D::StaticType().IsA(wanted))
                                        return logo.get();
                                      return nullptr;
                                    });
    std::vector<engine::GameObject*> roots = reader.ReadScene(document);
    ASSERT_EQ(roots.size(), 1u);
    engine::Component* component = roots[0]->GetComponent(*type);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(&component->GetType(), type);

    engine::ObjectTreeWriter writer([this](engine::Object* object) -> nlohmann::json {
      if (object == logo.get()) return {{"$bundle", "ui/common"}, {"$asset", "logo"}};
      return nullptr;
    });
    nlohmann::json written = writer.WriteScene(roots)["objects"][0]["components"][0]["fields"];
    for (const auto& [name, value] : fields.items()) EXPECT_EQ(written[name], value) << name;
    EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
    engine::Object::DestroyImmediate(roots[0]);
  }
}

TEST_F(KindClassesTest, LocalizationIsRegisteredButIsNoComponent) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("Localization");
  ASSERT_NE(type, nullptr);
  EXPECT_FALSE(type->IsA(engine::Component::StaticType()));
}

}  // namespace
