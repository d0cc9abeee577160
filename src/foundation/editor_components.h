#pragma once

#include "engine/core/behaviour.h"

namespace Halcyra {

// Components the editor uses and the player carries without behaviour, so content holding them loads.

// Previews the image component of its object in the editor.
class ImagePreview : public engine::Behaviour {
  ENGINE_OBJECT(ImagePreview, engine::Behaviour)
};

// Marks a template instance nested inside another template (at most one per object).
class NestedPrefab : public engine::Behaviour {
  ENGINE_OBJECT(NestedPrefab, engine::Behaviour)
};

// A stored record without fields.
struct PropertyModificationRecord {};

}  // namespace Halcyra
