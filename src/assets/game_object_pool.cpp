/*
 * Reuses scene objects: each template gets a pool whose stack of idle instances is popped by Get
 * and refilled by Release, with a clone made when the stack is empty. A lookup shared by the pools
 * maps an instance id to the pool that made it, which is how Release finds the way back. Reference
 * counts and the strategy decide how long a pool lives. Takes and registrations that come before
 * the template has loaded wait in two lists, which Update polls until OnTemplateLoaded has run.
 */
#include "assets/game_object_pool.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "assets/pool_strategy_component.h"
#include "assets/resident_object_manager.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"
#include "engine/scene/instantiate.h"

ENGINE_DEFINE_TYPE(Vesk::GameObjectPool, "Vesk.GameObjectPool",
                   [](engine::TypeBuilder<Vesk::GameObjectPool>& type) {
                     type.Field("m_AlwaysInPool", &Vesk::GameObjectPool::m_AlwaysInPool);
                     type.Field("defaultPoolStrategy", &Vesk::GameObjectPool::defaultPoolStrategy);
                     type.Field("m_TrashRecycleInterval", &Vesk::GameObjectPool::m_TrashRecycleInterval);
                   })

namespace Vesk {

namespace {

bool Live(const engine::GameObject* obj) { return obj != nullptr && !obj->destroyed(); }

void PutResident(engine::GameObject* obj) {
  if (auto* resident = ResidentObjectManager::Singleton()) resident->ResidentObject(obj);
}

// Callbacks run from the frame step and from load deliveries must not stop the other callbacks.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    engine::Debug::LogException(error);
  } catch (...) {
    engine::Debug::LogException(std::current_exception());
  }
}

}  // namespace

const engine::RecordInfo& GameObjectPool::PoolStrategy::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<PoolStrategy>("Vesk.GameObjectPool.PoolStrategy", [](auto& record) {
        record.Field("cacheReleaseTime", &PoolStrategy::cacheReleaseTime_);
        record.Field("cacheMinCount", &PoolStrategy::cacheMinCount_);
        record.Field("poolReleaseTime", &PoolStrategy::poolReleaseTime_);
      });
  return info;
}

// ---- Pool

GameObjectPool::Pool::Pool(std::optional<Halcyra::AssetID> assetId, std::shared_ptr<LookUp> lookUp,
                           GameObjectPool* owner)
    : assetId(std::move(assetId)), lookUp(std::move(lookUp)), poolCollect(owner) {}

GameObjectPool::Pool::~Pool() { DisposeTimers(); }

engine::GameObject* GameObjectPool::Pool::Template() const {
  return clone && !clone->destroyed() ? cloneObject : nullptr;
}

bool GameObjectPool::Pool::IsIdle(const engine::GameObject* obj) const {
  return obj != nullptr && idleIds.count(obj->GetInstanceID()) != 0;
}

void GameObjectPool::Pool::DisposeTimers() {
  if (poolReleaseTimer) poolReleaseTimer->Dispose();
  poolReleaseTimer.reset();
  if (cacheReleaseTimer) cacheReleaseTimer->Dispose();
  cacheReleaseTimer.reset();
}

// With a release time of 5, a minimum of 3 and 8 idle instances, the timer destroys one instance
// every 5 seconds and leaves 3 after 25 seconds. A pool release timer that is already running
// keeps its old delay.
void GameObjectPool::Pool::set_Strategy(const PoolStrategy& value) {
  strategy = value;
  if (cacheReleaseTimer) cacheReleaseTimer->Dispose();
  cacheReleaseTimer.reset();
  if (destroyed || value.CacheMinCount() < 0 || value.CacheReleaseTime() <= 0) return;
  // The pool owns the timer, so the callback holds the pool weakly; a shared pointer here would
  // form a cycle and keep the pool alive.
  std::weak_ptr<Pool> self = weak_from_this();
  cacheReleaseTimer = Halcyra::RepeatedTimer::Repeat(static_cast<float>(value.CacheReleaseTime()), [self] {
    if (auto pool = self.lock()) pool->TrimStep();
  });
}

