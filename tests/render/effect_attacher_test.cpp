// test-labels: threads
// Effect attachers over templates built by halcyra-bundle: random CombineData, CleanData, SetVisible
// and arrival sequences on two attachers against a reference model of their slots, where no instance
// is ever held twice (by two slots, or by a slot and the pool) and none is lost; parent paths and
// layers; late arrivals; the refused self-transfer; attachers without an effect manager.
#include "render/effect_attacher.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "luabridge/tools.h"
#include "render/effect_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using Vesk::EffectAttacher;

// Registers the templates for the whole run; googletest owns the environment. The random test
// applies each operation to real attachers and to a model that knows only slot lists and paths,
// compares the lists after every step, and checks instances against the pool. Slot lists change at
// once while instances may arrive frames later, so the full instance check needs Settle first. The
// remaining tests fix single rules with hand-written sequences.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new effect_testing::EffectContent);

// A slot as the model sees it: where its instance hangs is a path below the attacher ("" for the
// attacher itself).
struct ModelSlot {
  // A key names a group, not one slot: several slots may share it, and it may be empty.
  std::string key;
  int32_t id;
  std::string path;
  bool visible;
  // Comparing all four fields lets the tests compare whole slot lists, order included.
  bool operator==(const ModelSlot&) const = default;
};

// googletest uses this to print the slots when a comparison of lists fails.
std::ostream& operator<<(std::ostream& out, const ModelSlot& slot) {
  return out << "{" << slot.key << " " << slot.id << " '" << slot.path << "' "
             << (slot.visible ? "shown" : "hidden") << "}";
}

// The slot lists of attachers as the operations change them, arrivals aside: after every arrival is in,
// a slot holds an instance exactly when its id has a template that the filter lets through.
class Model {
 public:
  struct Attacher {
    std::vector<ModelSlot> slots;
    std::set<std::string> paths;  // the transforms below it, by path
  };

  // The other ids used in these tests, 0, 1003 and 1004, keep their slots but never get an
  // instance.
  static bool Delivers(int32_t id) { return id == 1001 || id == 1002; }

  // Returns whether the call is refused.
  bool Combine(Attacher& target, const std::string& key, Attacher& source, bool filterSource, bool transfer) {
    // A refused call changes nothing, not even the target's slots of the key, so this has to come
    // before the Clean.
    if (transfer && &source == &target) return true;
    // The target is cleaned before the source is read. When both are the same attacher, slots of
    // the key are already gone and cannot be copied; an empty key then leaves nothing at all.
    Clean(target, key);
    std::vector<ModelSlot> combined = target.slots;
    bool added = false;
    for (const ModelSlot& from : std::vector<ModelSlot>(source.slots)) {
      if (filterSource && from.key != key) continue;
      // A slot on the attacher itself, with path "", fits every target; others need a transform at
      // the same path. For example, "Body/Hand" is skipped for a target that has only "Body".
      if (!from.path.empty() && !target.paths.count(from.path)) continue;
      // The new slot takes the key of the call, not the key it had in the source.
      combined.push_back({key, from.id, from.path, from.visible});
      added = true;
    }
    // The source loses its slots even where the target had no path for them. With filterSource and
    // an empty key, only slots with an empty key are copied, but Clean reads "" as every key and
    // empties the source.
    if (transfer) Clean(source, filterSource ? key : "");
    if (added) target.slots = combined;
    return false;
  }
  static void Clean(Attacher& attacher, const std::string& key) {
    // An empty key removes every slot, not just those whose own key is empty.
    std::erase_if(attacher.slots, [&key](const ModelSlot& slot) { return key.empty() || slot.key == key; });
  }
  // Here an empty key matches only slots with an empty key, unlike in Clean; all slots are
  // addressed by passing no key.
  static void SetVisible(Attacher& attacher, const std::optional<std::string>& key, bool visible) {
    for (ModelSlot& slot : attacher.slots) {
      if (!key || slot.key == *key) slot.visible = visible;
    }
  }
};

