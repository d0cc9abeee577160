#pragma once

namespace engine {

class GameObject;
class Transform;

// A deep copy of the original and its subtree, named as the original, with every saved field copied.
// References that point inside the copied subtree point at the matching copies; references to
// anything else keep pointing where they did. The copy goes under parent with the original's local
// values, or to the roots of the active scene; it wakes there only when it is active, so a copy of an
// inactive template stays asleep until activated. Returns nullptr for a missing or destroyed original.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

}  // namespace engine
