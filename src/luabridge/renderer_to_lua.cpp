/*
 * Gives scripts access to a renderer's materials, whole or by slot, by component handle. The plain
 * setters and getters tolerate a handle without a renderer, while the AtIndex forms throw. An
 * AtIndex setter checks the index, edits a copy of the material list and assigns the whole list
 * back, so a refused call leaves the renderer untouched. Materials are returned as raw pointers
 * that carry no ownership.
 */
#include "luabridge/renderer_to_lua.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "luabind/class_registry.h"

namespace BrumelFramework {

namespace {

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

engine::Renderer& Renderer(int32_t comHandle, const char* operation) {
  return RendererToLua::RequireCom(comHandle, "RendererToLua", operation);
}

// Builds the exception and leaves throwing to the caller. The allowed range is text because
// setters and getters have different limits.
std::runtime_error BadIndex(const char* operation, int32_t index, const std::string& allowed) {
  return std::runtime_error(std::string("RendererToLua::") + operation + " error!index out of range!index=" +
                            std::to_string(index) + " (" + allowed + ")");
}

// A slot index the setters may grow a list to: 0 up to the configured cap.
void CheckSettableIndex(const char* operation, int32_t index) {
  // Read anew for each call and kept in 64 bits, so a large configured value is not cut down
  // before the comparison. With the default, 1023 passes and 1024 fails; a negative cap refuses
  // every index.
  const int64_t cap = base::HostConfig::Current().GetInt(RendererToLua::kMaxMaterialIndexKey,
                                                         RendererToLua::kDefaultMaxMaterialIndex);
  if (index < 0 || index > cap) throw BadIndex(operation, index, "0 to " + std::to_string(cap));
}

// No upper limit is needed, since reading does not grow the list and MaterialAt answers null past
// its end.
void CheckReadableIndex(const char* operation, int32_t index) {
  if (index < 0) throw BadIndex(operation, index, "0 or more");
}

// Takes the list by value, so the edit stays local until the caller assigns the result. The index
// must already be checked: a negative one would turn into a huge slot number.
MaterialList WithMaterialAt(MaterialList list, engine::Material* mat, int32_t index) {
  const auto slot = static_cast<std::size_t>(index);
  // Growing fills the gap with null materials: a list of 2 with index 4 becomes 5 long, with slots
  // 2 and 3 empty.
  if (slot >= list.size()) list.resize(slot + 1);
  list[slot] = engine::SharedOf(mat);
  return list;
}

// Also expects a checked index. Null can mean a slot past the end or an empty slot, and the caller
// cannot tell which.
engine::Material* MaterialAt(const MaterialList& list, int32_t index) {
  const auto slot = static_cast<std::size_t>(index);
  return slot < list.size() ? list[slot].get() : nullptr;
}

}  // namespace

void RendererToLua::SetMaterial(int32_t comHandle, engine::Material* mat) {
  if (engine::Renderer* renderer = GetCom(comHandle)) renderer->set_material(engine::SharedOf(mat));
}

void RendererToLua::SetSharedMaterial(int32_t comHandle, engine::Material* mat) {
  if (engine::Renderer* renderer = GetCom(comHandle)) renderer->set_sharedMaterial(engine::SharedOf(mat));
}

engine::Material* RendererToLua::GetMaterial(int32_t comHandle) {
  engine::Renderer* renderer = GetCom(comHandle);
  // The raw pointer shares no ownership, so it is valid only while something else holds the
  // material.
  return renderer ? renderer->material().get() : nullptr;
}

engine::Material* RendererToLua::GetSharedMaterial(int32_t comHandle) {
  engine::Renderer* renderer = GetCom(comHandle);
  return renderer ? renderer->sharedMaterial().get() : nullptr;
}

void RendererToLua::SetMaterialAtIndex(int32_t comHandle, engine::Material* mat, int32_t index) {
  engine::Renderer& renderer = Renderer(comHandle, "SetMaterialAtIndex");
  // Must precede the edit, because the list grows to whatever index is given and the cap is what
  // bounds that allocation.
  CheckSettableIndex("SetMaterialAtIndex", index);
  renderer.set_materials(WithMaterialAt(renderer.materials(), mat, index));
}

void RendererToLua::SetSharedMaterialAtIndex(int32_t comHandle, engine::Material* mat, int32_t index) {
  engine::Renderer& renderer = Renderer(comHandle, "SetSharedMaterialAtIndex");
  CheckSettableIndex("SetSharedMaterialAtIndex", index);
  renderer.set_sharedMaterials(WithMaterialAt(renderer.sharedMaterials(), mat, index));
}

engine::Material* RendererToLua::GetMaterialAtIndex(int32_t comHandle, int32_t index) {
  engine::Renderer& renderer = Renderer(comHandle, "GetMaterialAtIndex");
  CheckReadableIndex("GetMaterialAtIndex", index);
  return MaterialAt(renderer.materials(), index);
}

engine::Material* RendererToLua::GetSharedMaterialAtIndex(int32_t comHandle, int32_t index) {
  engine::Renderer& renderer = Renderer(comHandle, "GetSharedMaterialAtIndex");
  CheckReadableIndex("GetSharedMaterialAtIndex", index);
  return MaterialAt(renderer.sharedMaterials(), index);
}

void RendererToLua::Register(luabind::ClassRegistry& registry) {
  using R = RendererToLua;
  registry.StaticClass("BrumelFramework.RendererToLua")
      .Function("SetMaterial", &R::SetMaterial)
      .Function("SetSharedMaterial", &R::SetSharedMaterial)
      .Function("GetMaterial", &R::GetMaterial)
      .Function("GetSharedMaterial", &R::GetSharedMaterial)
      .Function("SetMaterialAtIndex", &R::SetMaterialAtIndex)
      .Function("SetSharedMaterialAtIndex", &R::SetSharedMaterialAtIndex)
      .Function("GetMaterialAtIndex", &R::GetMaterialAtIndex)
      .Function("GetSharedMaterialAtIndex", &R::GetSharedMaterialAtIndex);
}

namespace {

const bool kRegistered = [] {
  RendererToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