class EffectAttacherTest : public effect_testing::EffectPoolTest {
 protected:
  struct Node {
    const char* path;
    int layer;
  };

  // An attacher on a root in the given layer with the transforms below it, started in the next frame.
  EffectAttacher* MakeAttacher(const char* name, int layer, const std::vector<Node>& nodes,
                               const std::vector<ModelSlot>& slots) {
    GameObject* root = GameObject::Create(name);
    // The root stays inactive while its slots are filled in, so the attacher does not start with
    // an empty list.
    root->SetActive(false);
    root->set_layer(layer);
    for (const Node& node : nodes) {
      // A node must be listed after its parent, because the parent is looked up by path:
      // "Body/Hand" is split into the parent "Body", which has to exist already, and the name
      // "Hand".
      const std::string path = node.path;
      const size_t slash = path.rfind('/');
      Transform* parent =
          slash == std::string::npos ? root->transform() : root->transform()->Find(path.substr(0, slash));
      GameObject* child = GameObject::Create(slash == std::string::npos ? path : path.substr(slash + 1));
      child->set_layer(node.layer);
      child->transform()->SetParent(parent, false);
    }
    auto* attacher = root->AddComponent<EffectAttacher>();
    for (const ModelSlot& slot : slots) {
      auto data = std::make_shared<EffectAttacher::Data>();
      data->key = slot.key;
      data->effectId = slot.id;
      data->visible = slot.visible;
      // An empty path leaves the parent null, which stands for the attacher's own transform.
      if (!slot.path.empty()) data->parent = root->transform()->Find(slot.path);
      attacher->m_Data.push_back(data);
    }
    root->SetActive(true);
    return attacher;
  }
  static Model::Attacher ModelOf(const std::vector<Node>& nodes, const std::vector<ModelSlot>& slots) {
    Model::Attacher model{slots, {}};
    for (const Node& node : nodes) model.paths.insert(node.path);
    return model;
  }

  // The inverse of the paths given to MakeAttacher. A null parent and the attacher's own transform
  // both give "", and a parent outside the attacher gives "?", which matches no slot the model can
  // hold.
  static std::string PathOf(const EffectAttacher& attacher, const EffectAttacher::Data& slot) {
    const Transform* parent = slot.parent.get();
    if (!parent || parent == attacher.transform()) return "";
    return BrumelFramework::Tools::FindChildPath(parent, attacher.transform()).value_or("?");
  }
  // Leaves the instances out, so it can be compared with the model while arrivals are still
  // pending.
  static std::vector<ModelSlot> SlotsOf(const EffectAttacher& attacher) {
    std::vector<ModelSlot> slots;
    for (const auto& slot : attacher.m_Data)
      slots.push_back({slot->key, slot->effectId, PathOf(attacher, *slot), slot->visible});
    return slots;
  }

