/*
 * Gives each engine object its id and shared liveness flag, and carries out the requests to
 * destroy it or keep it across scene loads. Destroy only queues the object with the Engine, while
 * DestroyImmediate runs the virtual DestroyNow at once; both ignore null and already destroyed
 * objects.
 */
#include "engine/core/object.h"

#include <atomic>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

Object::AssetTest g_asset_test = nullptr;

int NextInstanceId() {
  // Atomic, so objects constructed on different threads still get distinct ids; the first is 1.
  static std::atomic<int> next{1};
  return next.fetch_add(1);
}

}  // namespace

ENGINE_DEFINE_TYPE(Object, "engine.Object")

const TypeInfo& Object::GetType() const { return StaticType(); }

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : instanceId_(NextInstanceId()), name_(std::move(name)), liveness_(std::make_shared<detail::Liveness>()) {}

// Holders of the shared flag may outlive the object; clearing it here covers objects freed without
// being destroyed first.
Object::~Object() { liveness_->alive = false; }

void Object::Destroy(Object* object) {
  ENGINE_ASSERT_MAIN_THREAD("Object::Destroy");
  if (!object || object->destroyed()) return;
  // DestroyImmediate has no such test, which is how the owner of an asset can still unload it.
  if (g_asset_test && g_asset_test(object)) {
    Debug::LogError("Destroy refused: " + object->name() + " is part of a template asset", object);
    return;
  }
  Engine::Instance().QueueDestroy(*object);
}

void Object::SetAssetTest(AssetTest test) { g_asset_test = test; }

void Object::DestroyImmediate(Object* object) {
  ENGINE_ASSERT_MAIN_THREAD("Object::DestroyImmediate");
  if (object && !object->destroyed()) object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object) {
  ENGINE_ASSERT_MAIN_THREAD("Object::DontDestroyOnLoad");
  if (!object || object->destroyed()) return;
  GameObject* gameObject = dynamic_cast<GameObject*>(object);
  // A component stands for its game object; an object that is neither leaves the pointer null and
  // is ignored.
  if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
  if (!gameObject) return;
  if (gameObject->transform()->parent()) {
    Debug::LogWarning("DontDestroyOnLoad applies to root game objects only: " + gameObject->name(), gameObject);
    return;
  }
  if (!gameObject->scene()) {
    Debug::LogWarning("DontDestroyOnLoad needs an object inside a scene: " + gameObject->name(), gameObject);
    return;
  }
  Engine::Instance().dontDestroyOnLoadScene().AddRootGameObject(gameObject);
}

void Object::DestroyNow() { MarkDestroyed(); }

}  // namespace engine