void GameObjectPool::Pool::set_RefCount(int32_t value) {
  refCount = value;
  if (value > 0) {
    if (poolReleaseTimer) poolReleaseTimer->Dispose();
    poolReleaseTimer.reset();
    return;
  }
  // A pool whose template is still loading has no strategy unless SetPoolStrategy gave it one, so
  // losing its last reference then destroys it at once. A countdown already running is not
  // restarted by a further drop.
  if (!strategy || strategy->PoolReleaseTime() == 0) {
    Destroy();
  } else if (strategy->PoolReleaseTime() > 0 && !poolReleaseTimer) {
    std::weak_ptr<Pool> self = weak_from_this();
    poolReleaseTimer = Halcyra::Timer::Delay(static_cast<float>(strategy->PoolReleaseTime()), [self] {
      if (auto pool = self.lock()) {
        pool->poolReleaseTimer.reset();
        pool->Destroy();
      }
    });
  }
}

void GameObjectPool::Pool::SkipDeadTop() {
  while (!caches.empty() && !caches.back()) {
    caches.pop_back();
  }
}

void GameObjectPool::Pool::DropDeadIdle() {
  std::erase_if(caches, [](const engine::Ref<engine::GameObject>& idle) { return !idle; });
}

void GameObjectPool::Pool::ForgetInstance(const engine::GameObject* obj) {
  if (lookUp) lookUp->erase(obj->GetInstanceID());
}

// Removes at most one instance per tick. Dead entries go first, so the count covers live instances
// only and the top of the stack can be dereferenced.
void GameObjectPool::Pool::TrimStep() {
  DropDeadIdle();
  if (!strategy || static_cast<int64_t>(caches.size()) <= strategy->CacheMinCount()) return;
  engine::GameObject* idle = caches.back().get();
  caches.pop_back();
  idleIds.erase(idle->GetInstanceID());
  ForgetInstance(idle);
  engine::Object::Destroy(idle);
}

engine::GameObject* GameObjectPool::Pool::pop() {
  SkipDeadTop();
  if (!caches.empty()) {
    engine::GameObject* idle = caches.back().get();
    caches.pop_back();
    // Once its id is gone from idleIds the instance counts as handed out, and Release will accept
    // it again.
    idleIds.erase(idle->GetInstanceID());
    return idle;
  }
  engine::GameObject* original = Template();
  // A destroyed pool has no lookup left to know a new copy by.
  if (original == nullptr || !lookUp) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original);
  if (copy == nullptr) return nullptr;
  copy->set_name(original->name());
  (*lookUp)[copy->GetInstanceID()] = LookUpEntry{copy, weak_from_this()};
  return copy;
}

void GameObjectPool::Pool::push(engine::GameObject* obj) {
  if (obj == nullptr) {
    engine::Debug::LogError("GameObjectPool:Pool:push error!obj is NULL!");
    return;
  }
  // Without a trim timer the limit is enforced here: with a minimum of 3 and a release time of 0,
  // a fourth idle instance is destroyed. With a timer the surplus is kept and trimmed later. A
  // pool without a strategy keeps everything.
  if (strategy && !cacheReleaseTimer && strategy->CacheMinCount() >= 0) {
    DropDeadIdle();
    if (static_cast<int64_t>(caches.size()) >= strategy->CacheMinCount()) {
      ForgetInstance(obj);
      engine::Object::Destroy(obj);
      return;
    }
  }
  caches.emplace_back(obj);
  idleIds.insert(obj->GetInstanceID());
}

void GameObjectPool::Pool::Destroy() {
  if (destroyed) return;
  // Set before any other step, so a nested or repeated call returns at the check above.
  destroyed = true;
  DisposeTimers();
  if (lookUp) {
    // Instances still handed out stay in the scene but lose their entry, so a later Release finds
    // no pool and destroys them.
    std::erase_if(*lookUp, [this](const auto& entry) { return entry.second.pool.lock().get() == this; });
  }
  DestroyIdleInstances();
  // Keeps this pool alive while its owner's map lets go of it.
  std::shared_ptr<Pool> keep = shared_from_this();
  if (poolCollect) {
    if (assetId) {
      poolCollect->destroyAssetIdPool(*assetId);
    } else {
      poolCollect->destroyGameObjectPool(templateKey);
    }
  }
  // Comes last because the steps above still need the lookup and the owner. The load error is left
  // in place, so waiters holding this pool can still report it.
  DropReferences();
}

// OnDestroy calls this while iterating over the owner's maps; erasing the pool's own entry here,
// as Destroy does, would invalidate that iteration.
void GameObjectPool::Pool::OnParentDestroy() {
  destroyed = true;
  DisposeTimers();
  DestroyIdleInstances();
  DropReferences();
}

void GameObjectPool::Pool::DestroyIdleInstances() {
  for (const auto& idle : caches) {
    if (idle) engine::Object::Destroy(idle.get());
  }
  caches.clear();
  idleIds.clear();
}

