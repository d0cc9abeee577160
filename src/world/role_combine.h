#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

// Swaps the parts of a role's body. Each slot, named by a key, either holds a whole object under an
// attach root, or binds a skinned part to the body's skeleton by bone name so that it deforms with
// the role's animation. Parts are never destroyed here: whoever hands them in owns them.
class RoleCombine : public engine::Behaviour {
  ENGINE_OBJECT(RoleCombine, engine::Behaviour)

 public:
  enum class CombeineType { Attach = 0, Skinned = 1 };

  struct CombineData {
    std::string key;
    engine::Ref<engine::GameObject> root;   // attach root, or skeleton root of a skinned slot
    engine::Ref<engine::GameObject> root2;  // kept with the content, unused here
    CombeineType type = CombeineType::Attach;
    std::vector<engine::Ref<engine::Transform>> skinedBones;  // the body's skeleton, gathered on first use
    // The part in the slot, and what a bound skinned part had before, to give it back.
    engine::Ref<engine::GameObject> combineObj;
    std::vector<engine::Ref<engine::Transform>> bonesBac;
    engine::Ref<engine::Transform> rootBoneBac;

    static const engine::RecordInfo& StaticRecord();
  };

  // Puts the object (or none) into the key's slot under its root, with an identity local placement, and
  // returns the part that was there, which stays where it is. A key without slot or root is logged and
  // gives back the object, changing nothing.
  engine::GameObject* Attach(const std::string& key, engine::GameObject* obj);
  // Gives the previous part of the key's slot its own bones back, then binds the object (or none): it
  // goes under the role, its skinned mesh takes the slot's root as root bone and the body's bones of
  // the same names. Returns the previous part; a failed check is logged and gives back the object.
  engine::GameObject* CombineSkinnedMesh(const std::string& key, engine::GameObject* obj);
  // Moves the source role's parts onto this role, slot by slot under the same keys.
  void Transfer(RoleCombine& source);
  // Takes every part off the role, giving skinned parts their own bones back.
  void Clear();

  // Saved field.
  std::vector<CombineData> combineObjs;

 private:
  CombineData* FindSlot(const std::string& key);
};
