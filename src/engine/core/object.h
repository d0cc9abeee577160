#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class TypeInfo;

// How an object shows in the editor and whether it is saved, as bits numbered as the engine numbers
// them. Headless nothing reads them; they are kept for the code that sets and tests them.
struct HideFlags {
  enum : std::int32_t {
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
};

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed or freed.
struct Liveness {
  bool alive = true;
};
}  // namespace detail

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
  // HideFlags bits.
  std::int32_t hideFlags() const { return hideFlags_; }
  void set_hideFlags(std::int32_t flags) { hideFlags_ = flags; }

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
  std::int32_t hideFlags_ = HideFlags::None;
  std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace engine
