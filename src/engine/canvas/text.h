#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_queries.h"

namespace engine {

// Where a text sits in its rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text with fixed metrics (there are no fonts headless): one quad per UTF-16 character, line breaks
// included (a break's quad has no width and closes its line); a character below U+1100 advances
// ceil(size / 2), any other the size; lines are a size apart. It asks the layout for the widest
// line's width and the lines' height.
class Text : public Graphic, public LayoutQueries {
  ENGINE_OBJECT(Text, Graphic)

 public:
  const std::string& text() const { return m_Text; }
  void set_text(std::string value);
  std::int32_t fontSize() const { return m_FontSize; }
  void set_fontSize(std::int32_t value);
  TextAnchor alignment() const { return m_Alignment; }
  void set_alignment(TextAnchor value);

  float preferredWidth() const override;
  float preferredHeight() const override;
  // The text as UTF-16, converted again only after the text changed.
  const std::u16string& units() const;

  // Saved fields.
  std::string m_Text;
  std::int32_t m_FontSize = 14;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  // One line of the text: its units without the break, and its width.
  struct Line {
    std::size_t start;
    std::size_t length;
    float width;
  };
  std::vector<Line> Lines() const;
  float Advance(char16_t unit) const;

  mutable std::string convertedText_;
  mutable std::u16string units_;
};

}  // namespace engine
