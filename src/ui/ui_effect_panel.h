#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/assets/material.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "widgets/ui_panel.h"

// Keeps the render queue and alpha of an effect inside a widget panel in step with that panel: every
// material of the renderers under the effect's object (inactive ones and particle renderers included)
// gets a queue derived from the panel's, and the materials' "_TintColor" alpha follows the panel's
// alpha. Registered with its panel's added sort list from its start to its destruction.
class UIEffectPanel : public engine::Behaviour, public widgets::UISortable {
  ENGINE_OBJECT(UIEffectPanel, engine::Behaviour)

 public:
  enum class Type { Same = 0, Above = 1, Below = 2 };

  static constexpr const char* kTintColor = "_TintColor";

  // Saved fields.
  engine::Ref<widgets::UIPanel> m_Panel;     // whose render queue the effect follows
  engine::Ref<widgets::UIPanel> root_Panel;  // whose alpha is copied onto m_Panel
  Type m_LayerType = Type::Above;
  std::int32_t m_RenderQueueOffset = 0;
  bool AddQueue = true;  // false lowers the computed queue by 2

  // Follows the panel; once started, the registration moves from the old panel to the new one.
  void SetPanel(widgets::UIPanel* panel);
  // The queue for the panel's current starting queue and draw calls; sums are 64-bit, saturated to
  // 32 bits.
  std::int32_t ComputeRenderQueue(const widgets::UIPanel& panel) const;
  // Writes the queue when it changed, copies the root panel's alpha and fades the tints when the
  // panel's alpha changed.
  void UpdateSortUI() override;
  // Only its panel counts while it follows the panel it is listed on and copies no root panel's alpha.
  bool SortFollowsOnly(const widgets::UIPanel& panel) const override;
  // Its layer type, offset or queue flag changed: its panel runs it at the next refresh.
  void SettingsChanged();

  std::int32_t renderQueue() const { return m_renderQueue; }
  float panelAlpha() const { return panel_alpha; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  template <class F>
  void ForEachMaterial(F&& visit) const;
  void RecordTintAlphas();
  void ApplyRenderQueue(std::int32_t queue);
  void ApplyPanelAlpha(float alpha);

  engine::Ref<engine::GameObject> m_Object;
  std::map<std::shared_ptr<engine::Material>, float> m_AlphaBac;  // recorded tint alphas
  float panel_alpha = 1.0f;
  std::int32_t m_renderQueue = 0;
  bool started_ = false;
};