void GameObjectPool::Pool::DropReferences() {
  clone.reset();
  cloneObject = nullptr;
  refCount = 0;
  lookUp.reset();
  poolCollect = nullptr;
  strategy.reset();
}

void GameObjectPool::Pool::SetTemplateObject(engine::GameObject* obj) {
  clone = obj->shared_from_this();
  cloneObject = obj;
  templateKey = obj->GetInstanceID();
  loadEnded = true;
}

void GameObjectPool::Pool::OnTemplateLoaded(const std::shared_ptr<engine::Object>& obj) {
  // Set on every outcome, including failure and a destroyed pool, because waiters keep polling for
  // as long as Loading is true.
  loadEnded = true;
  const std::string id = assetId ? assetId->ToString() : std::string();
  auto* templateObject = dynamic_cast<engine::GameObject*>(obj.get());
  if (!obj) {
    error = "PoolObj Loaded failed!AssetID=" + id;
  } else if (templateObject == nullptr) {
    error = "PoolObj Loaded is not GameObject!AssetID=" + id;
  } else if (!destroyed) {
    // A destroyed pool only lets its waiters finish: no template, strategy or timer for it.
    clone = obj;
    cloneObject = templateObject;
    // A strategy set during the load wins, then the one carried by the template, then the
    // component's default. A failed load sets none, so that pool goes with its last reference and
    // a later registration loads again.
    if (!strategy) {
      auto* carried = templateObject->GetComponent<PoolStrategyComponent>();
      set_Strategy(carried ? carried->Data : poolCollect->defaultPoolStrategy);
    }
  }
}

// ---- Waiters

bool GameObjectPool::PoolWaitCreate::Update() {
  if (completed) return false;
  if (pool->Loading()) return true;
  // Marked before the callback runs: if it throws, PollWaiters still sees the waiter as waiting,
  // and the next poll drops it here without a second call.
  completed = true;
  if (callBack) callBack(pool->Error());
  return false;
}

bool GameObjectPool::PoolWaitGetObj::Update() {
  if (completed) return false;
  if (pool->Loading()) return true;
  completed = true;
  // After a failed load, or when the pool was destroyed meanwhile, there is no template to clone;
  // pop gives null and the callback still runs with null.
  engine::GameObject* obj = pool->pop();
  if (Live(obj)) {
    PutResident(obj);
    obj->SetActive(true);
  } else {
    obj = nullptr;
  }
  // Guarded here as well, so that a throwing callback cannot skip the release of the reference
  // below.
  Guarded([&] { callBack(obj); });
  // The reference is held through the callback, so a RegisterPool made inside it raises the count
  // from 1 to 2 and the pool survives this drop to 1. If the callback tore the component down, the
  // pool is already marked destroyed and Destroy returns at once.
  pool->set_RefCount(pool->RefCount() - 1);
  return false;
}

// ---- The component

void GameObjectPool::Awake() {
  MonoSingleton::Awake();
  cacheTransform = transform();
  // The interval is read once here, so later changes to it have no effect on the running timer.
  // The callback captures this, which is why OnDestroy must dispose of the timer.
  repeatTimer = Halcyra::RepeatedTimer::Repeat(m_TrashRecycleInterval, [this] { trashRecycle(); });
}

void GameObjectPool::OnDestroy() {
  // Tells a PollWaiters loop further up the stack to stop touching its list. Waiters still queued
  // are dropped below without their callbacks being called.
  tornDown = true;
  if (repeatTimer) repeatTimer->Dispose();
  repeatTimer.reset();
  if (m_LookUp) m_LookUp->clear();
  m_LookUp.reset();
  for (auto& [id, pool] : m_Data) pool->OnParentDestroy();
  for (auto& [key, pool] : m_GameObjectPool) pool->OnParentDestroy();
  m_Data.clear();
  m_GameObjectPool.clear();
  waitGetObj.clear();
  waitCreatePool.clear();
  cacheTransform.reset();
  defaultPoolStrategy = PoolStrategy();
  trashRecycleRemoveKeys.clear();
  MonoSingleton::OnDestroy();
}

template <class Waiter>
void GameObjectPool::PollWaiters(std::vector<std::shared_ptr<Waiter>>& waiters) {
  // Callbacks may queue new waiters, or tear the component down and with it the lists.
  for (size_t i = 0; i < waiters.size(); ++i) {
    // This copy keeps the waiter alive if its callback clears the list or makes it reallocate. The
    // size is read again on each pass, so waiters queued by a callback are polled in the same run.
    std::shared_ptr<Waiter> waiter = waiters[i];
    bool waiting = true;
    Guarded([&] { waiting = waiter->Update(); });
    if (tornDown) return;
    // Finished slots are only emptied during the loop, which keeps the indexes valid; they are
    // removed together afterwards.
    if (!waiting) waiters[i].reset();
  }
  std::erase(waiters, nullptr);
}

