#include "widgets/ui_input.h"

#include "base/utf16.h"
#include "engine/core/input.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_label.h"

namespace widgets {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Takes the last whole UTF-8 character off the text.
void EraseLast(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void DescribeUIInput(engine::TypeBuilder<UIInput>& type) {
  type.Field("label", &UIInput::label)
      .Field("characterLimit", &UIInput::characterLimit)
      .Field("validation", &UIInput::validation)
      .Field("value", &UIInput::value_);
}

void UIInput::set_value(std::string_view text) {
  std::string validated = Validate(text);
  if (UILabel* shown = label.get()) shown->set_text(validated);
  if (validated == value_) return;
  value_ = std::move(validated);
  onChange.Run(this);
}

std::string UIInput::Validate(std::string_view text) const {
  std::string result;
  size_t units = 0;
  size_t position = 0;
  while (position < text.size()) {
    const size_t start = position;
    const char32_t character = base::utf8_detail::DecodeNext(text, position);
    if (!Accepts(result, character)) continue;
    const size_t width = character > 0xFFFF ? 2 : 1;
    if (characterLimit > 0 && units + width > static_cast<size_t>(characterLimit)) break;
    units += width;
    result.append(text.substr(start, position - start));
  }
  return result;
}

bool UIInput::isSelected() const { return UICamera::selectedObject() == gameObject(); }

void UIInput::Update() {
  const std::string& typed = engine::Input::inputString();
  if (typed.empty() || !isSelected()) return;
  std::string text = value_;
  for (char byte : typed) {
    if (byte == '\b') {
      EraseLast(text);
    } else if (byte != '\n' && byte != '\r') {
      text.push_back(byte);
    }
  }
  set_value(text);
}

bool UIInput::Accepts(const std::string& before, char32_t character) const {
  switch (validation) {
    case Validation::Integer:
      return IsDigit(character) || (character == U'-' && before.empty());
    case Validation::Float:
      return IsDigit(character) || (character == U'-' && before.empty()) ||
             (character == U'.' && before.find('.') == std::string::npos);
    case Validation::Alphanumeric:
      return IsDigit(character) || IsLetter(character);
    case Validation::None:
      break;
  }
  return true;
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIInput, "UIInput", &widgets::DescribeUIInput)
