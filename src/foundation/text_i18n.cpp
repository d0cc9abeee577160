/*
 * Passes the label's current text with the saved context to the translation lookup and writes the
 * result back; an object without a label is left alone.
 */
#include "foundation/text_i18n.h"

#include "foundation/i18n.h"
#include "widgets/ui_label.h"

namespace Halcyra {

void DescribeTextI18N(engine::TypeBuilder<TextI18N>& type) { type.Field("context", &TextI18N::context_); }

void TextI18N::Awake() {
  auto* label = GetComponent<widgets::UILabel>();
  if (!label) return;
  label->set_text(I18N::GetParticularString(context_, label->text()));
}

}  // namespace Halcyra

ENGINE_DEFINE_TYPE(Halcyra::TextI18N, "Halcyra.TextI18N", &Halcyra::DescribeTextI18N)
