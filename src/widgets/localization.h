#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace widgets {

// The widget package's localisation class. It is a registered class but no component, so nothing can
// add it to an object or find it on one.
class Localization : public engine::Object {
  ENGINE_OBJECT(Localization, engine::Object)
};

}  // namespace widgets