  // No instance held by two slots or by a slot and its pool; held ones only for ids with templates.
  ::testing::AssertionResult HeldOnce(const std::vector<EffectAttacher*>& attachers) const {
    std::set<GameObject*> held;
    for (const EffectAttacher* attacher : attachers) {
      for (const auto& slot : attacher->m_Data) {
        GameObject* instance = slot->obj.get();
        // An empty slot is no failure here, because its instance may still be on the way; Arrived
        // is the stricter check.
        if (!instance) continue;
        if (!held.insert(instance).second)
          return ::testing::AssertionFailure() << "held twice: " << instance->name();
        if (!Model::Delivers(slot->effectId))
          return ::testing::AssertionFailure() << "an instance for " << slot->effectId;
        if (PoolOf(slot->effectId)->IsIdle(instance))
          return ::testing::AssertionFailure() << "held and idle: " << instance->name();
      }
    }
    return ::testing::AssertionSuccess();
  }
  size_t IdleInstances() const {
    size_t idle = 0;
    for (int32_t id : {1001, 1002})
      if (auto found = PoolOf(id)) idle += found->IdleCount();
    return idle;
  }
  // Once every arrival is in: each slot holds an instance exactly when its id delivers one, hung at its
  // origin under its parent, in the parent's layer, shown as the slot says; every instance the pools
  // made is held or idle.
  ::testing::AssertionResult Arrived(const std::vector<EffectAttacher*>& attachers) const {
    size_t held = 0;
    for (const EffectAttacher* attacher : attachers) {
      for (const auto& slot : attacher->m_Data) {
        GameObject* instance = slot->obj.get();
        // Fails in both directions: a missing instance for an id that delivers, and an instance
        // for one that does not.
        if ((instance != nullptr) != Model::Delivers(slot->effectId))
          return ::testing::AssertionFailure()
                 << "slot of " << slot->effectId << (instance ? " holds" : " is empty");
        if (!instance) continue;
        ++held;
        // Slots created without a parent must have been given one by now, since it is used below
        // without a null check.
        Transform* parent = slot->parent.get();
        const Transform* own = instance->transform();
        const int layer = parent->gameObject()->layer();
        if (own->parent() != parent || own->localPosition() != engine::Vector3::zero ||
            own->localScale() != engine::Vector3::one)
          return ::testing::AssertionFailure() << instance->name() << " is not at its slot's origin";
        // The child "Glow" is checked as well as the instance, because the layer has to reach down
        // the hierarchy.
        if (instance->layer() != layer || own->Find("Glow")->gameObject()->layer() != layer)
          return ::testing::AssertionFailure() << instance->name() << " is not in layer " << layer;
        if (instance->activeSelf() != slot->visible)
          return ::testing::AssertionFailure() << instance->name() << " shows against its slot";
      }
    }
    // An instance that is neither held nor idle has been lost; the pool still counts it, so the
    // two sides differ.
    if (pool->LookUpCount() != held + IdleInstances())
      return ::testing::AssertionFailure()
             << pool->LookUpCount() << " instances, " << held << " held, " << IdleInstances() << " idle";
    return HeldOnce(attachers);
  }

  // A and B share "Body" and "Head", while "Body/Hand" exists only in A and "Tail" only in B, so
  // combining them both copies and skips slots.
  const std::vector<Node> kNodesA{{"Body", 8}, {"Body/Hand", 10}, {"Head", 9}};
  const std::vector<Node> kNodesB{{"Body", 8}, {"Head", 3}, {"Tail", 12}};
  const std::vector<ModelSlot> kSlotsA{{"buff", 1001, "Body/Hand", true},
                                       {"aura", 1002, "", true},
                                       {"buff", 0, "Head", true},
                                       {"aura", 1003, "Body", true}};
  // The set covers an id that delivers nothing, a hidden slot and an empty key.
  const std::vector<ModelSlot> kSlotsB{{"buff", 1004, "", true},
                                       {"aura", 1001, "Body", false},
                                       {"", 1002, "Head", true},
                                       {"buff", 1002, "Tail", true}};
};

