/*
 * Looks up commands in a recorded pass by linear search and names command kinds for messages.
 */
#include "engine/gui/gui_record.h"

namespace engine {

const char* GUICommandKindName(GUICommandKind kind) {
  switch (kind) {
    case GUICommandKind::Area:
      return "Area";
    case GUICommandKind::Horizontal:
      return "Horizontal";
    case GUICommandKind::Vertical:
      return "Vertical";
    case GUICommandKind::ScrollView:
      return "ScrollView";
    case GUICommandKind::Space:
      return "Space";
    case GUICommandKind::FlexibleSpace:
      return "FlexibleSpace";
    case GUICommandKind::Label:
      return "Label";
    case GUICommandKind::Button:
      return "Button";
    case GUICommandKind::Toggle:
      return "Toggle";
    case GUICommandKind::Toolbar:
      return "Toolbar";
    case GUICommandKind::TextField:
      return "TextField";
    case GUICommandKind::HorizontalSlider:
      return "HorizontalSlider";
    case GUICommandKind::SliderThumb:
      return "SliderThumb";
    case GUICommandKind::DrawTexture:
      return "DrawTexture";
  }
  // Reached only by a value outside the enumeration, since each kind returns its name above.
  return "?";
}

// The text must match exactly. The pointer leads into the commands vector and is good only while
// that vector is left unchanged.
const GUICommand* GUIRecord::Find(GUICommandKind kind, std::string_view text) const {
  for (const GUICommand& command : commands) {
    if (command.id.kind == kind && command.content.text == text) return &command;
  }
  return nullptr;
}

// Keeps call order, so while the record is as the pass left it, the position in the result equals
// the control's ordinal.
std::vector<const GUICommand*> GUIRecord::All(GUICommandKind kind) const {
  std::vector<const GUICommand*> found;
  for (const GUICommand& command : commands) {
    if (command.id.kind == kind) found.push_back(&command);
  }
  return found;
}

// An index of -1 gives the top-level commands. A slider's thumb is found under the slider, not
// under the surrounding group.
std::vector<const GUICommand*> GUIRecord::Children(int index) const {
  std::vector<const GUICommand*> found;
  for (const GUICommand& command : commands) {
    if (command.parent == index) found.push_back(&command);
  }
  return found;
}

}  // namespace engine
