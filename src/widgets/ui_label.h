#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "widgets/ui_font.h"
#include "widgets/ui_text_printer.h"
#include "widgets/ui_widget.h"

namespace widgets {

// A text widget. It prints with the widget package's printer (ui_text_printer.h) at its font size and
// spacing, wrapping to its width unless it resizes freely. Overflow: shrink and clamp keep the size
// (nothing is shrunk or cut headless), resize-freely takes the printed size and never wraps,
// resize-height keeps the width and takes the printed height. The widget's colour is the text colour.
class UILabel : public UIWidget {
  ENGINE_OBJECT(UILabel, UIWidget)

 public:
  enum class Effect : int32_t { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
  enum class Overflow : int32_t { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  int32_t fontSize() const { return fontSize_; }
  void set_fontSize(int32_t size);
  Effect effectStyle() const { return effectStyle_; }
  void set_effectStyle(Effect style);
  const engine::Color& effectColor() const { return effectColor_; }
  void set_effectColor(const engine::Color& color);
  int32_t spacingX() const { return spacingX_; }
  void set_spacingX(int32_t spacing);
  int32_t spacingY() const { return spacingY_; }
  void set_spacingY(int32_t spacing);
  bool applyGradient() const { return applyGradient_; }
  void set_applyGradient(bool apply);
  const engine::Color& gradientTop() const { return gradientTop_; }
  void set_gradientTop(const engine::Color& color);
  const engine::Color& gradientBottom() const { return gradientBottom_; }
  void set_gradientBottom(const engine::Color& color);
  Overflow overflowMethod() const { return overflowMethod_; }
  void set_overflowMethod(Overflow overflow);
  // Whether markup tags are read (and print nothing).
  bool supportEncoding() const { return supportEncoding_; }
  void set_supportEncoding(bool support);
  const std::shared_ptr<UIFont>& font() const { return font_; }
  void set_font(std::shared_ptr<UIFont> font);

  // The printer settings of the label as it is now.
  TextPrintSettings printSettings() const;
  // The label's text as printed with its settings (kept until the text or a setting changes).
  const PrintedText& printed() const;
  engine::Vector2 printedSize() const { return printed().size; }
  // The label's text with a line break wherever the label wraps it.
  std::string WrapText() const;

  // The printed size, in whole pixels.
  void MakePixelPerfect() override;
  bool hasContent() const override { return !printed().indices.empty(); }
  // The font; labels without one share the default font's material.
  const void* material() const override;

 protected:
  void Awake() override;
  void OnResized() override { ApplyOverflow(); }

 private:
  friend void DescribeUILabel(engine::TypeBuilder<UILabel>& type);

  // What changes the printing: the label re-sizes itself when its overflow says so.
  void TextChanged();
  void ApplyOverflow();

  std::string text_;
  int32_t fontSize_ = 16;
  Effect effectStyle_ = Effect::None;
  engine::Color effectColor_ = engine::Color::black;
  int32_t spacingX_ = 0;
  int32_t spacingY_ = 0;
  bool applyGradient_ = false;
  engine::Color gradientTop_ = engine::Color::white;
  engine::Color gradientBottom_{0.7f, 0.7f, 0.7f, 1.0f};
  Overflow overflowMethod_ = Overflow::ShrinkContent;
  bool supportEncoding_ = true;
  std::shared_ptr<UIFont> font_;

  struct PrintCache {
    uint64_t textVersion;
    TextPrintSettings settings;
    PrintedText printed;
  };
  uint64_t textVersion_ = 0;
  mutable std::optional<PrintCache> cache_;
};

}  // namespace widgets
