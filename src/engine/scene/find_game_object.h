#pragma once

#include <string_view>

namespace engine {

class GameObject;

// The first active game object of the loaded scenes (and of those kept across scene loads) with the
// name, or at the "/"-separated path of names from a root ("UI Root/Camera/Texture"; a leading "/"
// changes nothing, the first name always names a root). Scenes in load order, roots and children in
// sibling order, depth first. nullptr when none.
GameObject* FindGameObject(std::string_view name_or_path);

// The first active game object with the tag, searched in the same order; nullptr when none.
GameObject* FindGameObjectWithTag(std::string_view tag);

}  // namespace engine
