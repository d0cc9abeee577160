/*
 * Shows game objects inside a label's text by swapping marks for runs of spaces and placing each
 * object over its spaces. AddELabelChild queues mark and object pairs; ShowEmotionLabel then turns
 * marks into placeholders, replaces these one by one with spaces and line breaks, and positions
 * all objects at the end. Measuring works by setting the label's own text and reading the printed
 * positions, so the text changes repeatedly along the way. Indices count UTF-16 units, while
 * stored strings are UTF-8. The fields lastIndex and lastScale carry the previous object's place
 * and reserved lines on to the next.
 */
#include "ui/ui_emotion_label.h"

#include <algorithm>
#include <cmath>

#include "base/utf16.h"
#include "engine/core/console.h"
#include "engine/core/transform.h"

namespace {

void DescribeUIEmotionLabel(engine::TypeBuilder<UIEmotionLabel>& type) {
  type.Field("mAtlas", &UIEmotionLabel::mAtlas);
}

engine::Vector3 Point3(engine::Vector2 point) { return {point.x, point.y, 0.0f}; }

// The place of the index in an ascending list, or -1.
int32_t Find(const std::vector<int32_t>& indices, int32_t index) {
  // The binary search relies on the ascending order of the printed indices.
  auto found = std::lower_bound(indices.begin(), indices.end(), index);
  return found != indices.end() && *found == index ? static_cast<int32_t>(found - indices.begin()) : -1;
}

constexpr std::u16string_view kPlaceholderPrefix = u"$mark#";

}  // namespace

ENGINE_DEFINE_TYPE(UIEmotionLabel, "UIEmotionLabel", &DescribeUIEmotionLabel)

// A text's character positions as the label's printer gives them, plus one entry just after the last
// printed character: the lower-right corner of that character, under the next index. Valid until the
// label's text or settings change.
class UIEmotionLabel::Positions {
 public:
  // Each printed index has two points, lower-left then upper-right, so the extra corner takes x
  // from the last point and y from the one before it. Printed indices 0, 1 and 3 give a count of 4
  // and an extra index of 4. The printed text is held by pointer, not copied.
  explicit Positions(const widgets::PrintedText& printed) : printed_(&printed) {
    const std::vector<engine::Vector2>& points = printed.points;
    if (points.size() >= 2 && !printed.indices.empty()) {
      extra_ = engine::Vector2(points.back().x, points[points.size() - 2].y);
      extraIndex_ = printed.indices.back() + 1;
      count_ = static_cast<int32_t>(printed.indices.size()) + 1;
    }
  }

  int32_t count() const { return count_; }
  int32_t index(int32_t place) const {
    return place < printedCount() ? printed_->indices[place] : extraIndex_;
  }
  engine::Vector2 lowerLeft(int32_t place) const {
    return place < printedCount() ? printed_->points[static_cast<size_t>(place) * 2] : extra_;
  }
  // The place of the index; -1 when it has none.
  int32_t PlaceOf(int32_t index) const {
    // The count is tested first because extraIndex_ is 0 for an empty text and would otherwise
    // match index 0.
    if (count_ > 0 && index == extraIndex_) return count_ - 1;
    return Find(printed_->indices, index);
  }
  // The last place whose index is at most the given one; -1 when there is none.
  int32_t PlaceAtOrBelow(int32_t index) const {
    if (count_ > 0 && index >= extraIndex_) return count_ - 1;
    const std::vector<int32_t>& indices = printed_->indices;
    // With indices 0, 1 and 3, index 2 has its upper bound at place 2, so the result is place 1.
    // An index before the first one gives -1.
    return static_cast<int32_t>(std::upper_bound(indices.begin(), indices.end(), index) - indices.begin()) -
           1;
  }
  // The lower-left corner of the index's character; an index without a position gives the first
  // character's, and a text without printed characters the origin.
  engine::Vector2 At(int32_t index) const {
    if (count_ == 0) return {};
    const int32_t place = PlaceOf(index);
    return lowerLeft(place < 0 ? 0 : place);
  }
  // The point just after the last printed character; the origin when there is none.
  engine::Vector2 last() const { return extra_; }

 private:
  int32_t printedCount() const { return count_ - 1; }

  const widgets::PrintedText* printed_;
  engine::Vector2 extra_;
  int32_t extraIndex_ = 0;
  int32_t count_ = 0;
};

