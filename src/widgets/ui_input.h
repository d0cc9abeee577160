#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "widgets/ui_callbacks.h"

namespace widgets {

class UILabel;

// A one-line text input field. Its value is validated (characters the validation refuses are left
// out; then at most `characterLimit` UTF-16 code units, 0 for no limit, keeping characters whole),
// shown on its label, and onChange runs when it changed. While its object is the UI camera's
// selected object (a touch went down on it last), the text typed each frame (engine::Input) is added
// at the end the same way, a backspace taking off the last character and line breaks ignored.
class UIInput : public engine::Behaviour {
  ENGINE_OBJECT(UIInput, engine::Behaviour)

 public:
  enum class Validation : int32_t { None = 0, Integer = 1, Float = 2, Alphanumeric = 3 };

  // Saved fields.
  engine::Ref<UILabel> label;
  int32_t characterLimit = 0;
  // Integer: digits, a minus sign first; float: the same and one point; alphanumeric: ASCII letters
  // and digits. Other numbers are kept and validate like none.
  Validation validation = Validation::None;

  UICallbacks onChange;

  const std::string& value() const { return value_; }
  void set_value(std::string_view text);
  // The text as the field would keep it.
  std::string Validate(std::string_view text) const;
  bool isSelected() const;

 protected:
  void Update() override;

 private:
  friend void DescribeUIInput(engine::TypeBuilder<UIInput>& type);

  bool Accepts(const std::string& before, char32_t character) const;

  std::string value_;
};

}  // namespace widgets
