/*
 * Fills, swaps and empties the part slots of a role. Attach handles whole objects, while
 * CombineSkinnedMesh rebinds a skinned part to the body's skeleton and keeps the part's own bones
 * in the slot until it is replaced. Transfer and Clear walk the slots and go through these two,
 * choosing by slot type. Both check the slot and its root before they change anything.
 */
#include "world/role_combine.h"

#include "engine/core/console.h"
#include "engine/render/renderer.h"

namespace {

void DescribeRoleCombine(engine::TypeBuilder<RoleCombine>& type) {
  type.Field("combineObjs", &RoleCombine::combineObjs);
}

// The active skinned mesh of a part to bind; a part to give back may have been hidden meanwhile, so
// its mesh is found among inactive objects too.
engine::SkinnedMeshRenderer* SkinnedMeshOf(engine::GameObject* obj, bool includeInactive = false) {
  return obj->GetComponentInChildren<engine::SkinnedMeshRenderer>(includeInactive);
}

}  // namespace

const engine::RecordInfo& RoleCombine::CombineData::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<CombineData>(
      "RoleCombine.CombineData", [](engine::RecordBuilder<CombineData>& record) {
        record.Field("key", &CombineData::key)
            .Field("root", &CombineData::root)
            .Field("root2", &CombineData::root2)
            .Field("type", &CombineData::type)
            .Field("skinedBones", &CombineData::skinedBones);
      });
  return info;
}

ENGINE_DEFINE_TYPE(RoleCombine, "RoleCombine", &DescribeRoleCombine)

RoleCombine::CombineData* RoleCombine::FindSlot(const std::string& key) {
  // With duplicate keys the first slot wins. The pointer returned leads into combineObjs, so it
  // holds only until that vector is resized.
  for (CombineData& slot : combineObjs) {
    if (slot.key == key) return &slot;
  }
  return nullptr;
}

engine::GameObject* RoleCombine::Attach(const std::string& key, engine::GameObject* obj) {
  CombineData* slot = FindSlot(key);
  if (!slot) {
    engine::Debug::LogError("RoleCombine::Attach error!attach data not exist!!key=" + key, gameObject());
    return obj;
  }
  if (!slot->root) {
    engine::Debug::LogError("RoleCombine::Attach error!there are no attach root!!key=" + key, gameObject());
    return obj;
  }
  engine::GameObject* previous = slot->combineObj.get();
  slot->combineObj = nullptr;
  if (obj) {
    engine::Transform* part = obj->transform();
    // Parent first, then the local values, since those are relative to the new parent.
    part->SetParent(slot->root->transform());
    part->set_localPosition(engine::Vector3::zero);
    part->set_localRotation(engine::Quaternion::identity);
    part->set_localScale(engine::Vector3::one);
    slot->combineObj = obj;
  }
  return previous;
}

engine::GameObject* RoleCombine::CombineSkinnedMesh(const std::string& key, engine::GameObject* obj) {
  CombineData* slot = FindSlot(key);
  if (!slot) {
    engine::Debug::LogError("RoleCombine::CombineSkinnedMesh error!attach data not exist!!key=" + key,
                            gameObject());
    return obj;
  }
  if (!slot->root) {
    engine::Debug::LogError("RoleCombine::CombineSkinnedMesh error!there are no attach root!!key=" + key,
                            gameObject());
    return obj;
  }
  // A null object is allowed and means emptying the slot; an object without an active skinned mesh
  // is refused while the slot is still untouched.
  engine::SkinnedMeshRenderer* skin = obj ? SkinnedMeshOf(obj) : nullptr;
  if (obj && !skin) {
    engine::Debug::LogError(
        "RoleCombine::CombineSkinnedMesh error!combine obj has not skinnedmeshrenderer!!key=" + key,
        gameObject());
    return obj;
  }
  // The skeleton is gathered once and reused for later parts. This happens before the new part is
  // parented under the role, so that its own bones do not join the list when the root is the role
  // itself.
  if (slot->skinedBones.empty()) {
    for (engine::Transform* bone : slot->root->GetComponentsInChildren<engine::Transform>()) {
      slot->skinedBones.emplace_back(bone);
    }
  }

  engine::GameObject* previous = slot->combineObj.get();
  if (previous) {
    // Restoring must come before the backups are cleared and before the new binding. A part handed
    // in again while still in the slot is thus bound from its own bones, not from the body's.
    if (engine::SkinnedMeshRenderer* previousSkin = SkinnedMeshOf(previous, true)) {
      previousSkin->rootBone = slot->rootBoneBac;
      previousSkin->bones = slot->bonesBac;
    }
  }
  slot->combineObj = nullptr;
  slot->bonesBac.clear();
  slot->rootBoneBac = nullptr;
  if (!obj) return previous;

  obj->transform()->SetParent(transform());
  slot->rootBoneBac = skin->rootBone;
  skin->rootBone = slot->root->transform();
  std::vector<engine::Ref<engine::Transform>> bound;
  for (const engine::Ref<engine::Transform>& bone : skin->bones) {
    if (!bone) continue;
    // Bones are matched by name: a part's bone "Hand_L" takes the first gathered body transform
    // called "Hand_L", and the break leaves later namesakes out.
    for (const engine::Ref<engine::Transform>& namesake : slot->skinedBones) {
      if (namesake && namesake->name() == bone->name()) {
        bound.push_back(namesake);
        break;
      }
    }
  }
  // The part's own bones move into the backup only after the loop has read them, and before the
  // bound list replaces them.
  slot->bonesBac = std::move(skin->bones);
  skin->bones = std::move(bound);
  slot->combineObj = obj;
  return previous;
}

void RoleCombine::Transfer(RoleCombine& source) {
  for (const CombineData& slot : source.combineObjs) {
    if (!slot.combineObj) continue;
    const std::string key = slot.key;
    if (slot.type == CombeineType::Skinned) {
      // The inner call runs first: it takes the part off the source, gives it its own bones back
      // and returns it. Bound directly, this role would store the source's bones as the part's
      // own.
      CombineSkinnedMesh(key, source.CombineSkinnedMesh(key, nullptr));
    } else if (slot.type == CombeineType::Attach) {
      Attach(key, slot.combineObj.get());
    }
  }
}

void RoleCombine::Clear() {
  // The calls below empty slots but do not resize combineObjs, so the loop stays valid.
  for (const CombineData& slot : combineObjs) {
    if (!slot.combineObj) continue;
    const std::string key = slot.key;
    if (slot.type == CombeineType::Skinned) {
      CombineSkinnedMesh(key, nullptr);
    } else if (slot.type == CombeineType::Attach) {
      Attach(key, nullptr);
    }
  }
}
