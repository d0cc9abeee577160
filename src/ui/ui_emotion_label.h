#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "widgets/ui_atlas.h"
#include "widgets/ui_label.h"

// A label that shows scene objects inline with its text (emotion icons, item icons, any widget object).
// Lua writes a text holding marks of its own choosing, registers an object for each mark and asks the
// label to show them: every mark found becomes a run of spaces as wide as its object, lines holding an
// object taller than one line get line breaks above them, and the objects become children of the label,
// each placed on its run of spaces. A mark is any text, found by an ordinal search of the raw text
// (markup stays in the text and prints as the package prints it). Indices count UTF-16 code units, as
// the printer's do. Main thread only.
class UIEmotionLabel : public widgets::UILabel {
  ENGINE_OBJECT(UIEmotionLabel, widgets::UILabel)

 public:
  // The most spaces one object gets, and the most line breaks put in above it.
  static constexpr int32_t kMaxSpaces = 4096;
  static constexpr int32_t kMaxExtraLines = 4096;

  // One registered mark.
  struct EmotionMarkGo {
    std::string child_mark;
    engine::Ref<engine::GameObject> go;
    int32_t str_index = 0;                // where the mark was found
    std::optional<std::string> new_mark;  // the placeholder that replaced it; none while not found
  };
  // One object being placed.
  struct EmotionData {
    int32_t start_index = 0;  // the placeholder's span in the working text, end exclusive
    int32_t end_index = 0;
    int32_t final_index = 0;  // the object's first space in the final text
    float widget_width = 0.0f;
    float widget_hight = 0.0f;
    int32_t line_index = 0;  // 1-based line of the object when it was laid out
    engine::Vector3 pos;     // the position PlaceEmotionSprite stored
    engine::Ref<engine::GameObject> go;
  };

  // Appends a registration and gives how many are held; each binds the next occurrence of its mark.
  int32_t AddELabelChild(std::string childmark, engine::GameObject* child);
  // With at least one registration, lays the text out with the objects in place of their marks and
  // places them, then forgets the registrations; with none it does nothing. An object that is none or
  // gone when its turn comes ends the placement there, with a warning, as a mark missing from the text
  // does (silently): later objects are not placed and later placeholders stay in the text.
  void ShowEmotionLabel();
  // The point just after the last printed character of the last laid-out text (which the label then
  // shows), in text space, without the pivot correction; (0, 0, 0) when nothing prints.
  engine::Vector3 GetLastPos();

  // Lays `str` out as the placement lays out an object: the spaces for an object of that size replace
  // str from startIndex on; gives the lower-left corner of the first space. The last record of the
  // placement under way, when there is one, takes the line and final index.
  engine::Vector3 CalcuEmotionSpritePosition(const std::string& str, int32_t startIndex, float spriteWidth,
                                             float spriteHeight);
  // Moves the object to the local position and keeps it in the last record's pos.
  void PlaceEmotionSprite(engine::GameObject* go, engine::Vector3 position);
  // From the second-to-last record down: one on the line of the record after it takes that record's pos
  // y and moves there, so the objects of a line share the y of its last one.
  void SortAllSprite();
  // Whether the index has a position at place 2 or later whose lower-left y differs from the printed
  // character's before it.
  static bool CheckIfIsLineFirstCharacter(const std::vector<engine::Vector3>& vecList,
                                          const std::vector<int32_t>& indicList, int32_t index);
  // Measures the text on the label: the midpoint of the character at the index, or of the last printed
  // one when the index is not printed; (0, 0, 0) when nothing prints.
  static engine::Vector3 CalculateSinglePosition(widgets::UILabel& label, const std::string& text,
                                                 int32_t index);
  // Measures the text on the label: the extent of all its corners, the extremes starting from 0.
  static engine::Vector2 CalculatePrintedSize(widgets::UILabel& label, const std::string& text);

  // The text of the last placement, then the placement under way and the registrations.
  std::string m_newEmotionText;
  std::vector<EmotionData> m_spriteList;
  std::deque<EmotionMarkGo> m_markGoList;
  // Saved field, read by no operation.
  std::shared_ptr<widgets::UIAtlas> mAtlas;
  // The width of one space plus the spacing, as last measured.
  float fontWidth = 1.0f;
  // The extra lines already put in for the line of the previous object, and that object's first space;
  // they belong to the label, so a placement starts from where the previous one ended.
  int32_t lastScale = 0;
  int32_t lastIndex = 0;

 private:
  class Positions;
  struct LaidOut;

  // Sets the label's text and gives its character positions, with one more entry after the last
  // printed character.
  Positions Measure(std::u16string_view text);
  // Numbers the marks found in the text in registration order and puts their placeholders in.
  void GetAllKeyAndSortByIndex();
  void CalFontWid();
  void CutAndShowEmotionLabel(std::u16string& working);
  std::vector<int32_t> FinalIndices() const;
  void CreateEmotionSprite(EmotionData& data);
  // Spaces for the object from `start` to the head's end, a break before them when they wrapped, line
  // breaks above the line; `start` moves past a break put before the spaces.
  LaidOut LayOutObject(std::u16string& head, int32_t& start, float width, float height, EmotionData* record);
  int32_t CaculateBlankNeed(float width) const;
  int32_t NeededLines(float height) const;
  int32_t GenCarriageReturn(std::u16string& head, int32_t start, const Positions& positions, float height);
  void PlaceAllSprite();
  engine::Vector3 GetOffsetPos(engine::Vector3 point) const;
};
