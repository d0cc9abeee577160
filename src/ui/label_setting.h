#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "widgets/ui_label.h"

// Gives the label on its object its localised text (widgets::Localization) and colours from values set
// in the content. When created: the label shows the localised value of the key (when the key is set
// and localisation is on), the component asks to be destroyed when told to, and the text colour takes
// the label's colour. Main thread only.
class LabelSetting : public engine::Behaviour {
  ENGINE_OBJECT(LabelSetting, engine::Behaviour)

 public:
  // The label of the same object, looked up while none is cached.
  widgets::UILabel* label();
  const std::string& key() const { return m_Key; }
  // Nothing without a label; else keeps the key and shows its localised value, or the key itself with
  // localisation off.
  void set_key(std::string key);
  bool useLocalization() const { return m_UseLocalization; }
  // Keeps the flag and writes the key again, so the text follows at once.
  void set_useLocalization(bool use);

  // Nothing for no label; else the text colour, and the effect colour unless the outline colour is
  // transparent black.
  static void SetColor(widgets::UILabel* label, const engine::Color& textColor,
                       const engine::Color& outLineColor);

  // Saved fields.
  engine::Color m_TextColor = engine::Color::white;
  engine::Color m_OutLineColor = engine::Color::white;  // applied by no operation of the component
  bool m_AutoDestroy = false;

 protected:
  void Awake() override;

 private:
  friend void DescribeLabelSetting(engine::TypeBuilder<LabelSetting>& type);

  // The text the key stands for.
  std::string TextOf(const std::string& key) const;

  engine::Ref<widgets::UILabel> m_Label;
  std::string m_Key;
  bool m_UseLocalization = true;
};
