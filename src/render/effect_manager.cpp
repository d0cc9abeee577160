/*
 * Turns an effect id into a template asset, a widget and a yes or no to playing, and passes pooled
 * instances out and back. A request meets the threshold test first; then the path format gives the
 * asset id that selects the pool. The threshold is runtime state that starts at 0 and is not among
 * the described fields. The level is described, and it is copied to the static that the level
 * filters read.
 */
#include "render/effect_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "assets/game_object_pool.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"
#include "luabridge/tools.h"
#include "render/effect_level_filter.h"

namespace Vesk {

namespace {

void DescribeEffectManager(engine::TypeBuilder<EffectManager>& type) {
  type.Field("m_FilterLevel", &EffectManager::m_FilterLevel)
      .Field("m_ResPath", &EffectManager::m_ResPath)
      .Field("m_IndependentWidget", &EffectManager::m_IndependentWidget)
      .Field("m_IntervalWidget", &EffectManager::m_IntervalWidget);
}

}  // namespace

ENGINE_DEFINE_TYPE(EffectManager, "Vesk.EffectManager", &DescribeEffectManager)

const engine::RecordInfo& EffectManager::IntervalData::StaticRecord() {
  // A function-local static: the description is built on the first call and the same object is
  // returned afterwards.
  static const engine::RecordInfo info = engine::MakeRecord<IntervalData>(
      "Vesk.EffectManager.IntervalData", [](engine::RecordBuilder<IntervalData>& record) {
        record.Field("start", &IntervalData::start)
            .Field("end", &IntervalData::end)
            .Field("widget", &IntervalData::widget);
      });
  return info;
}

const engine::RecordInfo& EffectManager::WidgetDic::StaticRecord() {
  static const engine::RecordInfo info = DescribeRecord("Vesk.EffectManager.WidgetDic");
  return info;
}

void EffectManager::Awake() {
  MonoSingleton::Awake();
  // The filters read one static, not this component, so the saved level has to be copied here. A
  // filter enabled before this line runs applies the static's earlier value until it is refreshed.
  EffectLevelFilter::Level = static_cast<EffectLevelFilter::LevelType>(m_FilterLevel);
}

void EffectManager::OnDestroy() {
  m_IndependentWidget.Clear();
  m_IntervalWidget.clear();
  MonoSingleton::OnDestroy();
}

std::string EffectManager::getResPath(int32_t effectId) const {
  return BrumelFramework::Tools::formatString(m_ResPath, effectId);
}

Halcyra::AssetID EffectManager::AssetId(int32_t effectId) const {
  return ResourceManager::pathToAssetID(getResPath(effectId));
}

int32_t EffectManager::getEffWidget(int32_t effectId) const {
  int32_t widget = 0;
  // With 150 set singly to 5 and the interval 100 to 199 at 3, id 150 gives 5, id 199 gives 3 and
  // id 200 gives 0. A single entry of 0 also ends the search, so it exempts one id from its
  // interval. Where intervals overlap, list order decides.
  if (m_IndependentWidget.TryGetValue(effectId, widget)) return widget;
  for (const IntervalData& interval : m_IntervalWidget) {
    if (interval.start <= effectId && effectId <= interval.end) return interval.widget;
  }
  return 0;
}

bool EffectManager::Filtered(int32_t effectId) const {
  const int32_t widget = getEffWidget(effectId);
  // At threshold 3 a widget of 2 is hidden and a widget of 3 plays. Widget 0, which is also the
  // answer for an unconfigured id, passes at every threshold.
  return widget != 0 && widget < m_CurrentWidget;
}

bool EffectManager::CanPlay(int32_t effectId) const { return !Filtered(effectId); }

void EffectManager::GetEffect(int32_t effectId, EffectCallback callback, bool forceGet, bool freeLoad) {
  if (!forceGet && Filtered(effectId)) {
    callback(nullptr);
    return;
  }
  const Halcyra::AssetID id = AssetId(effectId);
  GameObjectPool* pool = GameObjectPool::Singleton();
  if (!pool) {
    callback(nullptr);
    return;
  }
  pool->Get(id, std::move(callback), freeLoad);
}

void EffectManager::RecycleEffect(engine::GameObject* obj) { ReleaseToPool(obj); }

void EffectManager::ReleaseToPool(engine::GameObject* obj) {
  if (!obj || obj->destroyed()) return;
  if (GameObjectPool* pool = GameObjectPool::Singleton()) {
    pool->Release(obj);
  } else {
    engine::Object::Destroy(obj);
  }
}

void EffectManager::set_FilterLevel(Level level) {
  m_FilterLevel = level;
  // Both copies change together so that FilterLevel() and the filters agree. The cast keeps the
  // number, which fits because the two enums number their levels alike.
  EffectLevelFilter::Level = static_cast<EffectLevelFilter::LevelType>(level);
}

void EffectManager::RefreshAllLevelFilters() { EffectLevelFilter::RefreshAll(); }

void EffectManager::set_Widget(int32_t widget) {
  if (widget == m_CurrentWidget) return;
  // Stored before the handlers run, so a handler calling CanPlay gets the new answer, and one
  // setting the same value again returns at the check above instead of recursing.
  m_CurrentWidget = widget;
  // One listener failing leaves the others to hear it.
  for (const WidgetChange::Handler& handler : *m_WidgetChangedDelegate.Snapshot()) {
    try {
      handler.function();
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), this);
    }
  }
}

int32_t EffectManager::GetMaxWidget() const {
  // A threshold equal to the result still lets the largest widgets play; one above it hides every
  // id whose widget is not 0.
  int32_t widest = 0;
  for (const auto& [id, widget] : m_IndependentWidget) widest = std::max(widest, widget);
  for (const IntervalData& interval : m_IntervalWidget) widest = std::max(widest, interval.widget);
  return widest;
}

}  // namespace Vesk
