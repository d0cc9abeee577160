#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "widgets/ui_label.h"

namespace Vesk {

// Switches the pivot of the label on its object by whether its text fits one line: each frame the text
// changed (and holds no "\n" of its own), a text the label prints on one line turns the left pivots
// into centred ones (top-left to top, left to centre, bottom-left to bottom), and a longer one turns
// the centred and right pivots into left ones (top and top-right to top-left, centre and right to
// left, bottom and bottom-right to bottom-left). Main thread only.
class UILabelMutiLineLeft : public engine::Behaviour {
  ENGINE_OBJECT(UILabelMutiLineLeft, engine::Behaviour)

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyPivotRule(widgets::UILabel& shown) const;

  engine::Ref<widgets::UILabel> label;  // found when the component starts
  std::string exeText;                  // the text last handled
};

}  // namespace Vesk
