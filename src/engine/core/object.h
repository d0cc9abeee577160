#pragma once

#include <memory>
#include <string>

namespace engine {

class TypeInfo;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed or freed.
struct Liveness {
  bool alive = true;
};
}  // namespace detail

// How an object shows in the editing tools and whether it is saved and swept; the numbers are the
// engine's, which content and code pass as plain integers (52 is DontSave, 61 HideAndDontSave).
enum class HideFlags : int {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<int>(a) | static_cast<int>(b));
}
// True when every bit of `bits` is set in `flags`.
constexpr bool HasHideFlags(HideFlags flags, HideFlags bits) {
  return (static_cast<int>(flags) & static_cast<int>(bits)) == static_cast<int>(bits);
}

// The base of every engine object: game objects, components and assets. Each has an instance id
// that is never reused and a name.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const;

  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

  HideFlags hideFlags() const { return hideFlags_; }
  void set_hideFlags(HideFlags flags) { hideFlags_ = flags; }

  // True once the object has been destroyed; it then reads as none through every Ref.
  bool destroyed() const { return !liveness_->alive; }

  // Destroys the object at the end of the current frame. A game object takes its children along;
  // a component leaves its game object.
  static void Destroy(Object* object);
  // Destroys the object now.
  static void DestroyImmediate(Object* object);
  // Keeps the root of the object's game object alive across single-mode scene loads.
  static void DontDestroyOnLoad(Object* object);

  // Installed by the layer that keeps assets (templates): objects it answers true for are refused by
  // Destroy with a console error; their owner unloads them with DestroyImmediate.
  using AssetTest = bool (*)(const Object* object);
  static void SetAssetTest(AssetTest test);

  const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

 protected:
  // Carries out the destruction; overrides run their own steps, then call the base.
  virtual void DestroyNow();
  void MarkDestroyed() { liveness_->alive = false; }

 private:
  int instanceId_;
  std::string name_;
  HideFlags hideFlags_ = HideFlags::None;
  std::shared_ptr<detail::Liveness> liveness_;
};

// The shared ownership of an object as a T: none for nullptr and for an object no shared_ptr owns.
template <class T>
std::shared_ptr<T> SharedOf(T* object) {
  std::shared_ptr<Object> owner = object ? object->weak_from_this().lock() : nullptr;
  return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

}  // namespace engine