struct UIEmotionLabel::LaidOut {
  int32_t breaks;       // the line breaks put in above the object's line
  Positions positions;  // of the laid-out head
};

// The pair is only queued here; its position and placeholder are filled in by
// GetAllKeyAndSortByIndex. The result is the queue length, so the first pair gives 1.
int32_t UIEmotionLabel::AddELabelChild(std::string childmark, engine::GameObject* child) {
  m_markGoList.push_back({std::move(childmark), child, 0, std::nullopt});
  return static_cast<int32_t>(m_markGoList.size());
}

// Handles one batch and empties both lists at the end, so marks have to be added again before the
// next call. The order matters: the working copy is taken after the marks became placeholders and
// before CalFontWid overwrites the label's text. The finished text stays in m_newEmotionText for
// GetLastPos.
void UIEmotionLabel::ShowEmotionLabel() {
  if (m_markGoList.empty()) return;
  GetAllKeyAndSortByIndex();
  m_newEmotionText.clear();
  std::u16string working = base::Utf8ToUtf16(text());
  CalFontWid();
  CutAndShowEmotionLabel(working);
  m_newEmotionText = base::Utf16ToUtf8(working);
  set_text(m_newEmotionText);
  PlaceAllSprite();
  m_spriteList = {};
  m_markGoList = {};
}

// Measures the text of the last layout again, which also sets it as the label's text.
engine::Vector3 UIEmotionLabel::GetLastPos() {
  return Point3(Measure(base::Utf8ToUtf16(m_newEmotionText)).last());
}

// Lays out one object without going through the mark queue. The text is cut at the clamped start
// index, and the layout may move start by one for a wrap and add breaks above the line, so both
// enter the index looked up. The last sprite record, if there is one, is updated too.
engine::Vector3 UIEmotionLabel::CalcuEmotionSpritePosition(const std::string& str, int32_t startIndex,
                                                           float spriteWidth, float spriteHeight) {
  std::u16string head = base::Utf8ToUtf16(str);
  int32_t start = std::clamp(startIndex, 0, static_cast<int32_t>(head.size()));
  EmotionData* record = m_spriteList.empty() ? nullptr : &m_spriteList.back();
  const LaidOut laidOut = LayOutObject(head, start, spriteWidth, spriteHeight, record);
  return Point3(laidOut.positions.At(start + laidOut.breaks));
}

void UIEmotionLabel::PlaceEmotionSprite(engine::GameObject* go, engine::Vector3 position) {
  if (go) go->transform()->set_localPosition(position);
  // The position is also recorded because SortAllSprite works from the records, not from the
  // transforms.
  if (!m_spriteList.empty()) m_spriteList.back().pos = position;
}

void UIEmotionLabel::SortAllSprite() {
  // Walking backwards lets the last object of a line pass its height on to all before it: y values
  // 10, 12 and 15 on one line all become 15. The condition tests before it decrements, so lists of
  // no or one record skip the loop.
  for (size_t i = m_spriteList.size(); i-- > 1;) {
    EmotionData& record = m_spriteList[i - 1];
    const EmotionData& next = m_spriteList[i];
    if (record.line_index != next.line_index) continue;
    record.pos.y = next.pos.y;
    if (engine::GameObject* go = record.go.get()) go->transform()->set_localPosition(record.pos);
  }
}

// Each index owns two points, so place 3 reads points 6 and 4, its own lower-left corner and that
// of the character before. The very first character gives false, as it has nothing to compare
// with.
bool UIEmotionLabel::CheckIfIsLineFirstCharacter(const std::vector<engine::Vector3>& vecList,
                                                 const std::vector<int32_t>& indicList, int32_t index) {
  auto found = std::find(indicList.begin(), indicList.end(), index);
  if (found == indicList.end()) return false;
  const auto point = static_cast<size_t>(found - indicList.begin()) * 2;
  return point >= 2 && point < vecList.size() && vecList[point].y != vecList[point - 2].y;
}

