#pragma once

#include <vector>

#include "engine/core/math/bounds.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {

// The box that encloses the enabled widgets on active objects at and below `content`, in the space
// of `relativeTo`; a zero box when there are none.
engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform& relativeTo,
                                             const engine::Transform& content);

// The direct children of the parent in sibling order, without the inactive ones when asked.
std::vector<engine::Transform*> DirectChildren(const engine::Transform& parent, bool activeOnly);

// Activates the object and every object below it.
void ActivateHierarchy(engine::GameObject& object);

}  // namespace widgets
