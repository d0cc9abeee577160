/*
 * Exposes the current map camera to scripts as static functions. Each call looks the camera up
 * afresh and forwards to it, so scripts hold no pointer that a scene change could leave behind.
 * Registration happens by itself through a constant at the end.
 */
#include "world/minimap_camera_to_lua.h"

#include "luabind/class_registry.h"
#include "world/minimap_camera.h"

namespace Vesk {

engine::Texture2D* MiniMapCameraToLua::GetMapTexture() {
  const MinimapCamera* map = MinimapCamera::Instance();
  // The shared pointer stays with the map camera; the raw one handed out does not keep the picture
  // alive.
  return map ? map->MapTexture().get() : nullptr;
}

engine::Vector2 MiniMapCameraToLua::TransformWorldToUV(engine::Vector3 world) {
  const MinimapCamera* map = MinimapCamera::Instance();
  return map ? map->TransformWorldToUV(world) : engine::Vector2::zero;
}

engine::Vector2 MiniMapCameraToLua::TransformWorldDirToUV(engine::Vector3 direction) {
  const MinimapCamera* map = MinimapCamera::Instance();
  return map ? map->TransformWorldDirToUV(direction) : engine::Vector2::zero;
}

engine::Vector3 MiniMapCameraToLua::TransformUVToWorld(engine::Vector2 uv) {
  const MinimapCamera* map = MinimapCamera::Instance();
  return map ? map->TransformUVToWorld(uv) : engine::Vector3::zero;
}

void MiniMapCameraToLua::Register(luabind::ClassRegistry& registry) {
  using M = MiniMapCameraToLua;
  registry.StaticClass("Vesk.MiniMapCameraToLua")
      .Function("GetMapTexture", &M::GetMapTexture)
      .Function("TransformWorldToUV", &M::TransformWorldToUV)
      .Function("TransformWorldDirToUV", &M::TransformWorldDirToUV)
      .Function("TransformUVToWorld", &M::TransformUVToWorld);
}

namespace {

// Initialising this constant runs the registration, so no other code has to call Register.
const bool kRegistered = [] {
  MiniMapCameraToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
