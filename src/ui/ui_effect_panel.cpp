/*
 * Carries a panel's draw order and transparency over to the materials of an effect. Start records
 * the tint alphas, registers with the panel and runs UpdateSortUI once; the panel can run it again
 * through the sortable interface. Each run computes the queue, takes over the root panel's alpha
 * and then fades the tints, writing to the materials only when the queue or alpha differs from the
 * last one applied. The alphas must be recorded before the first fade, which scales the recorded
 * values.
 */
#include "ui/ui_effect_panel.h"

#include <algorithm>
#include <limits>

#include "engine/render/renderer.h"

namespace {

void DescribeUIEffectPanel(engine::TypeBuilder<UIEffectPanel>& type) {
  type.Field("m_Panel", &UIEffectPanel::m_Panel)
      .Field("root_Panel", &UIEffectPanel::root_Panel)
      .Field("m_LayerType", &UIEffectPanel::m_LayerType)
      .Field("m_RenderQueueOffset", &UIEffectPanel::m_RenderQueueOffset)
      .Field("AddQueue", &UIEffectPanel::AddQueue);
}

// Clamps instead of wrapping: a sum one above the 32-bit maximum becomes that maximum, not a
// negative queue.
std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ENGINE_DEFINE_TYPE(UIEffectPanel, "UIEffectPanel", &DescribeUIEffectPanel)

void UIEffectPanel::Start() {
  m_Object = gameObject();
  RecordTintAlphas();
  if (m_Panel) m_Panel->addUISort(this);
  started_ = true;
  UpdateSortUI();
}

void UIEffectPanel::OnDestroy() {
  if (m_Panel) m_Panel->removeUISort(this);
}

void UIEffectPanel::SetPanel(widgets::UIPanel* panel) {
  // Before Start only the field changes, since Start registers with whichever panel is set by
  // then.
  if (started_ && m_Panel != panel) {
    if (m_Panel) m_Panel->removeUISort(this);
    if (panel) panel->addUISort(this);
  }
  m_Panel = panel;
}

std::int32_t UIEffectPanel::ComputeRenderQueue(const widgets::UIPanel& panel) const {
  const std::int64_t start = panel.startingRenderQueue();
  const std::int64_t offset = m_RenderQueueOffset;
  std::int64_t queue = 0;
  // With a starting queue of 3000, offset 0 and 4 draw calls, Same gives 3000, Below 2999 and
  // Above 3005. With AddQueue false they become 2998, 2997 and 3003.
  switch (m_LayerType) {
    case Type::Same:
      queue = offset + start;
      break;
    case Type::Below:
      queue = offset + start - 1;
      break;
    case Type::Above:
      queue = offset + start + panel.drawCallCount() + 1;
      break;
  }
  if (!AddQueue) queue -= 2;
  return Saturate(queue);
}

void UIEffectPanel::UpdateSortUI() {
  widgets::UIPanel* panel = m_Panel.get();
  if (!panel) return;
  const std::int32_t queue = ComputeRenderQueue(*panel);
  if (queue != m_renderQueue) ApplyRenderQueue(queue);
  // The root's alpha is copied before the comparison below, so a change there reaches the tints in
  // the same call.
  if (const widgets::UIPanel* root = root_Panel.get(); root && root->alpha() != panel->alpha())
    panel->set_alpha(root->alpha());
  if (panel_alpha != panel->alpha()) ApplyPanelAlpha(panel->alpha());
}

bool UIEffectPanel::SortFollowsOnly(const widgets::UIPanel& panel) const {
  // With a root panel set the answer is false, because the result then depends on that panel's
  // alpha too.
  return m_Panel.get() == &panel && !root_Panel;
}

void UIEffectPanel::SettingsChanged() {
  if (widgets::UIPanel* panel = m_Panel.get()) panel->MarkSortChanged();
}

template <class F>
void UIEffectPanel::ForEachMaterial(F&& visit) const {
  // The object is set in Start, so nothing is visited before then. Renderers are looked up on each
  // call, so ones added later are visited too.
  const engine::GameObject* object = m_Object.get();
  if (!object) return;
  for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
    for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
      if (material) visit(material);
    }
  }
}

void UIEffectPanel::RecordTintAlphas() {
  ForEachMaterial([this](const std::shared_ptr<engine::Material>& material) {
    // A material shared by several renderers is recorded once, at its first visit.
    if (material->HasProperty(kTintColor) && !m_AlphaBac.contains(material))
      m_AlphaBac.emplace(material, material->GetColor(kTintColor).a);
  });
}

void UIEffectPanel::ApplyRenderQueue(std::int32_t queue) {
  ForEachMaterial(
      [queue](const std::shared_ptr<engine::Material>& material) { material->set_renderQueue(queue); });
  m_renderQueue = queue;
}

void UIEffectPanel::ApplyPanelAlpha(float alpha) {
  panel_alpha = alpha;
  ForEachMaterial([this](const std::shared_ptr<engine::Material>& material) {
    const auto recorded = m_AlphaBac.find(material);
    // Materials without a recorded alpha, such as those lacking the tint property, keep their
    // colour.
    if (recorded == m_AlphaBac.end()) return;
    engine::Color tint = material->GetColor(kTintColor);
    // Scaling the recorded alpha keeps fades from compounding: 0.8 at panel alpha 0.5 gives 0.4,
    // and at panel alpha 1 it is 0.8 again.
    tint.a = recorded->second * panel_alpha;
    material->SetColor(kTintColor, tint);
  });
}
