#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/gui/gui_content.h"
#include "engine/gui/gui_style.h"

namespace engine {

enum class GUICommandKind {
  Area,
  Horizontal,
  Vertical,
  ScrollView,
  Space,
  FlexibleSpace,
  Label,
  Button,
  Toggle,
  Toolbar,
  TextField,
  HorizontalSlider,
  SliderThumb,  // follows its slider, placed at the slider's value
  DrawTexture,
};

const char* GUICommandKindName(GUICommandKind kind);

// A control of a pass: its kind and how many of that kind came before it in the pass.
struct GUIControlId {
  GUICommandKind kind = GUICommandKind::Label;
  int ordinal = 0;
};
constexpr bool operator==(GUIControlId a, GUIControlId b) {
  return a.kind == b.kind && a.ordinal == b.ordinal;
}

enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

// One command of a pass, as the call gave it, with its rectangle resolved at the end of the pass.
struct GUICommand {
  GUIControlId id;
  int parent = -1;                  // index of the enclosing area, group or scroll view; -1 at the top
  GUIContent content;               // a text field's content is its text
  std::vector<GUIContent> entries;  // a toolbar's entries
  GUIStyle style;
  Color color = Color::white;  // the GUI colour at the call
  float value = 0;             // a slider's value and range
  float minimum = 0;
  float maximum = 0;
  int selected = -1;                               // a toolbar's selected entry
  bool on = false;                                 // a toggle's state
  Vector2 scrollPosition;                          // a scroll view's position
  ScaleMode scaleMode = ScaleMode::StretchToFill;  // a drawn texture's
  bool alphaBlend = true;
  // Screen pixels from the top-left corner, with the GUI matrix of the call applied.
  Rect rect;
};

// What a test asks a control of the next pass to do; its call returns the new value in that pass.
struct GUIAction {
  enum class Kind { Press, Select, SetValue, SetText, Scroll };
  Kind kind = Kind::Press;
  GUIControlId control;
  int index = 0;     // Select
  float value = 0;   // SetValue
  std::string text;  // SetText
  Vector2 position;  // Scroll

  // Press: a button is pressed, a toggle flips.
  static GUIAction Press(GUIControlId control) { return {Kind::Press, control}; }
  static GUIAction Select(GUIControlId toolbar, int index) { return {Kind::Select, toolbar, index}; }
  static GUIAction SetValue(GUIControlId slider, float value) { return {Kind::SetValue, slider, 0, value}; }
  static GUIAction SetText(GUIControlId field, std::string text) {
    return {Kind::SetText, field, 0, 0, std::move(text)};
  }
  static GUIAction Scroll(GUIControlId view, Vector2 position) {
    return {Kind::Scroll, view, 0, 0, {}, position};
  }
};

// What one GUI pass laid out, in call order.
struct GUIRecord {
  int frame = 0;  // the frame of the pass
  std::vector<GUICommand> commands;
  // Queued actions whose control the pass did not have (or whose entry it did not have).
  std::vector<GUIAction> missedActions;

  // The first command of the kind whose content text is the text; nullptr when there is none.
  const GUICommand* Find(GUICommandKind kind, std::string_view text) const;
  std::vector<const GUICommand*> All(GUICommandKind kind) const;
  // The commands directly inside the command at the index.
  std::vector<const GUICommand*> Children(int index) const;
  int IndexOf(const GUICommand& command) const { return static_cast<int>(&command - commands.data()); }
};

}  // namespace engine
