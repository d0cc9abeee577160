#pragma once

#include <cstdint>

#include "engine/assets/material.h"
#include "engine/render/renderer.h"
#include "luabridge/component_to_lua.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts set and read any renderer's materials by component handle: its own (instance) materials,
// which are copies for this renderer alone, and its shared ones.
class RendererToLua : public ComponentToLua<engine::Renderer> {
 public:
  // Setting key of the largest slot index the AtIndex setters take.
  static constexpr const char* kMaxMaterialIndexKey = "render.maxMaterialIndex";
  static constexpr int32_t kDefaultMaxMaterialIndex = 1023;

  static void SetMaterial(int32_t comHandle, engine::Material* mat);        // guarded
  static void SetSharedMaterial(int32_t comHandle, engine::Material* mat);  // guarded
  static engine::Material* GetMaterial(int32_t comHandle);                  // guarded: nil
  static engine::Material* GetSharedMaterial(int32_t comHandle);            // guarded: nil

  // These fail the call when the handle names no renderer. The setters put the material in the slot,
  // growing the list with empty slots up to it; an index below 0 or above the setting's cap fails the
  // call, changing nothing. The getters give nil for an index at or past the list's end and fail the
  // call for one below 0.
  static void SetMaterialAtIndex(int32_t comHandle, engine::Material* mat, int32_t index);
  static void SetSharedMaterialAtIndex(int32_t comHandle, engine::Material* mat, int32_t index);
  static engine::Material* GetMaterialAtIndex(int32_t comHandle, int32_t index);
  static engine::Material* GetSharedMaterialAtIndex(int32_t comHandle, int32_t index);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
