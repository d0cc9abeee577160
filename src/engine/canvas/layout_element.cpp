#include "engine/canvas/layout_element.h"

#include "engine/canvas/layout_group.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

void DescribeLayoutElement(TypeBuilder<LayoutElement>& type) {
  type.Field("minWidth", &LayoutElement::m_MinWidth)
      .Field("minHeight", &LayoutElement::m_MinHeight)
      .Field("preferredWidth", &LayoutElement::m_PreferredWidth)
      .Field("preferredHeight", &LayoutElement::m_PreferredHeight)
      .Field("flexibleWidth", &LayoutElement::m_FlexibleWidth)
      .Field("flexibleHeight", &LayoutElement::m_FlexibleHeight)
      .Field("layoutPriority", &LayoutElement::m_LayoutPriority);
}

}  // namespace

ENGINE_DEFINE_TYPE(LayoutElement, "engine.LayoutElement", &DescribeLayoutElement)

void LayoutElement::set_preferredWidth(float value) {
  if (m_PreferredWidth == value) return;
  m_PreferredWidth = value;
  MarkParentLayoutDirty();
}

void LayoutElement::set_preferredHeight(float value) {
  if (m_PreferredHeight == value) return;
  m_PreferredHeight = value;
  MarkParentLayoutDirty();
}

void LayoutElement::MarkParentLayoutDirty() {
  Transform* parent = transform()->parent();
  if (!parent) return;
  if (auto* group = parent->GetComponent<LayoutGroup>()) group->SetDirty();
}

}  // namespace engine
