#pragma once

#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/shader.h"
#include "engine/core/behaviour.h"

namespace Vitrel {

// The base of image effects on a camera: it checks what the device supports, switching the effect
// off where it cannot run, and owns the materials it makes from its shaders, which are never saved,
// never swept as unused and destroyed with it.
class PostEffectsBase : public engine::Behaviour {
  ENGINE_OBJECT(PostEffectsBase, engine::Behaviour)

 public:
  // Whether the effect can run; the base only warns that a derived effect should say.
  virtual bool CheckResources();

  bool CheckSupport() { return CheckSupport(false); }
  // Notes the device's half-float and compute support. Without image effects, or with needDepth
  // and no depth textures, the effect is switched off and false returned; with needDepth the
  // camera on the object renders a depth texture.
  bool CheckSupport(bool needDepth);
  // As above; with needHdr, also off without half-float colour textures.
  bool CheckSupport(bool needDepth, bool needHdr);
  // `current` when it still uses the supported shader `s`, else a new material of it. A missing or
  // unsupported shader switches the effect off and gives none.
  std::shared_ptr<engine::Material> CheckShaderAndCreateMaterial(
      const std::shared_ptr<engine::Shader>& s, const std::shared_ptr<engine::Material>& current);
  // The same without switching the effect off: a missing or unsupported shader gives none.
  std::shared_ptr<engine::Material> CreateMaterial(const std::shared_ptr<engine::Shader>& s,
                                                   const std::shared_ptr<engine::Material>& current);
  void ReportAutoDisable();
  bool Dx11Support() const { return supportDX11; }

  bool isSupported = true;
  bool supportHDRTextures = true;
  bool supportDX11 = false;

 protected:
  void Start() override { CheckResources(); }
  void OnEnable() override { isSupported = true; }
  void OnDestroy() override;

 private:
  // Switches the effect off as one the device cannot run.
  void NotSupported();
  std::shared_ptr<engine::Material> MakeMaterial(const std::shared_ptr<engine::Shader>& s);

  std::vector<std::shared_ptr<engine::Material>> createdMaterials;
};

}  // namespace Vitrel
