#pragma once

#include "engine/core/behaviour.h"

namespace widgets {

// Lays its children out in rows and columns of fixed cells.
class UIGrid : public engine::Behaviour {
  ENGINE_OBJECT(UIGrid, engine::Behaviour)
};

// Lays its children out in rows and columns sized by their content.
class UITable : public engine::Behaviour {
  ENGINE_OBJECT(UITable, engine::Behaviour)
};

}  // namespace widgets
