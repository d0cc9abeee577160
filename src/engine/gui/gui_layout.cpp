/*
 * Turns each layout call into a command of the shared GUIRecorder and answers it in the same call.
 * A control is measured and added first, since its queued action is looked up by the id of the
 * recorded command. The action then changes the value the caller passed in, and the result is both
 * written to the command and returned. No control state is kept here, so callers must store what
 * they get back and pass it in again. Each Begin call needs the End call of its own kind.
 */
#include "engine/gui/gui_layout.h"

#include <algorithm>

#include "engine/gui/gui_recorder.h"
#include "engine/gui/gui_text_metric.h"

namespace engine {

namespace {

GUIRecorder& Recorder() { return GUIRecorder::Instance(); }

Vector2 Measure(const GUIStyle& style, const GUIContent& content) {
  return GUITextMetric::CalcSize(style, content, Recorder().skin.fontSize);
}

// The control's queued action, if there is one for it in this pass.
std::optional<GUIAction> ActionFor(int index) { return Recorder().TakeAction(Recorder().command(index).id); }

}  // namespace

void GUILayout::BeginArea(Rect area) { BeginArea(area, GUIStyle::none()); }

void GUILayout::BeginArea(Rect area, const GUIStyle& style) { Recorder().BeginArea(area, style); }

void GUILayout::EndArea() { Recorder().EndGroup(GUICommandKind::Area); }

void GUILayout::BeginHorizontal(GUILayoutOptions options) { BeginHorizontal(GUIStyle::none(), options); }

void GUILayout::BeginHorizontal(const GUIStyle& style, GUILayoutOptions options) {
  Recorder().BeginGroup(GUICommandKind::Horizontal, style, options);
}

void GUILayout::EndHorizontal() { Recorder().EndGroup(GUICommandKind::Horizontal); }

void GUILayout::BeginVertical(GUILayoutOptions options) { BeginVertical(GUIStyle::none(), options); }

void GUILayout::BeginVertical(const GUIStyle& style, GUILayoutOptions options) {
  Recorder().BeginGroup(GUICommandKind::Vertical, style, options);
}

void GUILayout::EndVertical() { Recorder().EndGroup(GUICommandKind::Vertical); }

Vector2 GUILayout::BeginScrollView(Vector2 position, GUILayoutOptions options) {
  return BeginScrollView(position, GUIStyle::none(), options);
}

Vector2 GUILayout::BeginScrollView(Vector2 position, const GUIStyle& style, GUILayoutOptions options) {
  const int index = Recorder().BeginGroup(GUICommandKind::ScrollView, style, options);
  // A queued scroll replaces the caller's position; otherwise the caller's stands. Neither is
  // limited to the content's size here.
  if (auto action = ActionFor(index)) position = action->position;
  Recorder().command(index).scrollPosition = position;
  return position;
}

void GUILayout::EndScrollView() { Recorder().EndGroup(GUICommandKind::ScrollView); }

void GUILayout::Space(float length) { Recorder().AddSpace(length, false); }

// The length is 0 because the flag, not a size, marks this space as flexible.
void GUILayout::FlexibleSpace() { Recorder().AddSpace(0, true); }

void GUILayout::Label(const GUIContent& content, GUILayoutOptions options) {
  Label(content, Recorder().skin.label, options);
}

void GUILayout::Label(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
  Recorder().AddControl(GUICommandKind::Label, content, style, Measure(style, content), options);
}

bool GUILayout::Button(const GUIContent& content, GUILayoutOptions options) {
  return Button(content, Recorder().skin.button, options);
}

bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
  const int index =
      Recorder().AddControl(GUICommandKind::Button, content, style, Measure(style, content), options);
  // Any action queued for this control counts as a press; what it carries is not read.
  return ActionFor(index).has_value();
}

bool GUILayout::Toggle(bool value, const GUIContent& content, const GUIStyle& style,
                       GUILayoutOptions options) {
  const int index =
      Recorder().AddControl(GUICommandKind::Toggle, content, style, Measure(style, content), options);
  // An action means "flip", not a target state: with value true it gives false. The command gets
  // the state after the flip, so the record matches what the caller receives.
  if (ActionFor(index)) value = !value;
  Recorder().command(index).on = value;
  return value;
}

