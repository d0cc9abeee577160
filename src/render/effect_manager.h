#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/asset_id.h"
#include "base/delegate.h"
#include "engine/core/game_object.h"
#include "foundation/mono_singleton.h"
#include "foundation/serializable_dictionary.h"

namespace Vesk {

// Effects by integer id: the template path of an id (the path format with the id as argument 0), its
// importance (widget), whether the current threshold hides it, and pooled instances of its template
// through the game-object pool. Also holds the quality level of the effect level filters. A component
// placed on a manager object of the game. Main thread only.
class EffectManager : public MonoSingleton<EffectManager> {
  ENGINE_OBJECT(EffectManager, Vesk::MonoSingleton<EffectManager>)

 public:
  // Numbers outside Low to High are kept and compared as given.
  enum class Level : int32_t { Low = 0, Middle = 1, High = 2 };

  // The widget of the ids from start to end, both included.
  struct IntervalData {
    int32_t start = 0;
    int32_t end = 0;
    int32_t widget = 0;
    static const engine::RecordInfo& StaticRecord();
  };

  // The widget of single ids.
  class WidgetDic : public Halcyra::SerializableDictionary<int32_t, int32_t> {
   public:
    static const engine::RecordInfo& StaticRecord();
  };

  // Receives the instance, or none.
  using EffectCallback = std::function<void(engine::GameObject* obj)>;
  using WidgetChange = base::Delegate<void()>;

  // Saved fields.
  Level m_FilterLevel = Level::High;
  std::string m_ResPath;  // composite format of a template's path; {0} is the effect id
  WidgetDic m_IndependentWidget;
  std::vector<IntervalData> m_IntervalWidget;

  // m_ResPath filled with the id in decimal; a format that does not fit throws base::FormatError.
  std::string getResPath(int32_t effectId) const;
  // The pool of the id's template: the resource path rule applied to getResPath.
  Halcyra::AssetID AssetId(int32_t effectId) const;
  // The id's own widget, else the first interval's holding it, else 0.
  int32_t getEffWidget(int32_t effectId) const;
  // False exactly when the id's widget is not 0 and below the threshold.
  bool CanPlay(int32_t effectId) const;
  // Hands an instance, active under the resident objects, to the callback: at once when the template is
  // loaded (or failed: none), else when its load ends. A filtered id gets none at once unless forceGet;
  // freeLoad loads on the low-priority lane. Without a game-object pool the answer is none.
  void GetEffect(int32_t effectId, EffectCallback callback, bool forceGet, bool freeLoad);
  // Gives the instance back to its pool; one no pool knows is destroyed; none is ignored.
  void RecycleEffect(engine::GameObject* obj);
  static void ReleaseToPool(engine::GameObject* obj);

  Level FilterLevel() const { return m_FilterLevel; }
  // Also the level of the filters, which apply it only when enabled or refreshed.
  void set_FilterLevel(Level level);
  void RefreshAllLevelFilters();

  // The importance threshold.
  int32_t Widget() const { return m_CurrentWidget; }
  // A new value raises OnWidgetChange; the current one changes nothing.
  void set_Widget(int32_t widget);
  // The largest widget configured, from 0 up.
  int32_t GetMaxWidget() const;
  WidgetChange& OnWidgetChange() { return m_WidgetChangedDelegate; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Filtered(int32_t effectId) const;

  int32_t m_CurrentWidget = 0;
  WidgetChange m_WidgetChangedDelegate;
};

}  // namespace Vesk
