/*
 * Checks how RoleCombine puts parts on a role's slots, each found by its key. An attached part
 * goes under the slot's root; a skinned part goes under the role itself, and its mesh is rebound
 * by name to the body's bones until it is removed. Body builds the role, including one slot
 * without a root for the failing calls, and Sword builds a part with a skeleton of its own. Attach
 * and CombineSkinnedMesh return the part that was in the slot before, or the object passed in when
 * a check fails, so many expectations rest on that return value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "world/role_combine.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Bones are found by name below a root, so the tests build their skeletons as chains of these
// named children.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->transform()->SetParent(parent->transform());
  return child;
}

std::vector<std::string> Names(const std::vector<engine::Ref<Transform>>& bones) {
  std::vector<std::string> names;
  for (const auto& bone : bones) names.push_back(bone ? bone->name() : "<none>");
  return names;
}

// A role's body: a skeleton Bip > Spine > Hand, an attach root for wings, and two slots.
struct Body {
  explicit Body(const std::string& name) {
    object = GameObject::Create(name);
    bip = Child(object, "Bip");
    hand = Child(Child(bip, "Spine"), "Hand");
    wingRoot = Child(object, "WingRoot");
    combine = object->AddComponent<RoleCombine>();
    // The order of the slots matters to the tests, which reach them by index: 0 is the wing, 1 the
    // weapon.
    combine->combineObjs.push_back(
        {.key = "wing", .root = wingRoot, .type = RoleCombine::CombeineType::Attach});
    combine->combineObjs.push_back(
        {.key = "weapon", .root = bip, .type = RoleCombine::CombeineType::Skinned});
    // This slot has a key but no root, so a lookup succeeds and the call then fails on the missing
    // root.
    combine->combineObjs.push_back({.key = "rootless", .type = RoleCombine::CombeineType::Attach});
  }
  GameObject* object;
  GameObject* bip;
  GameObject* hand;
  GameObject* wingRoot;
  RoleCombine* combine;
};

// A sword whose skinned mesh is bound to its own bones Hand and Tip under SwordRoot.
struct Sword {
  Sword() {
    object = GameObject::Create("Sword");
    root = Child(object, "SwordRoot");
    GameObject* hand = Child(root, "Hand");
    GameObject* tip = Child(hand, "Tip");
    skin = Child(object, "mesh")->AddComponent<engine::SkinnedMeshRenderer>();
    skin->rootBone = root->transform();
    // Hand also exists in Body's skeleton while Tip exists only here, so binding by name meets one
    // match and one miss.
    skin->bones = {tip->transform(), hand->transform()};
  }
  GameObject* object;
  GameObject* root;
  engine::SkinnedMeshRenderer* skin;
};

class RoleCombineTest : public engine_testing::EngineTest {};

TEST_F(RoleCombineTest, AttachPutsThePartUnderTheRootAndHandsBackThePreviousOne) {
  Body body("role");
  GameObject* oldWing = GameObject::Create("oldWing");
  // The odd position is there to be cleared: Attach has to reset the part's local placement, or
  // the wing would sit 5 units off its root.
  oldWing->transform()->set_localPosition({5, 5, 5});
  EXPECT_EQ(body.combine->Attach("wing", oldWing), nullptr);
  EXPECT_EQ(oldWing->transform()->parent(), body.wingRoot->transform());
  EXPECT_EQ(oldWing->transform()->localPosition(), engine::Vector3::zero);

  GameObject* newWing = GameObject::Create("newWing");
  // The other two parts of the local transform, scale and rotation, are checked with the second
  // wing.
  newWing->transform()->set_localScale({3, 3, 3});
  newWing->transform()->set_localEulerAngles({0, 45, 0});
  // Attach hands the replaced part back but does not detach it, so both wings are now under the
  // same root and the caller decides what becomes of the old one.
  EXPECT_EQ(body.combine->Attach("wing", newWing), oldWing);
  EXPECT_EQ(oldWing->transform()->parent(), body.wingRoot->transform()) << "the old part stays where it is";
  EXPECT_EQ(newWing->transform()->parent(), body.wingRoot->transform());
  EXPECT_EQ(newWing->transform()->localScale(), engine::Vector3::one);
  EXPECT_EQ(newWing->transform()->localRotation(), engine::Quaternion::identity);
  EXPECT_EQ(body.combine->combineObjs[0].combineObj.get(), newWing);

  // Attaching null is the way to empty a slot: it returns the current part and logs nothing.
  EXPECT_EQ(body.combine->Attach("wing", nullptr), newWing);
  EXPECT_EQ(body.combine->combineObjs[0].combineObj.get(), nullptr);
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

TEST_F(RoleCombineTest, FailedChecksAreLoggedAndGiveTheObjectBack) {
  Body body("role");
  GameObject* plain = GameObject::Create("plain");
  // The lambdas capture nothing and so convert to plain function pointers, which lets one table
  // hold calls to both methods with their different keys.
  struct Case {
    const char* name;
    GameObject* (*call)(RoleCombine&, GameObject*);
    const char* expected;
  };
  const Case cases[] = {
      {"Attach without slot", [](RoleCombine& r, GameObject* o) { return r.Attach("tail", o); },
       "RoleCombine::Attach error!attach data not exist!!key=tail"},
      {"Attach without root", [](RoleCombine& r, GameObject* o) { return r.Attach("rootless", o); },
       "RoleCombine::Attach error!there are no attach root!!key=rootless"},
      {"Combine without slot", [](RoleCombine& r, GameObject* o) { return r.CombineSkinnedMesh("tail", o); },
       "RoleCombine::CombineSkinnedMesh error!attach data not exist!!key=tail"},
      {"Combine without root",
       [](RoleCombine& r, GameObject* o) { return r.CombineSkinnedMesh("rootless", o); },
       "RoleCombine::CombineSkinnedMesh error!there are no attach root!!key=rootless"},
      {"Combine without skin",
       [](RoleCombine& r, GameObject* o) { return r.CombineSkinnedMesh("weapon", o); },
       "RoleCombine::CombineSkinnedMesh error!combine obj has not skinnedmeshrenderer!!key=weapon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the log for each case makes the next comparison require exactly one error, not the
    // sum of those so far.
    capture->Clear();
    EXPECT_EQ(c.call(*body.combine, plain), plain);
    EXPECT_EQ(capture->messages(engine::LogType::Error), std::vector<std::string>{c.expected});
    // The log entry carries the id of the role's object, so the message can be traced to the role
    // and not to the part.
    EXPECT_EQ(capture->entries().at(0).contextInstanceId, body.object->GetInstanceID());
    // A failed check must come before any change: the part keeps no parent and no slot remembers
    // it.
    EXPECT_EQ(plain->transform()->parent(), nullptr);
    for (const auto& slot : body.combine->combineObjs) EXPECT_FALSE(slot.combineObj);
  }
}

TEST_F(RoleCombineTest, ASkinnedPartBindsToTheBodysBonesByNameAndGetsItsOwnBack) {
  Body body("role");
  Sword sword;
  // These copies are taken before the part is bound, because binding overwrites the renderer's own
  // root bone and bone list.
  engine::Ref<Transform> ownRoot = sword.skin->rootBone;
  std::vector<engine::Ref<Transform>> ownBones = sword.skin->bones;

  EXPECT_EQ(body.combine->CombineSkinnedMesh("weapon", sword.object), nullptr);
  EXPECT_EQ(sword.object->transform()->parent(), body.object->transform()) << "under the role, not the root";
  // The slot's root serves as the root bone here, while the part's object is placed under the
  // role.
  EXPECT_EQ(sword.skin->rootBone.get(), body.bip->transform());
  EXPECT_EQ(sword.skin->bones, (std::vector<engine::Ref<Transform>>{body.hand->transform()}))
      << "Tip has no namesake in the body and is dropped";
  // The slot keeps the body's bones from its root downwards, with the root itself first.
  EXPECT_EQ(Names(body.combine->combineObjs[1].skinedBones),
            (std::vector<std::string>{"Bip", "Spine", "Hand"}));

  // Removing the part restores the root bone and the whole list, including Tip, which the bound
  // list had lost.
  EXPECT_EQ(body.combine->CombineSkinnedMesh("weapon", nullptr), sword.object);
  EXPECT_EQ(sword.skin->rootBone, ownRoot);
  EXPECT_EQ(sword.skin->bones, ownBones);
  EXPECT_EQ(sword.object->transform()->parent(), body.object->transform()) << "it stays where it is";
  EXPECT_FALSE(body.combine->combineObjs[1].combineObj);
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

TEST_F(RoleCombineTest, APartHiddenWhileBoundStillGetsItsOwnBonesBack) {
  Body body("role");
  Sword sword;
  std::vector<engine::Ref<Transform>> ownBones = sword.skin->bones;
  body.combine->CombineSkinnedMesh("weapon", sword.object);
  // Hiding the part takes its mesh out of any search limited to active objects, so giving the
  // bones back must not depend on such a search.
  sword.object->SetActive(false);
  EXPECT_EQ(body.combine->CombineSkinnedMesh("weapon", nullptr), sword.object);
  EXPECT_EQ(sword.skin->bones, ownBones);
  // Getting back the object just passed in means the call failed. The slot was emptied before, so
  // a success would have returned null.
  EXPECT_EQ(body.combine->CombineSkinnedMesh("weapon", sword.object), sword.object)
      << "a hidden part has no active mesh to bind";
}

TEST_F(RoleCombineTest, TransferMovesThePartsAndClearTakesThemOff) {
  Body from("from");
  Body to("to");
  Sword sword;
  std::vector<engine::Ref<Transform>> ownBones = sword.skin->bones;
  GameObject* wing = GameObject::Create("wing");
  from.combine->CombineSkinnedMesh("weapon", sword.object);
  from.combine->Attach("wing", wing);

  // Transfer is called on the receiving role. Both roles have the same slot keys, which is how
  // each part finds its new place.
  to.combine->Transfer(*from.combine);
  EXPECT_EQ(sword.object->transform()->parent(), to.object->transform());
  EXPECT_EQ(sword.skin->rootBone.get(), to.bip->transform());
  // The sword is now bound to the Hand of the second body. Had it kept the first body's bone, it
  // would still follow the role it left.
  EXPECT_EQ(sword.skin->bones, (std::vector<engine::Ref<Transform>>{to.hand->transform()}));
  EXPECT_FALSE(from.combine->combineObjs[1].combineObj) << "the skinned part left the source";
  EXPECT_EQ(wing->transform()->parent(), to.wingRoot->transform());
  // Only the skinned part is cleared from the source. The wing has moved in the hierarchy, yet
  // both roles' slots now refer to it.
  EXPECT_EQ(from.combine->combineObjs[0].combineObj.get(), wing) << "the source keeps its attached part";

  // The original bones come back even after two bindings, so the transfer must not have recorded
  // the first body's bones as the sword's own.
  to.combine->Clear();
  EXPECT_EQ(sword.skin->bones, ownBones);
  // Clear empties the slots but leaves the wing under its last root, just as attaching null does.
  EXPECT_EQ(wing->transform()->parent(), to.wingRoot->transform());
  for (const auto& slot : to.combine->combineObjs) EXPECT_FALSE(slot.combineObj);

  Body bare("bare");
  bare.combine->Clear();
  // The temporary Body is only a set of pointers without a destructor, so its objects outlive it.
  // Clearing or transferring empty slots is silent, even for the slot without a root.
  bare.combine->Transfer(*Body("empty").combine);
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

}  // namespace
