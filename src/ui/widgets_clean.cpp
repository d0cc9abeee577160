#include "ui/widgets_clean.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "luabridge/lua_ui_event_funcs.h"
#include "ui/ui_effect_panel.h"

namespace Vesk {

namespace {

void DescribeWidgetsClean(engine::TypeBuilder<WidgetsClean>& type) {
  type.Field("node_list", &WidgetsClean::node_list);
}

}  // namespace

ENGINE_DEFINE_TYPE(WidgetsClean, "Vesk.WidgetsClean", &DescribeWidgetsClean)

void WidgetsClean::CleanWidget() {
  for (LuaUIEventFuncs* events : gameObject()->GetComponentsInChildren<LuaUIEventFuncs>(true))
    events->ClearLuaEvent();
  if (node_list.empty()) return;
  for (engine::Transform* node : gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
    if (Destroys(*node)) engine::Object::Destroy(node->gameObject());
  }
}

bool WidgetsClean::Destroys(const engine::Transform& node) const {
  const engine::GameObject& object = *node.gameObject();
  if (object.GetComponent<UIEffectPanel>()) return true;
  if (Listed(node) || object.GetComponent<WidgetsClean>()) return false;
  for (const engine::Transform* above = node.parent(); above; above = above->parent()) {
    const std::vector<WidgetsClean*> cleaners = above->gameObject()->GetComponents<WidgetsClean>();
    if (above == transform()) return cleaners.size() < 2;
    if (!cleaners.empty()) return false;
  }
  return false;
}

bool WidgetsClean::Listed(const engine::Transform& node) const {
  return std::any_of(node_list.begin(), node_list.end(),
                     [&node](const engine::Ref<engine::Transform>& listed) { return listed.get() == &node; });
}

}  // namespace Vesk
