#pragma once

#include <string>

#include "widgets/ui_widget.h"

namespace widgets {

// A text widget of the retained-mode UI: for now only its text, saved in content as "text".
class UILabel : public UIWidget {
  ENGINE_OBJECT(UILabel, UIWidget)

 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }

 private:
  friend void DescribeUILabel(engine::TypeBuilder<UILabel>& type);
  std::string text_;
};

}  // namespace widgets