TEST_F(EffectAttacherTest, RandomSequencesKeepTheModelsSlotsAndHoldEveryInstanceOnce) {
  const char* const kKeys[] = {"buff", "aura", ""};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    // The sequence of mt19937 is fixed by the C++ standard, but that of the library's
    // distributions is not. Taking the remainder keeps a seed's steps the same on every platform,
    // so a failing seed can be replayed.
    auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    EffectAttacher* a = MakeAttacher("A", 9, kNodesA, kSlotsA);
    EffectAttacher* b = MakeAttacher("B", 12, kNodesB, kSlotsB);
    Model::Attacher modelA = ModelOf(kNodesA, kSlotsA);
    Model::Attacher modelB = ModelOf(kNodesB, kSlotsB);
    const std::vector<EffectAttacher*> both{a, b};

    Model model;
    size_t refusals = 0;
    // Collects the calls made so far, so a failure message shows the whole sequence that led to
    // it.
    std::string trail;
    for (int step = 0; step < 30; ++step) {
      const bool onA = pick(2) == 0;
      EffectAttacher& target = onA ? *a : *b;
      Model::Attacher& targetModel = onA ? modelA : modelB;
      const std::string key = kKeys[pick(3)];
      const std::string name = onA ? "A" : "B";
      // Of the nine values three combine, two clean, and one each goes to SetVisible,
      // SetAllVisible, a single frame and settling. Combining is the most frequent because it has
      // the most variants.
      switch (pick(9)) {
        case 0:
        case 1:
        case 2: {
          const bool fromA = pick(2) == 0;
          const bool filterSource = pick(2) == 0;
          const bool transfer = pick(2) == 0;
          trail += name + ".Combine('" + key + "', " + (fromA ? "A" : "B") +
                   (filterSource ? ", filter" : "") + (transfer ? ", transfer" : "") + ") ";
          target.CombineData(key, fromA ? *a : *b, filterSource, transfer);
          // A refusal adds 1, and the total has to match the errors logged by the end of the seed.
          refusals += model.Combine(targetModel, key, fromA ? modelA : modelB, filterSource, transfer);
          break;
        }
        case 3:
        case 4:
          trail += name + ".Clean('" + key + "') ";
          target.CleanData(key);
          Model::Clean(targetModel, key);
          break;
        case 5: {
          const bool visible = pick(2) == 0;
          trail += name + ".SetVisible('" + key + "', " + (visible ? "1" : "0") + ") ";
          target.SetVisible(key, visible);
          Model::SetVisible(targetModel, key, visible);
          break;
        }
        case 6: {
          const bool visible = pick(2) == 0;
          trail += name + ".SetAllVisible(" + (visible ? "1" : "0") + ") ";
          target.SetAllVisible(visible);
          Model::SetVisible(targetModel, std::nullopt, visible);
          break;
        }
        case 7:
          trail += "frame ";
          // One frame, unlike Settle, can leave requests pending, so the next operations may meet
          // slots still waiting for their instance.
          Step(kFrame);
          break;
        default:
          trail += "settle ";
          ASSERT_TRUE(Settle());
          ASSERT_TRUE(Arrived(both)) << "seed " << seed << ": " << trail;
      }
      // Checked after every step without settling, since an operation has to change the slot list
      // at once and not when an instance arrives.
      ASSERT_EQ(SlotsOf(*a), modelA.slots) << "seed " << seed << ": " << trail;
      ASSERT_EQ(SlotsOf(*b), modelB.slots) << "seed " << seed << ": " << trail;
      // This holds even with requests in flight, which is when an instance could end up in two
      // places.
      ASSERT_TRUE(HeldOnce(both)) << "seed " << seed << ": " << trail;
    }
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Arrived(both)) << "seed " << seed << ": " << trail;
    EXPECT_EQ(console->messages(engine::LogType::Error).size(), refusals) << "seed " << seed;
    EXPECT_TRUE(console->messages(engine::LogType::Warning).empty()) << "nothing given back twice";
    console->Clear();

    a->CleanData("");
    b->CleanData("");
    ASSERT_TRUE(Settle());
    // With no slots left and nothing pending, every instance the pool made must be idle.
    EXPECT_EQ(pool->LookUpCount(), IdleInstances()) << "seed " << seed << ": every instance is back";
    engine::Object::DestroyImmediate(a->gameObject());
    engine::Object::DestroyImmediate(b->gameObject());
    // Every seed starts with no template loaded, so that arrivals come late.
    engine::Object::DestroyImmediate(pool);
    // The fixture's pointer has to follow the new pool, because the next seed reads its counts
    // through it.
    pool = managers->AddComponent<Vesk::GameObjectPool>();
    pool->defaultPoolStrategy = Vesk::GameObjectPool::PoolStrategy(0, -1, -1);
  }
}

