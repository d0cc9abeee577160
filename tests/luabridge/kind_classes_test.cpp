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
  const char* fields;  // JSON object of saved fields, written back exactly as given (floats exact in binary)
};

// Every case's holder object (id 1, transform id 2) carries these first, as reference targets; the
// class under test comes last, as component 7.
const char* const kHelpers[] = {"UIPanel", "engine.Camera", "cutscene.Cutscene", "cutscene.ActorTrackGroup"};
constexpr int kTestedId = 7;

const KindCase kKindCases[] = {
    // Engine and widget package.
    {"engine.BoxCollider", R"({"size": [2, 3, 0]})"},
    {"engine.NavMeshAgent", "{}"},
    {"engine.Animator", "{}"},
    {"engine.Renderer", "{}"},
    {"engine.MeshRenderer", "{}"},
    {"engine.SkinnedMeshRenderer", R"({"rootBone": {"$component": 2}, "bones": [{"$component": 2}, null]})"},
    {"engine.Skybox", "{}"},
    {"UIWidget", R"({"color": [1, 0.5, 0, 0.25]})"},
    {"UISprite", "{}"},
    {"UILabel", R"({"text": "Start"})"},
    {"UITexture", R"({"mainTexture": {"$bundle": "ui/common", "$asset": "logo"}})"},
    {"UIPanel", R"({"depth": 7})"},
    {"UIGrid",
     R"({"arrangement": 1, "sorting": 1, "cellWidth": 50, "cellHeight": 30, "maxPerLine": 4, "hideInactive": false,
         "repositionNow": true})"},
    {"UITable",
     R"({"columns": 2, "direction": 1, "padding": [2, 3], "pivot": 5, "cellAlignment": 9, "hideInactive": false,
         "repositionNow": true})"},
    {"UIInput", R"({"label": null, "characterLimit": 8, "validation": 1, "value": "42"})"},
    {"UIToggle", R"({"group": 3, "startsActive": true, "optionCanBeNone": true})"},
    {"UISlider", R"({"foregroundWidget": null, "fillDirection": 2, "value": 0.25})"},
    {"UIScrollView", R"({"movement": 2, "dragEffect": 1})"},
    {"UIDragScrollView", R"({"scrollView": null})"},
    {"UICenterOnChild", "{}"},
    {"SpringPanel", R"({"target": [0, 40, 0], "strength": 8})"},
    {"TweenAlpha",
     R"({"style": 2, "delay": 0.5, "duration": 0.25, "ignoreTimeScale": false, "from": 0, "to": 0.75})"},
    {"TweenPosition", R"({"style": 1, "from": [0, 0, 0], "to": [10, 20, 0]})"},
    {"TweenRotation", R"({"from": [0, 0, 0], "to": [0, 0, 180]})"},
    {"TweenScale", R"({"from": [1, 1, 1], "to": [2, 2, 1]})"},
    {"cutscene.Cutscene", "{}"},
    // Lua host.
    {"Vesk.LuaViewBehaviour", "{}"},
    {"Vesk.LuaUIEventFuncs", R"({"NeedClick": true, "NeedPress": false, "NeedDrag": true})"},
    {"BrumelFramework.DataHolder", R"({"strData": {"_keys": ["title", "tip"], "_values": ["Hero", "Go"]}})"},
    {"BrumelFramework.WidgetFollowTarget",
     R"({"target": {"$component": 2}, "sceneCamera": {"$component": 4}, "uiCamera": null,
         "offset": [0, 2.5, 0], "updateAdjust": true})"},
    {"BrumelFramework.TransformByTarget",
     R"({"target": {"$component": 2}, "syncPosition": true, "syncPositionX": false, "syncPositionY": true,
         "syncPositionZ": false, "syncPositionPrecision": 0.5, "posOffset": [1, 0, -1], "syncRotation": true,
         "syncScale": false})"},
    {"BrumelFramework.TransformLocker",
     R"({"lockPosition": 2, "position": [1, 2, 3], "lockEulerAngles": 1, "eulerAngles": [0, 90, 0],
         "lockScale": true, "scale": [2, 2, 2]})"},
    // World.
    {"RoleCombine",
     R"({"combineObjs": [{"key": "wing", "root": {"$object": 1}, "root2": null, "type": 0, "skinedBones": []},
                         {"key": "weapon", "root": {"$object": 1}, "root2": {"$object": 1}, "type": 1,
                          "skinedBones": [{"$component": 2}]}]})"},
    {"ActorObject",
     R"({"height": 1.5, "radius": 0.25,
         "timelineEventOverride": [{"EventName": "hit", "EventParam": "left", "NormalizedTime": 0.375}],
         "autoInit": true, "dataSource": {"$component": 7}, "topPoint": {"$component": 2}, "centerPoint": null})"},
    {"Vesk.CutsceneHandle",
     R"({"cutscene": {"$component": 5},
         "actorGetter": [{"actorGroup": {"$component": 6},
                          "data": {"actorKey": "hero", "getType": 1, "roleType": 2, "action": 1, "res_id": 30,
                                   "scene_id": 4}}]})"},
    {"Vesk.TerrainNavData",
     R"({"heightData": {"_keys": [3, -2],
                        "_values": [{"_keys": [0, 1], "_values": [1.5, 2]}, {"_keys": [7], "_values": [-1]}]}})"},
    // Rendering and effects.
    {"BrumelFramework.MaterialProperty", "{}"},
    {"Vesk.IconRender", "{}"},
    {"Vesk.RenderTextureCreator", "{}"},
    {"Halcyra.EffectControl",
     R"({"looping": true, "delay": 0.5, "duration": 3, "fadeout": 0.25, "playbackSpeed": 2})"},
    {"Vesk.EffectAttacher",
     R"({"m_Data": [{"key": "buff", "effectId": 1201, "parent": {"$component": 2}, "visible": false},
                    {"key": "aura", "effectId": 0, "parent": null, "visible": true}],
         "m_ForceShow": true, "m_FreeLoad": false})"},
    {"Vitrel.RendererMaterialPropertyBlock", "{}"},
    {"Vesk.CameraRTCapture", R"({"blur": true, "blurSize": 3, "iterations": 2, "downsample": 4})"},
    // UI components and tweens.
    {"Vesk.WrapGrid", R"({"key": "scroll", "Offset": 40})"},
    {"Vesk.UIEffectTool",
     R"({"effectObjs": [{"type": 2, "key": "k", "playtype": 1, "playkey": "pk", "effect": {"$object": 1},
                         "effectsign": "fire", "root": {"$object": 1}, "panel": {"$component": 3}, "paneltype": 2,
                         "panelkey": "p", "paneloffset": 5, "AssetName": "fire_01", "BundleName": "effect/fire",
                         "effectId": 12, "freeLoad": false, "ResPath": "fx/{0}.prefab", "preloadeffect": null}]})"},
    {"Vesk.SpriteAnimTool", R"({"pic_num": 8, "anim_name": "coin_", "time_span": 0.0625, "isLoop": false})"},
    {"UIEffectPanel",
     R"({"m_Panel": {"$component": 3}, "root_Panel": null, "m_LayerType": 2, "m_RenderQueueOffset": -3,
         "AddQueue": false})"},
    {"UIEmotionLabel", R"({"text": "hi #1"})"},
    {"Vesk.WidgetsClean", R"({"node_list": [{"$component": 2}]})"},
    {"SetLabelColorHelper", R"({"label": null, "normalEffectColor": [1, 1, 0, 1], "gotColor": true})"},
    {"Vesk.UIDownUpView", R"({"max_count": 50, "fresh_delta_time": 0.5, "is_auto_jump": false})"},
    {"Vesk.CurverMove",
     R"({"sunset": {"$component": 2}, "centerPy": [0, 1, 0], "center": [1, 1, 1], "journeyTime": 2,
         "RandX": [-1, 1], "RandY": [0, 2]})"},
    {"Halcyra.UINameBind",
     R"({"binds": [{"Name": "btnClose", "Widget": {"$object": 1}}, {"Name": "lblTitle", "Widget": null}]})"},
    {"Vesk.DoTweenPosition",
     R"({"animTime": 0.5, "isStartRun": true, "isAutoKill": true, "isStartPause": false, "style": 3,
         "ease": 27, "rotateMode": 2, "overshoot": 1.5,
         "animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
                                     {"time": 0.5, "value": 1, "inTangent": 0.25, "outTangent": 0}]},
         "From": [0, 0, 0], "To": [0, 10, 0], "mTransform": {"$component": 2}, "isWorldSpace": true})"},
    {"Vesk.DoTweenAlpha", R"({"style": 1, "StartAlpha": 0, "EndAlpha": 1, "durtion": 0.375})"},
    {"Vesk.DoTweenRotate", R"({"fromRotate": [0, 0, 0], "toRotate": [0, 0, 180], "mTransform": null})"},
    {"Vesk.DoTweenScale",
     R"({"fromScale": [1, 1, 1], "toScale": [2, 0.5, 1], "mTransform": {"$component": 2}})"},
    {"Vesk.AuditAtlasChange", R"({"auditType": 2})"},
    // Audio and native.
    {"Halcyra.AudioRecorder", "{}"},
    {"Vesk.SelectImage", R"({"cameraName": "front"})"},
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
    nlohmann::json components = nlohmann::json::array();
    int id = 3;
    for (const char* helper : kHelpers) components.push_back({{"id", id++}, {"type", helper}});
    components.push_back({{"id", kTestedId}, {"type", kind.type}, {"fields", fields}});
    nlohmann::json document = {
        {"format", "halcyra-scene"},
        {"version", 1},
        {"objects",
         {{{"id", 1}, {"name", "Holder"}, {"transform", {{"id", 2}}}, {"components", components}}}}};
    engine::ObjectTreeReader reader(
        "kinds.scene",
        [this](const std::string& bundle, const std::string& asset,
               const engine::TypeInfo& wanted) -> engine::Object* {
          if (bundle == "ui/common" && asset == "logo" && engine::Texture2D::StaticType().IsA(wanted))
            return logo.get();
          return nullptr;
        });
    std::vector<engine::GameObject*> roots = reader.ReadScene(document);
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_EQ(roots[0]->components().size(), std::size(kHelpers) + 2);
    EXPECT_EQ(&roots[0]->components().back()->GetType(), type);

    engine::ObjectTreeWriter writer([this](engine::Object* object) -> nlohmann::json {
      if (object == logo.get()) return {{"$bundle", "ui/common"}, {"$asset", "logo"}};
      return nullptr;
    });
    nlohmann::json written = writer.WriteScene(roots)["objects"][0]["components"].back();
    EXPECT_EQ(written["id"], kTestedId);
    for (const auto& [name, value] : fields.items()) EXPECT_EQ(written["fields"][name], value) << name;
    EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
    capture->Clear();
    engine::Object::DestroyImmediate(roots[0]);
  }
}

TEST_F(KindClassesTest, LocalizationIsRegisteredButIsNoComponent) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("Localization");
  ASSERT_NE(type, nullptr);
  EXPECT_FALSE(type->IsA(engine::Component::StaticType()));
}

}  // namespace
