/*
 * Fills a list of slots, each naming an effect, a parent and a visibility, with pooled instances.
 * For each dirty slot, refreshData recycles the old instance and requests the effect, and
 * OnArrived either places the answer or returns it to the pool. CleanData and CombineData edit the
 * list by key, the latter refreshing when it has added slots. Slots are shared records, so a
 * pending request keeps its slot alive and can tell from its id and dirty mark whether the answer
 * is still wanted.
 */
#include "render/effect_attacher.h"

#include <optional>
#include <utility>

#include "engine/core/console.h"
#include "luabridge/tools.h"
#include "render/effect_manager.h"

namespace Vesk {

namespace {

void DescribeEffectAttacher(engine::TypeBuilder<EffectAttacher>& type) {
  type.Field("m_Data", &EffectAttacher::m_Data)
      .Field("m_ForceShow", &EffectAttacher::m_ForceShow)
      .Field("m_FreeLoad", &EffectAttacher::m_FreeLoad);
}

// An empty key matches every slot, which CombineData uses to clear the source of an unfiltered
// transfer.
bool Matches(const EffectAttacher::Data& slot, const std::string& key) {
  return key.empty() || slot.key == key;
}

}  // namespace

const engine::RecordInfo& EffectAttacher::Data::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<Data>("Vesk.EffectAttacher.Data", [](engine::RecordBuilder<Data>& record) {
        record.Field("key", &Data::key)
            .Field("effectId", &Data::effectId)
            .Field("parent", &Data::parent)
            .Field("visible", &Data::visible);
      });
  return info;
}

ENGINE_DEFINE_TYPE(EffectAttacher, "Vesk.EffectAttacher", &DescribeEffectAttacher)

void EffectAttacher::Start() { refreshData(); }

void EffectAttacher::OnDestroy() { m_Destroyed = true; }

void EffectAttacher::Recycle(engine::GameObject* instance) { EffectManager::ReleaseToPool(instance); }

void EffectAttacher::Place(engine::GameObject& instance, engine::Transform& parent) {
  engine::Transform* own = instance.transform();
  own->SetParent(&parent, false);
  own->set_localPosition(engine::Vector3::zero);
  own->set_localRotation(engine::Quaternion::identity);
  own->set_localScale(engine::Vector3::one);
  const int32_t layer = parent.gameObject()->layer();
  // Only the root's layer is compared; when it already matches, the children are not visited.
  if (instance.layer() != layer) BrumelFramework::Tools::setLayerRecursively(&instance, layer);
}

void EffectAttacher::refreshData() {
  // The list may be replaced while requests are answered at once; the slots stay the same records.
  const Slots slots = m_Data;
  for (const std::shared_ptr<Data>& slot : slots) {
    if (!slot->dirty) continue;
    // Cleared before the request, because the answer may come at once and OnArrived rejects
    // answers for a dirty slot.
    slot->dirty = false;
    if (slot->obj) {
      Recycle(slot->obj.get());
      slot->obj = nullptr;
    }
    if (slot->effectId <= 0) continue;
    const int32_t requested = slot->effectId;
    EffectManager* manager = EffectManager::Singleton();
    if (!manager) {
      OnArrived(slot, requested, nullptr);
      continue;
    }
    // The callback captures a Ref because the attacher may be gone when the effect arrives; the
    // instance then goes straight back to the pool.
    engine::Ref<EffectAttacher> self(this);
    manager->GetEffect(
        requested,
        [self, slot, requested](engine::GameObject* instance) {
          if (EffectAttacher* attacher = self.get()) {
            attacher->OnArrived(slot, requested, instance);
          } else {
            Recycle(instance);
          }
        },
        m_ForceShow, m_FreeLoad);
  }
}