int GUILayout::Toolbar(int selected, const std::vector<GUIContent>& entries, GUILayoutOptions options) {
  return Toolbar(selected, entries, Recorder().skin.button, options);
}

int GUILayout::Toolbar(int selected, const std::vector<GUIContent>& entries, const GUIStyle& style,
                       GUILayoutOptions options) {
  Vector2 entry;
  // All entries share the size of the widest and the tallest: widths 40, 60 and 50 give an entry
  // of 60 and a strip of 180.
  for (const GUIContent& content : entries) entry = Vector2::Max(entry, Measure(style, content));
  const Vector2 natural(entry.x * static_cast<float>(entries.size()), entry.y);
  GUIRecorder& recorder = Recorder();
  // A style's fixed size is each entry's, so a strip of fixed entries keeps its natural width.
  const int index = recorder.AddControl(GUICommandKind::Toolbar, {}, style, natural, options);
  if (auto action = ActionFor(index)) {
    // With three entries, indices 0 to 2 select. An index of 3 or -1 goes to Miss and the
    // selection stays, as it does for every action when the list is empty. The caller's own
    // selected value is not checked.
    if (action->index >= 0 && action->index < static_cast<int>(entries.size())) {
      selected = action->index;
    } else {
      recorder.Miss(std::move(*action));
    }
  }
  GUICommand& command = recorder.command(index);
  command.entries = entries;
  command.selected = selected;
  return selected;
}

std::string GUILayout::TextField(const std::string& text, GUILayoutOptions options) {
  return TextField(text, Recorder().skin.textField, options);
}

std::string GUILayout::TextField(const std::string& text, const GUIStyle& style, GUILayoutOptions options) {
  GUIContent content(text);
  // Measured before content is moved into the command, and from the caller's text, so an edit
  // arriving in this call does not affect this natural size.
  const Vector2 natural = Measure(style, content);
  const int index =
      Recorder().AddControl(GUICommandKind::TextField, std::move(content), style, natural, options);
  // The new text goes into the command and is returned from there, so the record and the caller
  // hold the same string.
  if (auto action = ActionFor(index)) Recorder().command(index).content.text = std::move(action->text);
  return Recorder().command(index).content.text;
}

float GUILayout::HorizontalSlider(float value, float minimum, float maximum, GUILayoutOptions options) {
  return HorizontalSlider(value, minimum, maximum, Recorder().skin.horizontalSlider,
                          Recorder().skin.horizontalSliderThumb, options);
}

float GUILayout::HorizontalSlider(float value, float minimum, float maximum, const GUIStyle& track,
                                  const GUIStyle& thumb, GUILayoutOptions options) {
  constexpr float kUnsizedThumb = 10;
  const Vector2 thumbSize(thumb.fixedWidth > 0 ? thumb.fixedWidth : kUnsizedThumb,
                          thumb.fixedHeight > 0 ? thumb.fixedHeight : kUnsizedThumb);
  // A fixed track size wins on its axis; otherwise the track fits the thumb plus its own padding.
  // A thumb without a fixed width and a horizontal padding of 4 give 10 + 4 = 14.
  const Vector2 natural(track.fixedWidth > 0 ? track.fixedWidth : thumbSize.x + track.padding.horizontal(),
                        track.fixedHeight > 0 ? track.fixedHeight : thumbSize.y + track.padding.vertical());
  GUIRecorder& recorder = Recorder();
  const int index = recorder.AddControl(GUICommandKind::HorizontalSlider, {}, track, natural, options);
  if (auto action = ActionFor(index)) {
    // The ends are sorted because std::clamp needs them in order, which lets a slider run
    // backwards: from 10 to 0, an action value of 12 becomes 10. Without an action the caller's
    // value is recorded and returned as it is, even outside the range.
    value = std::clamp(action->value, std::min(minimum, maximum), std::max(minimum, maximum));
  }
  GUICommand& command = recorder.command(index);
  command.value = value;
  command.minimum = minimum;
  command.maximum = maximum;
  // The thumb is added after the track's command has been filled in.
  recorder.AddThumb(thumb, thumbSize);
  return value;
}

}  // namespace engine
