#pragma once

#include <cstdint>

#include "widgets/ui_sprite_geometry.h"
#include "widgets/ui_widget.h"

namespace widgets {

// The common base of the widgets that show a picture: atlas sprites and textures. Its type is kept as
// given; the fill amount stays within 0 to 1. It builds its geometry (ui_sprite_geometry.h) when its
// panel rebuilds what it draws and something of the sprite changed since, or on request, by type:
// the package's types 0 to 4, then whatever fill operation was registered for the number; any other
// number builds nothing.
class UIBasicSprite : public UIWidget {
  ENGINE_OBJECT(UIBasicSprite, UIWidget)

 public:
  // The type numbers content and scripts store: the package's five, then the mirror and fill types.
  enum class Type : int32_t {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
    Filled = 3,
    Advanced = 4,
    Mirror = 5,
    MirrorFilled = 6,
    SlicedFilled = 7,
    MirrorVertically = 8,
    MirrorHorizonVertically = 9,
    MirrorHorizonSliced = 10,
  };
  using FillOperation = void (*)(const UISpriteDrawing& drawing, UIGeometry& out);

  int32_t type() const { return type_; }
  void set_type(int32_t type);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0 to 1; NaN changes nothing.
  void set_fillAmount(float amount);
  // The filled type's direction, as a FillDirection number (other numbers fill nothing).
  int32_t fillDirection() const { return fillDirection_; }
  void set_fillDirection(int32_t direction);
  bool invert() const { return invert_; }
  void set_invert(bool invert);

  // The geometry of the last build.
  const UIGeometry& geometry() const { return geometry_; }
  // Builds the geometry now, with the widget's final alpha.
  void UpdateGeometry();

  // Sets the fill operation of a type number above the package's own (Type::Advanced); main thread,
  // before sprites of that type build.
  static void RegisterFill(int32_t type, FillOperation fill);

 protected:
  UIBasicSprite() = default;

  // The drawing of what the sprite shows now, colour and fill left to the caller; false when it shows
  // nothing.
  virtual bool GetDrawing(UISpriteDrawing& drawing) const = 0;
  // The widget's rectangle with its pivot applied, less the padding (left, bottom, right, top).
  UIRect DrawingRect(const engine::Vector4& padding) const;

  void RefreshGeometry(float alpha) override;

 private:
  friend void DescribeUIBasicSprite(engine::TypeBuilder<UIBasicSprite>& type);

  void BuildGeometry(float alpha);

  int32_t type_ = 0;
  float fillAmount_ = 1.0f;
  int32_t fillDirection_ = static_cast<int32_t>(FillDirection::Radial360);
  bool invert_ = false;

  UIGeometry geometry_;
  uint64_t builtChange_ = 0;  // the widget's change count at the last build
  float builtAlpha_ = -1.0f;
};

}  // namespace widgets
