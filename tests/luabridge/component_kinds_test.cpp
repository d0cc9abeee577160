// The component-kind table: every number names a registered component class, except 8, which
// names a class that is not a component; numbers outside the table fail.
#include "luabridge/component_kinds.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace BrumelFramework {
namespace {

// Gives the message of the runtime_error thrown by Get, or an empty string when Get succeeds. Any
// other exception type passes through and fails the test.
std::string FailureOf(int32_t index) {
  try {
    ComponentKinds::Get(index);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

// Scripts name component kinds by these numbers, so each one is pinned to its class here.
const struct {
  // Lookups go by this number and not by the row's position, so each row stands on its own.
  int32_t index;
  // Compared with the registered type name as a whole, so any namespace prefix has to be spelled
  // out.
  const char* className;
} kPinnedKinds[] = {
    {0, "UIPanel"},
    {1, "UISprite"},
    {2, "UILabel"},
    {3, "UIGrid"},
    {4, "UIInput"},
    {5, "UITexture"},
    {6, "UIScrollView"},
    {7, "UIToggle"},
    {8, "Localization"},
    {9, "UIGrid"},
    {10, "Vesk.WrapGrid"},
    {11, "Vesk.LuaViewBehaviour"},
    {12, "Vesk.LuaUIEventFuncs"},
    {13, "engine.BoxCollider"},
    {14, "UICenterOnChild"},
    {15, "SpringPanel"},
    {16, "UIDragScrollView"},
    {17, "TweenAlpha"},
    {18, "TweenPosition"},
    {19, "UISlider"},
    {20, "engine.NavMeshAgent"},
    {21, "engine.Animator"},
    {22, "RoleCombine"},
    {23, "BrumelFramework.DataHolder"},
    {24, "ActorObject"},
    {25, "BrumelFramework.WidgetFollowTarget"},
    {26, "BrumelFramework.MaterialProperty"},
    {27, "engine.SkinnedMeshRenderer"},
    {28, "engine.MeshRenderer"},
    {29, "Vesk.UIEffectTool"},
    {30, "Vesk.IconRender"},
    {31, "engine.Renderer"},
    {32, "BrumelFramework.TransformByTarget"},
    {33, "TweenRotation"},
    {34, "Vesk.RenderTextureCreator"},
    {35, "UITable"},
    {36, "TweenScale"},
    {37, "Vesk.SpriteAnimTool"},
    {38, "UIEffectPanel"},
    {39, "Halcyra.EffectControl"},
    {40, "UIEmotionLabel"},
    {41, "Vesk.WidgetsClean"},
    {42, "Vesk.CutsceneHandle"},
    {43, "cutscene.Cutscene"},
    {44, "Vesk.UIDownUpView"},
    {45, "UIWidget"},
    {46, "Vesk.CurverMove"},
    {47, "Halcyra.AudioRecorder"},
    {48, "Halcyra.UINameBind"},
    {49, "Vesk.SelectImage"},
    {50, "engine.Skybox"},
    {51, "engine.Camera"},
    {52, "BrumelFramework.TransformLocker"},
    {53, "Vesk.EffectAttacher"},
    {54, "Vesk.DoTweenPosition"},
    {55, "Vesk.DoTweenAlpha"},
    {56, "Vesk.DoTweenRotate"},
    {57, "Vesk.TerrainNavData"},
    {58, "Vitrel.RendererMaterialPropertyBlock"},
    {59, "Vesk.CameraRTCapture"},
    {60, "Vesk.AuditAtlasChange"},
};

TEST(ComponentKindsTest, EveryNumberNamesItsRegisteredComponentClass) {
  // Adding or dropping a kind without changing the pinned table stops the test here, before any
  // lookup is made.
  ASSERT_EQ(std::size(kPinnedKinds), static_cast<std::size_t>(ComponentKinds::kCount));
  for (const auto& pinned : kPinnedKinds) {
    const std::string_view name = ComponentKinds::Names()[static_cast<std::size_t>(pinned.index)];
    EXPECT_EQ(name, pinned.className) << pinned.index;
    // The name of kind 8 has been compared by now; it is skipped because Find returns null for it.
    if (pinned.index == ComponentKinds::kNotAComponent) continue;
    const engine::TypeInfo* type = ComponentKinds::Find(pinned.index);
    // This has to be an ASSERT because the next lines dereference type. The text from FailureOf
    // adds the reason Get gives.
    ASSERT_NE(type, nullptr) << pinned.index << " " << pinned.className << ": " << FailureOf(pinned.index);
    EXPECT_EQ(type->name(), pinned.className) << pinned.index;
    EXPECT_TRUE(type->IsA(engine::Component::StaticType())) << pinned.className;
    EXPECT_EQ(&ComponentKinds::Get(pinned.index), type);
  }
  // Kinds 3 and 9 both name UIGrid, so they must resolve to one and the same TypeInfo object.
  EXPECT_EQ(&ComponentKinds::Get(3), &ComponentKinds::Get(9));
}

TEST(ComponentKindsTest, EightAndNumbersOutsideTheTableFail) {
  // Proves first that Localization is registered, so the null for kind 8 below comes from its not
  // being a component and not from an unknown name.
  const engine::TypeInfo* localization = engine::TypeRegistry::Instance().Find("Localization");
  ASSERT_NE(localization, nullptr);
  EXPECT_FALSE(localization->IsA(engine::Component::StaticType()));
  EXPECT_EQ(ComponentKinds::Find(8), nullptr);
  EXPECT_EQ(FailureOf(8), "GameObjectToLua: component kind 8 (Localization) is not a component");
  // -1 and 61 are the nearest numbers on either side of the valid range 0 to 60, and 1000 lies
  // well beyond it.
  for (int32_t index : {-1, 61, 1000}) {
    EXPECT_EQ(ComponentKinds::Find(index), nullptr);
    EXPECT_EQ(FailureOf(index),
              "GameObjectToLua: no component kind " + std::to_string(index) + " (kinds are 0 to 60)");
  }
}

}  // namespace
}  // namespace BrumelFramework