// Gives the centre of the character's box: corners (2, 0) and (10, 8) give (6, 4). An index
// without a printed position falls back to the last printed character. The label keeps the text
// that was set for measuring.
engine::Vector3 UIEmotionLabel::CalculateSinglePosition(widgets::UILabel& label, const std::string& text,
                                                        int32_t index) {
  label.set_text(text);
  const widgets::PrintedText& printed = label.printed();
  if (printed.indices.empty()) return {};
  auto found = std::find(printed.indices.begin(), printed.indices.end(), index);
  if (found == printed.indices.end()) --found;
  const auto point = static_cast<size_t>(found - printed.indices.begin()) * 2;
  const engine::Vector2 low = printed.points[point];
  const engine::Vector2 high = printed.points[point + 1];
  return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f};
}

engine::Vector2 UIEmotionLabel::CalculatePrintedSize(widgets::UILabel& label, const std::string& text) {
  label.set_text(text);
  // Both corners start at the origin, so the box includes it: points with x from 5 to 20 give a
  // width of 20. A text without points gives zero.
  engine::Vector2 low;
  engine::Vector2 high;
  for (const engine::Vector2& point : label.printed().points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {high.x - low.x, high.y - low.y};
}

// Replaces the label's text, so positions from an earlier call must not be used after this one.
UIEmotionLabel::Positions UIEmotionLabel::Measure(std::u16string_view text) {
  set_text(base::Utf16ToUtf8(text));
  return Positions(printed());
}

// Takes the marks in the order they were added and gives each the first occurrence still left. For
// "a[x]b[x]" and two marks "[x]" the text becomes "a$mark#0b$mark#1", so equal marks end up with
// distinct placeholders. A mark that is not found keeps no placeholder and uses up no number.
void UIEmotionLabel::GetAllKeyAndSortByIndex() {
  std::u16string marked = base::Utf8ToUtf16(text());
  int32_t found = 0;
  for (EmotionMarkGo& mark : m_markGoList) {
    const std::u16string key = base::Utf8ToUtf16(mark.child_mark);
    const size_t at = marked.find(key);
    if (at == std::u16string::npos) continue;
    mark.str_index = static_cast<int32_t>(at);
    const std::string placeholder = base::Utf16ToUtf8(kPlaceholderPrefix) + std::to_string(found++);
    mark.new_mark = placeholder;
    marked.replace(at, key.size(), base::Utf8ToUtf16(placeholder));
  }
  set_text(base::Utf16ToUtf8(marked));
}

void UIEmotionLabel::CalFontWid() {
  // A single space is printed to learn its width; with the horizontal spacing added it is the unit
  // in which CaculateBlankNeed counts.
  set_text(" ");
  fontWidth = printedSize().x + static_cast<float>(spacingX());
}

void UIEmotionLabel::CutAndShowEmotionLabel(std::u16string& working) {
  while (!m_markGoList.empty()) {
    EmotionMarkGo mark = std::move(m_markGoList.front());
    m_markGoList.pop_front();
    // A mark that never got a placeholder ends the placement for the whole rest of the queue, not
    // just for itself.
    if (!mark.new_mark) return;
    const std::u16string placeholder = base::Utf8ToUtf16(*mark.new_mark);
    // The position is searched again because layouts of earlier marks have changed the text since
    // str_index was taken.
    const size_t at = working.find(placeholder);
    if (at == std::u16string::npos) return;
    engine::GameObject* go = mark.go.get();
    if (!go) {
      engine::Debug::LogWarning("UIEmotionLabel::ShowEmotionLabel: the object of the mark \"" +
                                    mark.child_mark + "\" is none or destroyed; the placement ends there",
                                gameObject());
      return;
    }
    EmotionData& data = m_spriteList.emplace_back();
    data.start_index = static_cast<int32_t>(at);
    data.end_index = static_cast<int32_t>(at + placeholder.size());
    data.go = go;
    CreateEmotionSprite(data);
    std::u16string head = working.substr(0, static_cast<size_t>(data.end_index));
    const std::u16string tail = working.substr(static_cast<size_t>(data.end_index));
    // The indices are taken before the layout, because GenCarriageReturn shifts the records while
    // it runs and the test below needs the old positions.
    const std::vector<int32_t> before = FinalIndices();
    int32_t start = data.start_index;
    const int32_t breaks = LayOutObject(head, start, data.widget_width, data.widget_hight, &data).breaks;
    // Objects laid out earlier whose spaces stand in the tail move with the head's new length.
    const int32_t grown = static_cast<int32_t>(head.size()) - breaks - data.end_index;
    // Breaks were already added to these records, so only the remaining change in length is
    // applied. With a placeholder from 5 to 12, four spaces and one break, the head is 10 long and
    // grown is -3: an object at 20 went to 21 and now to 18, still 8 past the head's end. The last
    // record belongs to the current object and is skipped.
    for (size_t i = 0; i + 1 < m_spriteList.size(); ++i) {
      if (before[i] >= data.end_index) m_spriteList[i].final_index += grown;
    }
    working = std::move(head);
    working += tail;
  }
}

std::vector<int32_t> UIEmotionLabel::FinalIndices() const {
  std::vector<int32_t> indices;
  indices.reserve(m_spriteList.size());
  for (const EmotionData& data : m_spriteList) indices.push_back(data.final_index);
  return indices;
}

void UIEmotionLabel::CreateEmotionSprite(EmotionData& data) {
  engine::Transform& object = *data.go->transform();
  object.set_parent(transform());
  const float scale = transform()->localScale().x;
  // The inverse cancels the label's scale, so a label at 0.5 gives its object 2 and the object
  // keeps its own size. A scale of zero would divide by zero and is replaced by 1.
  const float inverse = scale == 0.0f ? 1.0f : 1.0f / scale;
  object.set_localScale({inverse, inverse, inverse});
  object.set_localPosition({});
  if (const widgets::UIWidget* widget = data.go->GetComponent<widgets::UIWidget>()) {
    data.widget_width = static_cast<float>(widget->width());
    data.widget_hight = static_cast<float>(widget->height());
  }
}

// Cuts the head at start, reserves the object's width in spaces and its height in line breaks, and
// measures the result. On return start includes a break put in for wrapped spaces but not the
// breaks above the line, which are returned separately; start plus breaks is the object's index.
// The returned positions hold until the next text change.
UIEmotionLabel::LaidOut UIEmotionLabel::LayOutObject(std::u16string& head, int32_t& start, float width,
                                                     float height, EmotionData* record) {
  // The spaces (GenBlankString), moved to a line of their own when they wrapped.
  const int32_t spaces = CaculateBlankNeed(width);
  head.resize(static_cast<size_t>(start));
  head.append(static_cast<size_t>(spaces), u' ');
  Positions positions = Measure(head);
  // Different heights before and after the spaces mean that the run wrapped in the middle. Freely
  // resizing labels are exempt from this step.
  if (overflowMethod() != Overflow::ResizeFreely && positions.At(start + spaces).y != positions.At(start).y) {
    head.insert(static_cast<size_t>(start), 1, u'\n');
    positions = Measure(head);
    ++start;
  }
  const int32_t breaks = GenCarriageReturn(head, start, positions, height);
  // The object's record.
  m_newEmotionText = base::Utf16ToUtf8(head);
  // GenCarriageReturn may have changed the head, so the earlier positions no longer match it.
  positions = Measure(head);
  if (record) {
    int32_t lines = 0;
    float previous = 0.0f;
    // Counts the changes of y, starting from 0: heights of -20, -20 and -50 give 2. SortAllSprite
    // only compares these numbers for equality.
    for (int32_t place = 0; place < positions.count(); ++place) {
      const float y = positions.lowerLeft(place).y;
      if (y != previous) ++lines;
      previous = y;
    }
    record->line_index = lines;
    record->final_index = start + breaks;
  }
  return {breaks, positions};
}

int32_t UIEmotionLabel::CaculateBlankNeed(float width) const {
  // The unit is at least 1, which avoids dividing by zero. A width of 50 with a unit of 8 needs
  // 6.25, so 7 spaces.
  const float unit = std::max(fontWidth, 1.0f);
  const double needed = std::ceil(static_cast<double>(width) / static_cast<double>(unit));
  // Written as a negation so that NaN gives 0 as well. The cap below is applied before the cast,
  // so that the value fits the integer.
  if (!(needed > 0.0)) return 0;
  return static_cast<int32_t>(std::min(needed, static_cast<double>(kMaxSpaces)));
}

// Gives the number of lines needed above the object's own line. With a line height of 20 and no
// vertical spacing, a height of 50 gives 2 whole lines and a rest of 10, so 2 extra lines; a
// height of 40 leaves no rest, so one line is taken off and 1 remains.
int32_t UIEmotionLabel::NeededLines(float height) const {
  const double lineHeight =
      static_cast<double>(fontSize()) * static_cast<double>(transform()->localScale().x) + spacingY();
  if (!(lineHeight >= 1.0) || !std::isfinite(lineHeight)) return 0;
  const double whole = std::trunc(static_cast<double>(height) / lineHeight);
  if (!(whole >= 1.0)) return 0;
  // Very large and infinite heights stop here, before the integer cast. The limit has one line of
  // slack because a line may still be taken off below.
  if (whole > static_cast<double>(kMaxExtraLines) + 1.0) return kMaxExtraLines;
  // Both whole numbers are finite and positive here, and fmod of them is exact.
  auto lines = static_cast<int64_t>(whole);
  const double rest = std::fmod(std::trunc(static_cast<double>(height)), std::trunc(lineHeight));
  if (rest <= spacingY()) --lines;
  return static_cast<int32_t>(std::clamp<int64_t>(lines, 0, kMaxExtraLines));
}

// Adds empty lines above the line holding the object, until it is tall enough. An object on the
// same line as the previous one adds just what is missing: with 2 lines reserved, a need of 3 adds
// 1 and a need of 1 adds none. Above a line that began by wrapping, a need of 2 inserts three
// breaks, the first of which merely ends the line before.
int32_t UIEmotionLabel::GenCarriageReturn(std::u16string& head, int32_t start, const Positions& positions,
                                          float height) {
  const int32_t needed = NeededLines(height);
  int32_t breaks = 0;
  if (positions.At(start).y == positions.At(lastIndex).y) {
    if (needed > lastScale) {
      breaks = needed - lastScale;
      lastScale = needed;
    }
  } else {
    breaks = needed;
    lastScale = needed;
  }
  // The line's first index (FindLineFirstIndex): walking back, the first character whose whole y
  // differs from the printed one's before it.
  int32_t first = 0;
  // Whole values are compared so that small fractional differences within a line do not count as a
  // new line. If no change is found, first stays 0 and the breaks go to the start of the text.
  for (int32_t place = positions.PlaceAtOrBelow(start); place >= 1; --place) {
    if (std::trunc(positions.lowerLeft(place).y) != std::trunc(positions.lowerLeft(place - 1).y)) {
      first = positions.index(place);
      break;
    }
  }
  // A line that began by wrapping gets the break the wrap stood for.
  if (first > 0 && head[static_cast<size_t>(first) - 1] != u'\n') ++breaks;
  // Remembers where the object stands after the insertion, so that the next object can tell
  // whether it shares the line.
  lastIndex = start + breaks;
  if (breaks > 0) {
    // Objects at or after the insertion point move along with their spaces. The current record is
    // moved too, but LayOutObject sets its index afresh afterwards.
    for (EmotionData& data : m_spriteList) {
      if (data.final_index >= first) data.final_index += breaks;
    }
    head.insert(static_cast<size_t>(first), static_cast<size_t>(breaks), u'\n');
  }
  return breaks;
}

void UIEmotionLabel::PlaceAllSprite() {
  // Placement waits until every layout is done, because a later object can still push earlier ones
  // down. One measurement serves the whole loop, as moving objects leaves the text unchanged.
  const Positions positions = Measure(base::Utf8ToUtf16(m_newEmotionText));
  for (const EmotionData& data : m_spriteList) {
    if (engine::GameObject* go = data.go.get())
      go->transform()->set_localPosition(GetOffsetPos(Point3(positions.At(data.final_index))));
  }
}

// Shifts a point from text coordinates to the label's pivot, by half a width per column and half a
// height per row. Pivot 5 on a label of 200 by 100 is column 1, row 1, so x drops by 100 and y
// rises by 50. Pivot 1 shifts nothing, and values outside 1 to 9 leave the point as it is.
engine::Vector3 UIEmotionLabel::GetOffsetPos(engine::Vector3 point) const {
  const int32_t pivot = this->pivot();
  if (pivot < 1 || pivot > 9) return point;
  const int32_t column = (pivot - 1) % 3;
  const int32_t row = (pivot - 1) / 3;
  point.x -= static_cast<float>(width()) * 0.5f * static_cast<float>(column);
  point.y += static_cast<float>(height()) * 0.5f * static_cast<float>(row);
  return point;
}
