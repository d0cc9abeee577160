/*
 * Checks device features for image effects, makes their materials and tracks those until the
 * effect is destroyed. PostEffectBloom, for one, calls CheckSupport and then
 * CheckShaderAndCreateMaterial from its CheckResources. A device that falls short leads to
 * NotSupported, which disables the component and clears isSupported until OnEnable sets it again.
 * New materials come from MakeMaterial, which lists them for OnDestroy.
 */
#include "render/post_effects_base.h"

#include "engine/assets/render_texture.h"
#include "engine/core/console.h"
#include "engine/core/system_info.h"
#include "engine/render/camera.h"

namespace Vitrel {

ENGINE_DEFINE_TYPE(PostEffectsBase, "Vitrel.PostEffectsBase")

bool PostEffectsBase::CheckResources() {
  engine::Debug::LogWarning("CheckResources () for " + name() + " should be overwritten.", this);
  return isSupported;
}

bool PostEffectsBase::CheckSupport(bool needDepth) {
  // Both flags are set before any early return, so they are current even when the check fails.
  supportHDRTextures = engine::RenderTexture::SupportsFormat(engine::RenderTextureFormat::ARGBHalf);
  supportDX11 =
      engine::SystemInfo::graphicsShaderLevel() >= 50 && engine::SystemInfo::supportsComputeShaders();
  if (!engine::SystemInfo::supportsImageEffects()) {
    NotSupported();
    return false;
  }
  if (needDepth) {
    if (!engine::RenderTexture::SupportsFormat(engine::RenderTextureFormat::Depth)) {
      NotSupported();
      return false;
    }
    if (auto* camera = GetComponent<engine::Camera>()) {
      // OR adds the depth bit and keeps the modes already requested on the camera.
      camera->set_depthTextureMode(camera->depthTextureMode() |
                                   static_cast<int>(engine::DepthTextureMode::Depth));
    }
  }
  // Success does not set isSupported, so an earlier failure still counts until OnEnable resets it.
  return true;
}

bool PostEffectsBase::CheckSupport(bool needDepth, bool needHdr) {
  // This call has to come first because it sets supportHDRTextures, which the next test reads.
  if (!CheckSupport(needDepth)) return false;
  if (needHdr && !supportHDRTextures) {
    NotSupported();
    return false;
  }
  return true;
}

std::shared_ptr<engine::Material> PostEffectsBase::CheckShaderAndCreateMaterial(
    const std::shared_ptr<engine::Shader>& s, const std::shared_ptr<engine::Material>& current) {
  if (!s) {
    engine::Debug::Log("Missing shader in " + name(), this);
    // Unlike NotSupported, this leaves isSupported true, so a caller must also check for the null
    // result.
    set_enabled(false);
    return nullptr;
  }
  if (!s->isSupported()) {
    NotSupported();
    engine::Debug::Log(
        "The shader " + s->name() + " on effect " + name() + " is not supported on this platform!", this);
    return nullptr;
  }
  // Shaders are compared by identity, so assigning another shader yields a new material. The old
  // one is not destroyed here but stays listed for OnDestroy.
  if (current && !current->destroyed() && current->shader() == s) return current;
  return MakeMaterial(s);
}

std::shared_ptr<engine::Material> PostEffectsBase::CreateMaterial(
    const std::shared_ptr<engine::Shader>& s, const std::shared_ptr<engine::Material>& current) {
  if (!s) {
    engine::Debug::Log("Missing shader in " + name(), this);
    return nullptr;
  }
  // Silent, whereas a missing shader is logged.
  if (!s->isSupported()) return nullptr;
  if (current && !current->destroyed() && current->shader() == s) return current;
  return MakeMaterial(s);
}

std::shared_ptr<engine::Material> PostEffectsBase::MakeMaterial(const std::shared_ptr<engine::Shader>& s) {
  // Materials destroyed already (a disabled effect drops its own) leave the list first.
  std::erase_if(createdMaterials, [](const auto& made) { return made->destroyed(); });
  auto material = std::make_shared<engine::Material>(s);
  material->set_hideFlags(engine::HideFlags::DontSave);
  createdMaterials.push_back(material);
  return material;
}

void PostEffectsBase::ReportAutoDisable() {
  engine::Debug::LogWarning(
      "The image effect " + name() + " has been disabled as it's not supported on the current platform.",
      this);
}

void PostEffectsBase::NotSupported() {
  set_enabled(false);
  isSupported = false;
}

void PostEffectsBase::OnDestroy() {
  // Each material leaves the list before it is destroyed, and the local pointer keeps it alive
  // during the call. Testing for empty each round keeps the loop correct even if the list changes
  // meanwhile.
  while (!createdMaterials.empty()) {
    std::shared_ptr<engine::Material> material = std::move(createdMaterials.front());
    createdMaterials.erase(createdMaterials.begin());
    engine::Object::DestroyImmediate(material.get());
  }
}

}  // namespace Vitrel
