#include "widgets/ui_label.h"

#include <cmath>

namespace widgets {

namespace {

// The material of labels without a font.
const char kDefaultFontMaterial = 0;

int32_t WholePixels(float size) { return static_cast<int32_t>(std::ceil(size)); }

}  // namespace

void DescribeUILabel(engine::TypeBuilder<UILabel>& type) {
  type.Field("text", &UILabel::text_)
      .Field("fontSize", &UILabel::fontSize_)
      .Field("effectStyle", &UILabel::effectStyle_)
      .Field("effectColor", &UILabel::effectColor_)
      .Field("spacingX", &UILabel::spacingX_)
      .Field("spacingY", &UILabel::spacingY_)
      .Field("applyGradient", &UILabel::applyGradient_)
      .Field("gradientTop", &UILabel::gradientTop_)
      .Field("gradientBottom", &UILabel::gradientBottom_)
      .Field("overflowMethod", &UILabel::overflowMethod_)
      .Field("supportEncoding", &UILabel::supportEncoding_)
      .Field("font", &UILabel::font_);
}

void UILabel::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++textVersion_;
  TextChanged();
}

void UILabel::set_fontSize(int32_t size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  TextChanged();
}

void UILabel::set_effectStyle(Effect style) {
  effectStyle_ = style;
  MarkChanged();
}

void UILabel::set_effectColor(const engine::Color& color) {
  effectColor_ = color;
  MarkChanged();
}

void UILabel::set_spacingX(int32_t spacing) {
  if (spacing == spacingX_) return;
  spacingX_ = spacing;
  TextChanged();
}

void UILabel::set_spacingY(int32_t spacing) {
  if (spacing == spacingY_) return;
  spacingY_ = spacing;
  TextChanged();
}

void UILabel::set_applyGradient(bool apply) {
  applyGradient_ = apply;
  MarkChanged();
}

void UILabel::set_gradientTop(const engine::Color& color) {
  gradientTop_ = color;
  MarkChanged();
}

void UILabel::set_gradientBottom(const engine::Color& color) {
  gradientBottom_ = color;
  MarkChanged();
}

void UILabel::set_overflowMethod(Overflow overflow) {
  if (overflow == overflowMethod_) return;
  overflowMethod_ = overflow;
  TextChanged();
}

void UILabel::set_supportEncoding(bool support) {
  if (support == supportEncoding_) return;
  supportEncoding_ = support;
  TextChanged();
}

void UILabel::set_font(std::shared_ptr<UIFont> font) {
  if (font == font_) return;
  font_ = std::move(font);
  MarkChanged();
}

TextPrintSettings UILabel::printSettings() const {
  return {fontSize_, spacingX_, spacingY_, supportEncoding_,
          overflowMethod_ == Overflow::ResizeFreely ? 0 : width()};
}

const PrintedText& UILabel::printed() const {
  const TextPrintSettings settings = printSettings();
  if (!cache_ || cache_->textVersion != textVersion_ || !(cache_->settings == settings)) {
    cache_ = PrintCache{textVersion_, settings, UITextPrinter::Print(text_, settings)};
  }
  return cache_->printed;
}

std::string UILabel::WrapText() const { return UITextPrinter::WrapText(text_, printSettings()); }

void UILabel::MakePixelPerfect() {
  const engine::Vector2 size = printedSize();
  SetDimensions(WholePixels(size.x), WholePixels(size.y));
}

const void* UILabel::material() const {
  return font_ ? static_cast<const void*>(font_.get()) : &kDefaultFontMaterial;
}

void UILabel::Awake() {
  UIWidget::Awake();
  ApplyOverflow();
}

void UILabel::TextChanged() {
  MarkChanged();
  ApplyOverflow();
}

void UILabel::ApplyOverflow() {
  if (overflowMethod_ == Overflow::ResizeFreely) {
    const engine::Vector2 size = printedSize();
    SetDimensions(WholePixels(size.x), WholePixels(size.y));
  } else if (overflowMethod_ == Overflow::ResizeHeight) {
    SetDimensions(width(), WholePixels(printedSize().y));
  }
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UILabel, "UILabel", &widgets::DescribeUILabel)