TEST_F(EffectAttacherTest, CombinedSlotsHangAtTheSamePathsAndMovedInstancesTakeTheirNewParentsLayers) {
  // With the template loaded beforehand, the copies made below hold their instances as soon as
  // CombineData returns, with no Settle in between.
  Warm(1001);
  EffectAttacher* source = MakeAttacher(
      "Source", 9, kNodesA,
      {{"buff", 1001, "Body/Hand", true}, {"buff", 1001, "Head", false}, {"aura", 1001, "", true}});
  EffectAttacher* target = MakeAttacher("Target", 12, {{"Body", 8}, {"Body/Hand", 4}, {"Head", 3}}, {});
  EffectAttacher* handless = MakeAttacher("Handless", 5, kNodesB, {});
  ASSERT_TRUE(Settle());
  GameObject* hand = source->m_Data[0]->obj.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->layer(), 10);
  const std::vector<GameObject*> sourceInstances{hand, source->m_Data[1]->obj.get(),
                                                 source->m_Data[2]->obj.get()};

  // With the filter on, the source is searched for the target's key "copy", which it does not
  // have.
  target->CombineData("copy", *source, true, false);
  EXPECT_TRUE(target->m_Data.empty()) << "the source has no slot of the key";
  target->CombineData("buff", *source, true, false);
  // The "aura" slot is filtered out, and the others keep their order and their visibility.
  ASSERT_EQ(SlotsOf(*target),
            (std::vector<ModelSlot>{{"buff", 1001, "Body/Hand", true}, {"buff", 1001, "Head", false}}));
  GameObject* copied = target->m_Data[0]->obj.get();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, hand) << "a copy gets its own instance";
  EXPECT_EQ(copied->layer(), 4);
  EXPECT_FALSE(target->m_Data[1]->obj->activeSelf());
  EXPECT_EQ(source->m_Data[0]->obj.get(), hand);

  // Taken after the copies were made, so any instance made during the transfer would raise the
  // count.
  const size_t made = pool->LookUpCount();
  target->CombineData("all", *source, false, true);
  EXPECT_EQ(pool->LookUpCount(), made) << "moved, not made";
  EXPECT_TRUE(source->m_Data.empty()) << "a transfer without the filter empties the source";
  ASSERT_EQ(target->m_Data.size(), 5u);
  // The two "buff" slots stay in front, so the three moved ones start at index 2, in source order.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(target->m_Data[2 + i]->obj.get(), sourceInstances[i]) << i;
  // The instance leaves layer 10 of the source's hand for layer 4 of the target's, and its child
  // has to follow.
  EXPECT_EQ(hand->layer(), 4);
  EXPECT_EQ(hand->transform()->Find("Glow")->gameObject()->layer(), 4);
  EXPECT_EQ(sourceInstances[2]->transform()->parent(), target->transform());
  EXPECT_EQ(sourceInstances[2]->layer(), 12);
  EXPECT_TRUE(Arrived({source, target}));

  // "Body/Hand" does not exist under this attacher, so two of the three "all" slots are copied.
  handless->CombineData("all", *target, true, false);
  EXPECT_EQ(SlotsOf(*handless),
            (std::vector<ModelSlot>{{"all", 1001, "Head", false}, {"all", 1001, "", true}}))
      << "slots whose parent path is missing here are skipped";

  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // Of the target's two "buff" slots the first now hangs outside it and is skipped; the second, on
  // "Head", is copied, which makes 2 + 1 = 3.
  target->m_Data[0]->parent = elsewhere->transform();
  handless->CombineData("buff", *target, true, false);
  EXPECT_EQ(SlotsOf(*handless).size(), 3u) << "a slot hung outside its attacher has no path here";
  EXPECT_EQ(handless->getEditorObject().size(), 3u);
}

TEST_F(EffectAttacherTest, LateArrivalsForRemovedSlotsAndDestroyedAttachersGoBackToThePool) {
  // No Warm here: both slots have to ask while the template is still loading, or there would be no
  // late arrival to test.
  EffectAttacher* attacher = MakeAttacher("Removed", 0, {}, {{"buff", 1002, "", true}});
  EffectAttacher* doomed = MakeAttacher("Doomed", 0, {}, {{"buff", 1002, "", false}});
  Step(kFrame);
  ASSERT_NE(PoolOf(1002), nullptr);
  ASSERT_TRUE(PoolOf(1002)->Loading()) << "both requests wait for the template";
  // The two ways a receiver can vanish while its request is pending: its slot is cleaned, or the
  // whole attacher is destroyed.
  attacher->CleanData("buff");
  engine::Object::DestroyImmediate(doomed->gameObject());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(attacher->m_Data.empty());
  // Makes sure that an instance was made at all; otherwise the comparison below would pass as 0 ==
  // 0.
  EXPECT_GE(PoolOf(1002)->IdleCount(), 1u);
  EXPECT_EQ(pool->LookUpCount(), PoolOf(1002)->IdleCount()) << "every instance made is back";
}

