/*
 * Replaces a graphic's material with a shared one taken from UIEffectMaterials: the base class
 * decides when, each subclass decides which. The first successful request keeps its material, and
 * later ones reuse it until a setter receives a new value or the component is disabled. Each
 * subclass also keeps the key it took the material under, because the release must name that same
 * key.
 */
#include "ui/ui_material_modifier.h"

#include "render/ui_effect_materials.h"

namespace Halcyra {

namespace {

void DescribeUIBlur(engine::TypeBuilder<UIBlur>& type) { type.Field("blur", &UIBlur::blur); }
void DescribeUIGrayscale(engine::TypeBuilder<UIGrayscale>& type) {
  type.Field("grayscale", &UIGrayscale::grayscale);
}
void DescribeUIFlashMask(engine::TypeBuilder<UIFlashMask>& type) {
  type.Field("maskTexture", &UIFlashMask::maskTexture).Field("speed", &UIFlashMask::speed);
}

// Keeps the low eight bits, so 300 becomes 44.
std::uint8_t LowByte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

ENGINE_DEFINE_TYPE(UIMaterialModifier, "Halcyra.UIMaterialModifier")
ENGINE_DEFINE_TYPE(UIBlur, "Halcyra.UIBlur", &DescribeUIBlur)
ENGINE_DEFINE_TYPE(UIGrayscale, "Halcyra.UIGrayscale", &DescribeUIGrayscale)
ENGINE_DEFINE_TYPE(UIFlashMask, "Halcyra.UIFlashMask", &DescribeUIFlashMask)

std::shared_ptr<engine::Material> UIMaterialModifier::GetModifiedMaterial(
    const std::shared_ptr<engine::Material>& baseMaterial) {
  return isActiveAndEnabled() ? GetMaterial(baseMaterial) : baseMaterial;
}

void UIMaterialModifier::MarkDirty() {
  if (engine::Graphic* graphic = cachedGraphic.get()) graphic->SetMaterialDirty();
}

void UIMaterialModifier::Awake() { cachedGraphic = GetComponent<engine::Graphic>(); }
void UIMaterialModifier::OnEnable() { MarkDirty(); }
void UIMaterialModifier::OnDisable() { MarkDirty(); }

void UIBlur::set_Blur(std::int32_t value) {
  if (blur == value) return;
  // Without this, GetMaterial would go on returning the material cached for the previous strength.
  Release();
  blur = value;
  MarkDirty();
}

std::shared_ptr<engine::Material> UIBlur::GetMaterial(const std::shared_ptr<engine::Material>& baseMaterial) {
  if (blur <= 0) return baseMaterial;
  if (cachedMaterial) return cachedMaterial;
  heldStrength = LowByte(blur);
  cachedMaterial = UIEffectMaterials::GetBlur(heldStrength);
  // A null result leaves nothing cached: the base material is shown and the next request tries
  // again.
  return cachedMaterial ? cachedMaterial : baseMaterial;
}

void UIBlur::OnDisable() {
  Release();
  UIMaterialModifier::OnDisable();
}

void UIBlur::Release() {
  // A setter call followed by disabling reaches this twice, but one taken material is given back
  // only once.
  if (!cachedMaterial) return;
  cachedMaterial.reset();
  UIEffectMaterials::ReleaseBlur(heldStrength);
}

void UIGrayscale::set_GrayScale(std::int32_t value) {
  if (grayscale == value) return;
  Release();
  grayscale = value;
  MarkDirty();
}

std::shared_ptr<engine::Material> UIGrayscale::GetMaterial(
    const std::shared_ptr<engine::Material>& baseMaterial) {
  if (grayscale > 254) return baseMaterial;
  if (cachedMaterial) return cachedMaterial;
  heldStrength = LowByte(grayscale);
  cachedMaterial = UIEffectMaterials::GetGrayscale(heldStrength);
  return cachedMaterial ? cachedMaterial : baseMaterial;
}

void UIGrayscale::OnDisable() {
  Release();
  UIMaterialModifier::OnDisable();
}

void UIGrayscale::Release() {
  if (!cachedMaterial) return;
  cachedMaterial.reset();
  UIEffectMaterials::ReleaseGrayscale(heldStrength);
}

void UIFlashMask::set_MaskTexture(std::shared_ptr<engine::Texture2D> value) {
  if (maskTexture == value) return;
  Release();
  maskTexture = std::move(value);
  MarkDirty();
}

std::shared_ptr<engine::Material> UIFlashMask::GetMaterial(
    const std::shared_ptr<engine::Material>& baseMaterial) {
  if (cachedMaterial) return cachedMaterial;
  cachedMaterial = UIEffectMaterials::GetTextureBlur(maskTexture.get(), LowByte(speed));
  if (!cachedMaterial) return baseMaterial;
  // The key is recorded only once a material is held. Sharing ownership of the texture keeps it
  // alive for the release, even after maskTexture has moved on to another.
  heldTexture = maskTexture;
  heldSpeed = LowByte(speed);
  return cachedMaterial;
}

void UIFlashMask::OnDisable() {
  Release();
  UIMaterialModifier::OnDisable();
}

void UIFlashMask::Release() {
  if (!cachedMaterial) return;
  cachedMaterial.reset();
  UIEffectMaterials::ReleaseTextureBlur(heldTexture.get(), heldSpeed);
  // Dropped only after the release above, which needs the texture's pointer as part of the key.
  heldTexture.reset();
}

}  // namespace Halcyra
