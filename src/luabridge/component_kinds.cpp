/*
 * Maps the component numbers used by scripts to engine type descriptions. A number is
 * range-checked, its name is looked up in the type registry, a successful result is cached in a
 * parallel array, and the type is then tested for being a component. One lookup reports each
 * failure as a distinct exception, the other folds them all into null. Because failed lookups are
 * not remembered, a number can start working once its class has been registered.
 */
#include "luabridge/component_kinds.h"

#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace BrumelFramework {

namespace {

// An entry's position is its number, so inserting, removing or reordering a line changes the
// meaning of every later number that scripts hold. New kinds belong at the end, together with a
// larger kCount: with 61 entries the last valid number is 60. Extra names without raising kCount
// do not compile. Repeated names are fine, as each position is resolved separately.
constexpr std::array<std::string_view, ComponentKinds::kCount> kNames = {
    "UIPanel",                               // 0
    "UISprite",                              // 1
    "UILabel",                               // 2
    "UIGrid",                                // 3
    "UIInput",                               // 4
    "UITexture",                             // 5
    "UIScrollView",                          // 6
    "UIToggle",                              // 7
    "Localization",                          // 8, not a component
    "UIGrid",                                // 9, the same kind as 3
    "Vesk.WrapGrid",                         // 10
    "Vesk.LuaViewBehaviour",                 // 11
    "Vesk.LuaUIEventFuncs",                  // 12
    "engine.BoxCollider",                    // 13
    "UICenterOnChild",                       // 14
    "SpringPanel",                           // 15
    "UIDragScrollView",                      // 16
    "TweenAlpha",                            // 17
    "TweenPosition",                         // 18
    "UISlider",                              // 19
    "engine.NavMeshAgent",                   // 20
    "engine.Animator",                       // 21
    "RoleCombine",                           // 22
    "BrumelFramework.DataHolder",            // 23
    "ActorObject",                           // 24
    "BrumelFramework.WidgetFollowTarget",    // 25
    "BrumelFramework.MaterialProperty",      // 26
    "engine.SkinnedMeshRenderer",            // 27
    "engine.MeshRenderer",                   // 28
    "Vesk.UIEffectTool",                     // 29
    "Vesk.IconRender",                       // 30
    "engine.Renderer",                       // 31, any renderer
    "BrumelFramework.TransformByTarget",     // 32
    "TweenRotation",                         // 33
    "Vesk.RenderTextureCreator",             // 34
    "UITable",                               // 35
    "TweenScale",                            // 36
    "Vesk.SpriteAnimTool",                   // 37
    "UIEffectPanel",                         // 38
    "Halcyra.EffectControl",                 // 39
    "UIEmotionLabel",                        // 40
    "Vesk.WidgetsClean",                     // 41
    "Vesk.CutsceneHandle",                   // 42
    "cutscene.Cutscene",                     // 43
    "Vesk.UIDownUpView",                     // 44
    "UIWidget",                              // 45, any drawn widget
    "Vesk.CurverMove",                       // 46
    "Halcyra.AudioRecorder",                 // 47
    "Halcyra.UINameBind",                    // 48
    "Vesk.SelectImage",                      // 49
    "engine.Skybox",                         // 50
    "engine.Camera",                         // 51
    "BrumelFramework.TransformLocker",       // 52
    "Vesk.EffectAttacher",                   // 53
    "Vesk.DoTweenPosition",                  // 54
    "Vesk.DoTweenAlpha",                     // 55
    "Vesk.DoTweenRotate",                    // 56
    "Vesk.TerrainNavData",                   // 57
    "Vitrel.RendererMaterialPropertyBlock",  // 58
    "Vesk.CameraRTCapture",                  // 59
    "Vesk.AuditAtlasChange",                 // 60
};

// Resolved entries; an entry stays unresolved (and is looked up again) until its class registers.
std::array<const engine::TypeInfo*, ComponentKinds::kCount> resolved{};

// Expects an index already checked with InTable, because neither array access below tests its
// bounds.
const engine::TypeInfo* Resolve(int32_t index) {
  // Binding a reference to the array slot makes the assignment below update the cache itself
  // rather than a local copy.
  const engine::TypeInfo*& entry = resolved[static_cast<std::size_t>(index)];
  // A miss stores null again, which leaves the slot looking unresolved and makes the next call
  // repeat the search. A hit skips the search from then on.
  if (!entry) entry = engine::TypeRegistry::Instance().Find(kNames[static_cast<std::size_t>(index)]);
  return entry;
}

bool InTable(int32_t index) { return index >= 0 && index < ComponentKinds::kCount; }

bool IsComponent(const engine::TypeInfo& type) { return type.IsA(engine::Component::StaticType()); }

// Builds text such as "component kind 3 (UIGrid)" for errors. It reads the name table directly, so
// the index must be in range.
std::string Describe(int32_t index) {
  return "component kind " + std::to_string(index) + " (" +
         std::string(kNames[static_cast<std::size_t>(index)]) + ")";
}

}  // namespace

const std::array<std::string_view, ComponentKinds::kCount>& ComponentKinds::Names() { return kNames; }

const engine::TypeInfo& ComponentKinds::Get(int32_t index) {
  // This check has to precede everything else, since both Resolve and Describe index the tables
  // unchecked. Its message therefore gives the bare number: 61 produces "no component kind 61
  // (kinds are 0 to 60)".
  if (!InTable(index)) {
    throw std::runtime_error("GameObjectToLua: no component kind " + std::to_string(index) +
                             " (kinds are 0 to " + std::to_string(kCount - 1) + ")");
  }
  const engine::TypeInfo* type = Resolve(index);
  if (!type) throw std::runtime_error("GameObjectToLua: " + Describe(index) + " is not registered");
  // The component test runs on every call, even for a cached type, because the cache also keeps
  // types that fail it. Number 8 ends here once its class is registered, and at the check above
  // until then.
  if (!IsComponent(*type))
    throw std::runtime_error("GameObjectToLua: " + Describe(index) + " is not a component");
  return *type;
}

// Suits callers that can carry on without the type. Null does not tell which check failed, and for
// an unregistered class it may be only temporary, so it should not be remembered as final.
const engine::TypeInfo* ComponentKinds::Find(int32_t index) {
  if (!InTable(index)) return nullptr;
  const engine::TypeInfo* type = Resolve(index);
  // IsComponent takes a reference, so the null test has to come before it.
  return type && IsComponent(*type) ? type : nullptr;
}

}  // namespace BrumelFramework