TEST_F(EffectAttacherTest, ATransferFromItselfIsRefusedAndACopyFromItselfFollowsTheSteps) {
  Warm(1001);
  EffectAttacher* attacher =
      MakeAttacher("Self", 9, kNodesA, {{"buff", 1001, "Body/Hand", true}, {"aura", 1001, "", false}});
  ASSERT_TRUE(Settle());
  GameObject* hand = attacher->m_Data[0]->obj.get();
  const std::vector<ModelSlot> before = SlotsOf(*attacher);

  // Both forms are refused, with the key and filter and with neither. The first would have cleaned
  // "buff" had the refusal come later, so the unchanged list and instance prove the order.
  attacher->CombineData("buff", *attacher, true, true);
  attacher->CombineData("", *attacher, false, true);
  EXPECT_EQ(SlotsOf(*attacher), before);
  EXPECT_EQ(attacher->m_Data[0]->obj.get(), hand);
  EXPECT_EQ(
      console->messages(engine::LogType::Error),
      (std::vector<std::string>{"EffectAttacher::CombineData error!cannot transfer from itself!key=buff",
                                "EffectAttacher::CombineData error!cannot transfer from itself!key="}));

  // The key "twin" cleans nothing, and the slots being added are not read again as source slots,
  // so two become four.
  attacher->CombineData("twin", *attacher, false, false);
  EXPECT_EQ(SlotsOf(*attacher), (std::vector<ModelSlot>{{"buff", 1001, "Body/Hand", true},
                                                        {"aura", 1001, "", false},
                                                        {"twin", 1001, "Body/Hand", true},
                                                        {"twin", 1001, "", false}}));
  EXPECT_TRUE(Arrived({attacher}));
  EXPECT_EQ(attacher->m_Data[0]->obj.get(), hand) << "the copies got instances of their own";

  // "buff" is cleaned before the copy and nothing matches any more, so "aura" and the two twins
  // remain, and the removed slot's instance is idle in the pool.
  attacher->CombineData("buff", *attacher, true, false);
  EXPECT_EQ(SlotsOf(*attacher).size(), 3u) << "the cleaned key leaves nothing of it to copy";
  EXPECT_TRUE(PoolOf(1001)->IsIdle(hand));
  EXPECT_TRUE(Arrived({attacher}));
}

TEST_F(EffectAttacherTest, WithoutAnEffectManagerRequestsArriveAsNoneAndInstancesGoStraightToThePool) {
  Warm(1001);
  EffectAttacher* attacher = MakeAttacher("Holder", 0, {}, {{"buff", 1001, "", true}});
  ASSERT_TRUE(Settle());
  GameObject* held = attacher->m_Data[0]->obj.get();
  ASSERT_NE(held, nullptr);
  const auto pool1001 = PoolOf(1001);
  // The effect manager goes while the attacher still holds an instance, so later requests and
  // returns have to work without it.
  engine::Object::DestroyImmediate(effects);

  attacher->CombineData("copy", *attacher, false, false);
  ASSERT_EQ(attacher->m_Data.size(), 2u);
  // The slot is still added, but its request is answered within the call and brings no instance.
  EXPECT_EQ(attacher->m_Data[1]->obj.get(), nullptr);
  EXPECT_FALSE(attacher->m_Data[1]->dirty) << "answered, with nothing";
  attacher->CleanData("");
  // No Settle comes before this check: without the manager the instance has to be back in its pool
  // when CleanData returns.
  EXPECT_TRUE(pool1001->IsIdle(held));
}

}  // namespace