void EffectAttacher::OnArrived(const std::shared_ptr<Data>& slot, int32_t requestedId,
                               engine::GameObject* instance) {
  // If the id changes from 5 to 7 while 5 is loading, the late 5 is recycled here.
  const bool current = !m_Destroyed && transform() && slot->effectId == requestedId && !slot->dirty;
  if (!current) {
    Recycle(instance);
    return;
  }
  // Two requests for the same id can both pass the test above, so the later answer replaces the
  // earlier instance.
  if (slot->obj) Recycle(slot->obj.get());
  slot->obj = nullptr;
  if (!instance) return;
  slot->obj = instance;
  if (!slot->parent) slot->parent = transform();
  Place(*instance, *slot->parent);
  instance->SetActive(slot->visible);
}

void EffectAttacher::CleanData(const std::string& key) {
  if (m_Data.empty()) return;
  Slots kept;
  bool removed = false;
  for (const std::shared_ptr<Data>& slot : m_Data) {
    if (!Matches(*slot, key)) {
      kept.push_back(slot);
      continue;
    }
    // The instance stays named by the removed slot; only the mark matters from now on.
    if (slot->obj) Recycle(slot->obj.get());
    // The mark makes OnArrived recycle an answer still on its way to the removed slot.
    slot->dirty = true;
    removed = true;
  }
  if (removed) m_Data = std::move(kept);
}

engine::Transform* EffectAttacher::TargetParent(const Data& sourceSlot, const EffectAttacher& source) const {
  engine::Transform* sourceParent = sourceSlot.parent.get();
  if (!sourceParent || sourceParent == source.transform()) return transform();
  const std::optional<std::string> path =
      BrumelFramework::Tools::FindChildPath(sourceParent, source.transform());
  if (!path || path->empty()) return transform();
  // A parent at "Body/Hand" under the source is looked up at the same path under this transform; a
  // null result makes CombineData skip the slot.
  return transform()->Find(*path);
}

void EffectAttacher::CombineData(const std::string& key, EffectAttacher& source, bool filterSource,
                                 bool transfer) {
  if (transfer && &source == this) {
    engine::Debug::LogError("EffectAttacher::CombineData error!cannot transfer from itself!key=" + key, this);
    return;
  }
  // Slots already under the key are removed first, even if the source then adds none.
  CleanData(key);
  Slots combined = m_Data;
  bool added = false;
  const Slots sourceSlots = source.m_Data;
  for (const std::shared_ptr<Data>& from : sourceSlots) {
    if (filterSource && from->key != key) continue;
    engine::Transform* parent = TargetParent(*from, source);
    if (!parent) continue;
    auto slot = std::make_shared<Data>();
    slot->key = key;
    slot->effectId = from->effectId;
    slot->visible = from->visible;
    slot->parent = parent;
    if (transfer && from->obj && !from->dirty) {
      slot->obj = from->obj;
      // Cleared so that the source's CleanData below does not recycle an instance the new slot now
      // holds.
      from->obj = nullptr;
      // The slot already has its instance, so refreshData must not request another.
      slot->dirty = false;
      Place(*slot->obj, *parent);
    }
    // An instance is left here only when the source slot is dirty; it is out of date, so it is
    // recycled and the new slot requests its own.
    if (transfer && from->obj) {
      Recycle(from->obj.get());
      from->obj = nullptr;
    }
    combined.push_back(std::move(slot));
    added = true;
  }
  // This also removes matching source slots that were skipped for lack of a parent, and recycles
  // their instances.
  if (transfer) source.CleanData(filterSource ? key : std::string());
  if (!added) return;
  m_Data = std::move(combined);
  refreshData();
}

void EffectAttacher::SetVisible(const std::string& key, bool visible) {
  for (const std::shared_ptr<Data>& slot : m_Data) {
    if (slot->key != key) continue;
    // Stored even without an instance, since OnArrived applies it to one that arrives later.
    slot->visible = visible;
    if (slot->obj) slot->obj->SetActive(visible);
  }
}

void EffectAttacher::SetAllVisible(bool visible) {
  for (const std::shared_ptr<Data>& slot : m_Data) {
    slot->visible = visible;
    if (slot->obj) slot->obj->SetActive(visible);
  }
}

std::vector<engine::Ref<engine::GameObject>> EffectAttacher::getEditorObject() const {
  return std::vector<engine::Ref<engine::GameObject>>(m_Data.size());
}

}  // namespace Vesk
