#include "engine/canvas/text.h"

#include <algorithm>
#include <cmath>

#include "base/utf16.h"

namespace engine {

namespace {

void DescribeText(TypeBuilder<Text>& type) {
  type.Field("text", &Text::m_Text)
      .Field("fontSize", &Text::m_FontSize)
      .Field("alignment", &Text::m_Alignment);
}

}  // namespace

ENGINE_DEFINE_TYPE(Text, "engine.Text", &DescribeText)

void Text::set_text(std::string value) {
  if (m_Text == value) return;
  m_Text = std::move(value);
  SetVerticesDirty();
}

void Text::set_fontSize(std::int32_t value) {
  if (m_FontSize == value) return;
  m_FontSize = value;
  SetVerticesDirty();
}

void Text::set_alignment(TextAnchor value) {
  if (m_Alignment == value) return;
  m_Alignment = value;
  SetVerticesDirty();
}

const std::u16string& Text::units() const {
  if (convertedText_ != m_Text) {
    units_ = base::Utf8ToUtf16(m_Text);
    convertedText_ = m_Text;
  }
  return units_;
}

std::vector<Text::Line> Text::Lines() const {
  const std::u16string& all = units();
  std::vector<Line> lines;
  Line current{0, 0, 0.0f};
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == u'\n') {
      lines.push_back(current);
      current = Line{i + 1, 0, 0.0f};
      continue;
    }
    ++current.length;
    current.width += Advance(all[i]);
  }
  lines.push_back(current);
  return lines;
}

float Text::Advance(char16_t unit) const {
  const auto size = static_cast<float>(m_FontSize);
  return unit < 0x1100 ? std::ceil(size / 2) : size;
}

float Text::preferredWidth() const {
  float widest = 0.0f;
  for (const Line& line : Lines()) widest = std::max(widest, line.width);
  return widest;
}

float Text::preferredHeight() const {
  return m_Text.empty() ? 0.0f : static_cast<float>(Lines().size()) * static_cast<float>(m_FontSize);
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = rectTransform();
  if (!rect || m_Text.empty()) return;
  const Rect area = rect->rect();
  const std::vector<Line> lines = Lines();
  const std::u16string& all = units();
  const auto size = static_cast<float>(m_FontSize);
  const int anchor = static_cast<int>(m_Alignment);
  const int column = anchor >= 0 && anchor <= 8 ? anchor % 3 : 0;
  const int row = anchor >= 0 && anchor <= 8 ? anchor / 3 : 0;
  const float block = static_cast<float>(lines.size()) * size;
  const float top = row == 0 ? area.yMax() : row == 1 ? area.center().y + block / 2 : area.yMin() + block;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    float x = column == 0   ? area.xMin()
              : column == 1 ? area.center().x - line.width / 2
                            : area.xMax() - line.width;
    const float lineTop = top - static_cast<float>(index) * size;
    for (std::size_t i = line.start; i < line.start + line.length; ++i) {
      const float advance = Advance(all[i]);
      AddQuad(mesh, Rect(x, lineTop - size, advance, size), m_Color);
      x += advance;
    }
    if (index + 1 < lines.size()) AddQuad(mesh, Rect(x, lineTop - size, 0, size), m_Color);
  }
}

}  // namespace engine
