/*
 * Keeps a label's text in step with a key and a localisation flag. Awake applies the saved values
 * once; afterwards set_key and set_useLocalization rewrite the text through TextOf, reaching the
 * label through a cached lookup.
 */
#include "ui/label_setting.h"

#include "engine/core/game_object.h"
#include "widgets/localization.h"

// Stays outside an unnamed namespace because the class befriends this very function, which needs
// access to the private m_Key and m_UseLocalization.
void DescribeLabelSetting(engine::TypeBuilder<LabelSetting>& type) {
  type.Field("m_TextColor", &LabelSetting::m_TextColor)
      .Field("m_OutLineColor", &LabelSetting::m_OutLineColor)
      .Field("m_Key", &LabelSetting::m_Key)
      .Field("m_UseLocalization", &LabelSetting::m_UseLocalization)
      .Field("m_AutoDestroy", &LabelSetting::m_AutoDestroy);
}

ENGINE_DEFINE_TYPE(LabelSetting, "LabelSetting", &DescribeLabelSetting)

widgets::UILabel* LabelSetting::label() {
  if (!m_Label) m_Label = GetComponent<widgets::UILabel>();
  return m_Label.get();
}

void LabelSetting::set_key(std::string key) {
  widgets::UILabel* shown = label();
  if (!shown) return;
  m_Key = std::move(key);
  shown->set_text(TextOf(m_Key));
}

void LabelSetting::set_useLocalization(bool use) {
  m_UseLocalization = use;
  // set_key takes its argument by value, so it works on a copy and can move that back into m_Key.
  set_key(m_Key);
}

void LabelSetting::SetColor(widgets::UILabel* label, const engine::Color& textColor,
                            const engine::Color& outLineColor) {
  if (!label) return;
  label->set_color(textColor);
  const engine::Color none(0.0f, 0.0f, 0.0f, 0.0f);
  if (!(outLineColor.r == none.r && outLineColor.g == none.g && outLineColor.b == none.b &&
        outLineColor.a == none.a))
    label->set_effectColor(outLineColor);
}

void LabelSetting::Awake() {
  widgets::UILabel* shown = label();
  // With localisation off the label keeps the text it was authored with, whereas set_key would
  // show the key itself.
  if (shown && !m_Key.empty() && m_UseLocalization) shown->set_text(widgets::Localization::Get(m_Key));
  if (m_AutoDestroy) engine::Object::Destroy(this);
  if (shown) m_TextColor = shown->color();
}

std::string LabelSetting::TextOf(const std::string& key) const {
  return m_UseLocalization ? widgets::Localization::Get(key) : key;
}
