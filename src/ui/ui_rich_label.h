#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "widgets/ui_font.h"
#include "widgets/ui_table.h"
#include "widgets/ui_widget.h"

namespace BrumelFramework {

// A line of mixed labels and widgets, laid out by the widget package's table on its object: when
// created it sets that table to one row of up to 99 cells, centred, aligned on their bottoms, inactive
// children kept. Each element's object is named by its place in the list ("0", "1", ...). Without a
// table it logs one error when created, and pushes still name, parent and list. Main thread only.
class UIRichLabel : public engine::Behaviour {
  ENGINE_OBJECT(UIRichLabel, engine::Behaviour)

 public:
  static constexpr int32_t kColumns = 99;
  static constexpr int32_t kLabelDepthOffset = 10000;

  // The dynamic font of the labels rich labels create; set by host code only (none by default).
  static const std::shared_ptr<widgets::UIFont>& font() { return s_Font; }
  static void SetFont(std::shared_ptr<widgets::UIFont> font) { s_Font = std::move(font); }

  // Destroys the object of every element still alive and empties the list.
  void ClearElement();
  // Names the widget's object, makes it a child of the rich label (keeping its world pose), lists it
  // and lays the table out again.
  void PushBackElement(widgets::UIWidget& widget);
  // Adds the text in the colour at the font size: appended to the last element (behind the colour's
  // tag) when that is a plain label of the same font size, else as a new label resizing freely, on an
  // object at the rich label's origin and layer, at depth `depth` + 10000.
  void PushBackLabel(const std::string& text, const engine::Color& colour, int32_t size);

  const std::vector<engine::Ref<widgets::UIWidget>>& elements() const { return m_Widgets; }

  // Saved field: the base depth of the labels it creates.
  int32_t depth = 0;

 protected:
  void Awake() override;

 private:
  void Reposition();

  static inline std::shared_ptr<widgets::UIFont> s_Font;

  std::vector<engine::Ref<widgets::UIWidget>> m_Widgets;
  engine::Ref<widgets::UITable> table;
};

}  // namespace BrumelFramework
