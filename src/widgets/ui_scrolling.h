#pragma once

#include "engine/core/behaviour.h"

namespace widgets {

// Scrolls the content of its panel.
class UIScrollView : public engine::Behaviour {
  ENGINE_OBJECT(UIScrollView, engine::Behaviour)
};

// Lets drags on its object scroll a scroll view.
class UIDragScrollView : public engine::Behaviour {
  ENGINE_OBJECT(UIDragScrollView, engine::Behaviour)
};

// Brings the child nearest the centre of a scroll view to its centre.
class UICenterOnChild : public engine::Behaviour {
  ENGINE_OBJECT(UICenterOnChild, engine::Behaviour)
};

// Moves a panel towards a target position with a spring motion.
class SpringPanel : public engine::Behaviour {
  ENGINE_OBJECT(SpringPanel, engine::Behaviour)
};

}  // namespace widgets
