#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/material.h"
#include "engine/assets/texture2d.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace Halcyra {

// Gives the graphic on its object another material while enabled. Enabling, disabling and MarkDirty
// make the canvas ask for the graphic's material again.
class UIMaterialModifier : public engine::Behaviour, public engine::MaterialModifier {
  ENGINE_OBJECT(UIMaterialModifier, engine::Behaviour)

 public:
  std::shared_ptr<engine::Material> GetModifiedMaterial(
      const std::shared_ptr<engine::Material>& baseMaterial) override;
  virtual std::shared_ptr<engine::Material> GetMaterial(
      const std::shared_ptr<engine::Material>& baseMaterial) = 0;
  void MarkDirty();

  engine::Ref<engine::Graphic> cachedGraphic;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// A shared blurred material of strength `blur` (1..255 as a byte); 0 or less leaves the base material.
class UIBlur : public UIMaterialModifier {
  ENGINE_OBJECT(UIBlur, UIMaterialModifier)

 public:
  std::int32_t Blur() const { return blur; }
  void set_Blur(std::int32_t value);
  std::shared_ptr<engine::Material> GetMaterial(
      const std::shared_ptr<engine::Material>& baseMaterial) override;

  // Saved field.
  std::int32_t blur = 255;
  std::shared_ptr<engine::Material> cachedMaterial;

 protected:
  void OnDisable() override;

 private:
  void Release();
  std::uint8_t heldStrength = 0;  // the strength the held material was taken for
};

// A shared grey material: 0 is fully grey, above 254 leaves the base material.
class UIGrayscale : public UIMaterialModifier {
  ENGINE_OBJECT(UIGrayscale, UIMaterialModifier)

 public:
  std::int32_t GrayScale() const { return grayscale; }
  void set_GrayScale(std::int32_t value);
  std::shared_ptr<engine::Material> GetMaterial(
      const std::shared_ptr<engine::Material>& baseMaterial) override;

  // Saved field.
  std::int32_t grayscale = 0;
  std::shared_ptr<engine::Material> cachedMaterial;

 protected:
  void OnDisable() override;

 private:
  void Release();
  std::uint8_t heldStrength = 0;
};

// A shared flash material for a mask texture and a speed; without a mask the base material.
class UIFlashMask : public UIMaterialModifier {
  ENGINE_OBJECT(UIFlashMask, UIMaterialModifier)

 public:
  const std::shared_ptr<engine::Texture2D>& MaskTexture() const { return maskTexture; }
  void set_MaskTexture(std::shared_ptr<engine::Texture2D> value);
  std::shared_ptr<engine::Material> GetMaterial(
      const std::shared_ptr<engine::Material>& baseMaterial) override;

  // Saved fields.
  std::shared_ptr<engine::Texture2D> maskTexture;
  std::int32_t speed = 0;
  std::shared_ptr<engine::Material> cachedMaterial;

 protected:
  void OnDisable() override;

 private:
  void Release();
  // The key the held material was taken for: speed has no property, so it may change behind it.
  std::shared_ptr<engine::Texture2D> heldTexture;
  std::uint8_t heldSpeed = 0;
};

}  // namespace Halcyra