void GameObjectPool::Update() {
  // A callback may cause this component to be released, and the members are still read after it
  // returns.
  std::shared_ptr<engine::Object> keepAlive = shared_from_this();
  PollWaiters(waitGetObj);
  if (!tornDown) PollWaiters(waitCreatePool);
}

std::shared_ptr<GameObjectPool::Pool> GameObjectPool::createPool(const Halcyra::AssetID& path,
                                                                 bool freeLoad) {
  auto pool = std::make_shared<Pool>(path, m_LookUp, this);
  // The load callback holds the pool weakly, so a pool dropped during the load is not kept alive
  // by it and the late result is ignored.
  std::weak_ptr<Pool> loading = pool;
  auto* resources = ResourceManager::Singleton();
  if (resources == nullptr) {
    // Ends the load as failed, so callers get a pool that reports an error instead of one that
    // waits for ever.
    pool->OnTemplateLoaded(nullptr);
    return pool;
  }
  resources->LoadObject(
      path,
      [loading](const std::shared_ptr<engine::Object>& obj) {
        if (auto target = loading.lock()) target->OnTemplateLoaded(obj);
      },
      freeLoad);
  return pool;
}

std::shared_ptr<GameObjectPool::Pool> GameObjectPool::getPool(const Halcyra::AssetID& path) const {
  auto found = m_Data.find(path);
  return found == m_Data.end() ? nullptr : found->second;
}

std::shared_ptr<GameObjectPool::Pool> GameObjectPool::getPool(const engine::GameObject* obj) const {
  if (obj == nullptr) return nullptr;
  auto found = m_GameObjectPool.find(obj->GetInstanceID());
  if (found != m_GameObjectPool.end()) return found->second;
  return getPoolInLoockUp(obj);
}

std::shared_ptr<GameObjectPool::Pool> GameObjectPool::getPoolInLoockUp(const engine::GameObject* obj) const {
  if (obj == nullptr || !m_LookUp) return nullptr;
  auto found = m_LookUp->find(obj->GetInstanceID());
  return found == m_LookUp->end() ? nullptr : found->second.pool.lock();
}

void GameObjectPool::RegisterPool(const Halcyra::AssetID& path, bool freeLoad, CreateCallback callBack) {
  if (auto pool = getPool(path)) {
    pool->set_RefCount(pool->RefCount() + 1);
    if (!callBack) return;
    if (!pool->Loading()) {
      // For a pool whose load has ended the callback runs inside this call; otherwise it runs
      // later from Update. Callers must cope with both orders.
      callBack(pool->Error());
      return;
    }
    waitCreatePool.push_back(std::make_shared<PoolWaitCreate>(pool, std::move(callBack)));
    return;
  }
  auto pool = createPool(path, freeLoad);
  pool->refCount = 1;
  m_Data[path] = pool;
  if (callBack) waitCreatePool.push_back(std::make_shared<PoolWaitCreate>(pool, std::move(callBack)));
}

void GameObjectPool::RegisterPool(engine::GameObject* obj) {
  if (!Live(obj)) return;
  // An object that is itself an instance of a pool adds a reference to that pool and does not
  // become a template.
  if (auto pool = getPool(obj)) {
    pool->set_RefCount(pool->RefCount() + 1);
    return;
  }
  auto pool = std::make_shared<Pool>(std::nullopt, m_LookUp, this);
  pool->refCount = 1;
  pool->SetTemplateObject(obj);
  obj->SetActive(false);
  obj->transform()->SetParent(cacheTransform.get(), true);
  m_GameObjectPool[obj->GetInstanceID()] = pool;
}

void GameObjectPool::UnregisterPool(const Halcyra::AssetID& path) {
  if (auto pool = getPool(path)) pool->set_RefCount(pool->RefCount() - 1);
}

void GameObjectPool::UnregisterPool(engine::GameObject* obj) {
  if (!Live(obj)) return;
  auto pool = getPool(obj);
  if (!pool) return;
  // Tests the count before it is lowered: at the last reference the template leaves the pool's
  // object, even if the strategy keeps the pool for a while. It is not activated again here.
  if (pool->RefCount() <= 1) obj->transform()->SetParent(nullptr, true);
  pool->set_RefCount(pool->RefCount() - 1);
}

