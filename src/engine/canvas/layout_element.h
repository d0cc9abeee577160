#pragma once

#include "engine/canvas/layout_queries.h"
#include "engine/core/behaviour.h"

namespace engine {

// Sizes set by hand for the layout: −1 leaves a size unset; its priority (1) is above the graphics'.
// A change marks the parent's layout group dirty.
class LayoutElement : public Behaviour, public LayoutQueries {
  ENGINE_OBJECT(LayoutElement, Behaviour)

 public:
  float minWidth() const override { return m_MinWidth; }
  float minHeight() const override { return m_MinHeight; }
  float preferredWidth() const override { return m_PreferredWidth; }
  float preferredHeight() const override { return m_PreferredHeight; }
  float flexibleWidth() const override { return m_FlexibleWidth; }
  float flexibleHeight() const override { return m_FlexibleHeight; }
  int layoutPriority() const override { return m_LayoutPriority; }
  void set_preferredWidth(float value);
  void set_preferredHeight(float value);

  // Saved fields.
  float m_MinWidth = -1.0f;
  float m_MinHeight = -1.0f;
  float m_PreferredWidth = -1.0f;
  float m_PreferredHeight = -1.0f;
  float m_FlexibleWidth = -1.0f;
  float m_FlexibleHeight = -1.0f;
  int m_LayoutPriority = 1;

 private:
  void MarkParentLayoutDirty();
};

}  // namespace engine
