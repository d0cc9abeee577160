#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace Vesk {

// Keeps effects attached to its object in slots. A slot names an effect id and the transform its
// instance hangs under, and holds the instance once the effect manager delivered it; slots are grouped
// by key, so that a group can be copied or moved from another attacher, shown, hidden or removed
// together. Instances come from and go back to the effect manager. Main thread only.
class EffectAttacher : public engine::Behaviour {
  ENGINE_OBJECT(EffectAttacher, engine::Behaviour)

 public:
  // One slot. Slots are shared records: a request on its way keeps its slot when m_Data is replaced,
  // and finds it removed by its dirty mark.
  struct Data {
    std::string key;
    std::int32_t effectId = 0;              // 0 or less never requests anything
    engine::Ref<engine::Transform> parent;  // none: the attacher's own transform
    bool visible = true;
    engine::Ref<engine::GameObject> obj;  // the instance, once it arrived
    bool dirty = true;                    // needs a (new) instance; also marks a removed slot

    static const engine::RecordInfo& StaticRecord();
  };
  using Slots = std::vector<std::shared_ptr<Data>>;

  // Saved fields; m_Data is replaced as a whole whenever slots come or go.
  Slots m_Data;
  bool m_ForceShow = false;  // bypass the importance filter
  bool m_FreeLoad = true;    // load on the low-priority lane

  // Asks the effect manager for an instance for each dirty slot, recycling what such a slot held.
  // Without an effect manager every request arrives as none.
  void refreshData();
  // Replaces this attacher's slots of key with copies of the source's slots (only those of key with
  // filterSource), all under key, hung below the matching paths under this attacher; source slots
  // whose parent path is missing here are skipped. With transfer their live instances move over and
  // the source loses the copied slots. A transfer from the attacher itself is refused with an error,
  // as it would hand one instance to two slots.
  void CombineData(const std::string& key, EffectAttacher& source, bool filterSource, bool transfer);
  // Removes the slots of key, or every slot for an empty key, recycling their instances.
  void CleanData(const std::string& key);
  void SetVisible(const std::string& key, bool visible);
  void SetAllVisible(bool visible);
  void SetForceShow(bool forceShow) { m_ForceShow = forceShow; }
  // One empty entry per slot.
  std::vector<engine::Ref<engine::GameObject>> getEditorObject() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnArrived(const std::shared_ptr<Data>& slot, int32_t requestedId, engine::GameObject* instance);
  // Hangs the instance under the parent at its origin, in the parent's layer.
  static void Place(engine::GameObject& instance, engine::Transform& parent);
  static void Recycle(engine::GameObject* instance);
  // The transform below this attacher that matches where the source slot hangs below the source;
  // none when there is no such transform.
  engine::Transform* TargetParent(const Data& sourceSlot, const EffectAttacher& source) const;

  bool m_Destroyed = false;
};

}  // namespace Vesk