void GameObjectPool::SetPoolStrategy(const Halcyra::AssetID& path, const PoolStrategy& strategy) {
  if (auto pool = getPool(path)) pool->set_Strategy(strategy);
}

void GameObjectPool::SetPoolStrategy(engine::GameObject* obj, const PoolStrategy& strategy) {
  if (auto pool = getPool(obj)) pool->set_Strategy(strategy);
}

void GameObjectPool::HandOut(engine::GameObject* obj, engine::Transform* parent) {
  if (parent != nullptr) {
    obj->transform()->SetParent(parent, true);
  } else {
    PutResident(obj);
  }
  // Activated last, so the instance goes active when it is already under its final parent.
  obj->SetActive(true);
}

// Takes no reference and starts no load; while the template is still loading the result is null.
engine::GameObject* GameObjectPool::Get(const Halcyra::AssetID& path, engine::Transform* parent) {
  auto pool = getPool(path);
  if (!pool) return nullptr;
  engine::GameObject* obj = pool->pop();
  if (!Live(obj)) return nullptr;
  HandOut(obj, parent);
  return obj;
}

engine::GameObject* GameObjectPool::Get(engine::GameObject* obj, engine::Transform* parent) {
  if (!Live(obj)) return nullptr;
  auto pool = getPool(obj);
  if (!pool) return nullptr;
  engine::GameObject* instance = pool->pop();
  if (!Live(instance)) return nullptr;
  HandOut(instance, parent);
  return instance;
}

void GameObjectPool::Get(const Halcyra::AssetID& path, GetObjCallback callBack, bool freeLoad) {
  if (!callBack) throw std::invalid_argument("GameObjectPool::Get needs a callback for " + path.ToString());
  if (auto pool = getPool(path)) {
    // Protects the pool during the take and stops a pending release. With a pool release time of
    // 30 and a count of 0, the count goes to 1 and back to 0, and a fresh 30 seconds begin.
    pool->set_RefCount(pool->RefCount() + 1);
    if (pool->Loading()) {
      waitGetObj.push_back(std::make_shared<PoolWaitGetObj>(pool, std::move(callBack)));
      return;
    }
    engine::GameObject* obj = pool->pop();
    if (Live(obj)) {
      HandOut(obj, nullptr);
    } else {
      obj = nullptr;
    }
    // Lowered before the callback, which is not guarded here: if it throws, the exception reaches
    // the caller with the count already settled.
    pool->set_RefCount(pool->RefCount() - 1);
    callBack(obj);
    return;
  }
  auto pool = createPool(path, freeLoad);
  // This one reference belongs to the waiter queued below, which gives it back after its callback.
  // With a pool release time of 0 the new pool then ends after a single take.
  pool->refCount = 1;
  m_Data[path] = pool;
  waitGetObj.push_back(std::make_shared<PoolWaitGetObj>(pool, std::move(callBack)));
}

void GameObjectPool::Release(engine::GameObject* obj) {
  if (!Live(obj)) return;
  auto pool = getPoolInLoockUp(obj);
  if (!pool) {
    engine::Object::Destroy(obj);
    return;
  }
  // A second push of the same instance would put it on the stack twice and hand it to two takers.
  if (pool->IsIdle(obj)) {
    engine::Debug::LogWarning("GameObjectPool:Release ignored!obj is already idle in its pool!obj=" +
                              obj->name());
    return;
  }
  obj->SetActive(false);
  obj->transform()->SetParent(cacheTransform.get(), true);
  pool->push(obj);
}

void GameObjectPool::LoadResident() {
  if (residentLoaded) return;
  residentLoaded = true;
  // The reference taken here keeps each listed pool alive until a matching UnregisterPool; an id
  // listed twice takes two.
  for (const Halcyra::AssetID& id : m_AlwaysInPool) RegisterPool(id, true, nullptr);
}

void GameObjectPool::trashRecycle() {
  if (!m_LookUp) return;
  trashRecycleRemoveKeys.clear();
  for (const auto& [id, entry] : *m_LookUp) {
    // Finds instances destroyed elsewhere without a Release. Their ids are gathered first because
    // erasing inside the range loop would invalidate its iterator.
    if (!entry.instance) trashRecycleRemoveKeys.push_back(id);
  }
  for (int id : trashRecycleRemoveKeys) m_LookUp->erase(id);
  trashRecycleRemoveKeys.clear();
}

}  // namespace Vesk
