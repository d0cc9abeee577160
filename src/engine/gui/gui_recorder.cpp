/*
 * Records the GUI calls of a frame as one pass and publishes the result when the pass ends. Every
 * call goes through Append, which adds a command and a layout node at the same index and links
 * them into the innermost open group. A pass opens by itself at the first call of a frame; the Gui
 * phase hook closes it, resolves the layout and swaps the finished record into last_. Actions
 * queued beforehand become due when a pass opens, are taken by the matching controls, and are
 * reported as missed if nobody takes them.
 */
#include "engine/gui/gui_recorder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace engine {

namespace {

using gui_detail::LayoutNode;
using gui_detail::LayoutShape;

// Pairs each action with the control kinds that can answer it. Queue relies on this, so an action
// whose kind does not suit its target never gets into a pass.
bool Fits(GUIAction::Kind action, GUICommandKind control) {
  switch (action) {
    case GUIAction::Kind::Press:
      return control == GUICommandKind::Button || control == GUICommandKind::Toggle;
    case GUIAction::Kind::Select:
      return control == GUICommandKind::Toolbar;
    case GUIAction::Kind::SetValue:
      return control == GUICommandKind::HorizontalSlider;
    case GUIAction::Kind::SetText:
      return control == GUICommandKind::TextField;
    case GUIAction::Kind::Scroll:
      return control == GUICommandKind::ScrollView;
  }
  return false;
}

LayoutShape GroupShape(GUICommandKind kind) {
  switch (kind) {
    case GUICommandKind::Horizontal:
      return LayoutShape::Row;
    case GUICommandKind::ScrollView:
      return LayoutShape::Scroll;
    // Areas do not come through here; BeginArea passes their shape itself.
    default:
      return LayoutShape::Column;
  }
}

}  // namespace

GUIRecorder& GUIRecorder::Instance() {
  // Created on first use and never deleted, so the hook's captured pointer stays valid until the
  // process ends.
  static GUIRecorder* recorder = new GUIRecorder();
  return *recorder;
}

GUIRecorder::GUIRecorder() {
  Engine::Instance().AddPhaseHook(FramePhase::Gui, [this] { EndFramePass(); });
}

void GUIRecorder::Queue(GUIAction action) {
  if (!Fits(action.kind, action.control.kind)) {
    throw std::invalid_argument(std::string("GUI action does not fit a ") +
                                GUICommandKindName(action.control.kind));
  }
  // Refuses NaN and infinities at once. The range cannot be checked yet, because minimum and
  // maximum only arrive with the slider's call.
  if (action.kind == GUIAction::Kind::SetValue && !std::isfinite(action.value)) {
    throw std::invalid_argument("GUI slider value must be finite");
  }
  queued_.push_back(std::move(action));
}

void GUIRecorder::BeginPass() {
  ENGINE_ASSERT_MAIN_THREAD("GUIRecorder::BeginPass");
  // A pass left open is finished first, so its record is published and its untaken actions are
  // reported before the lists are cleared.
  if (open_) EndPass();
  open_ = true;
  passFrame_ = Time::frameCount();
  record_.frame = passFrame_;
  record_.commands.clear();
  record_.missedActions.clear();
  nodes_.clear();
  openGroups_.clear();
  rootFirst_ = rootLast_ = -1;
  // Counting restarts in each pass, so the same sequence of calls gets the same ids again. That is
  // what lets an action name a control of a pass that has not begun.
  ordinals_.fill(0);
  // Only what was queued before this point is due; an action queued during the pass waits for the
  // next one. The moved-from vector is cleared explicitly to make sure it is empty.
  due_ = std::move(queued_);
  queued_.clear();
  color_ = Color::white;
  matrix_ = Matrix4x4::identity;
}

void GUIRecorder::EndPass() {
  ENGINE_ASSERT_MAIN_THREAD("GUIRecorder::EndPass");
  // Ending without an open pass records an empty one, so a frame without GUI calls does not leave
  // the previous frame's record standing. Actions queued for it end up as missed.
  if (!open_) BeginPass();
  if (!openGroups_.empty()) {
    Debug::LogError("GUI pass ended with " + std::to_string(openGroups_.size()) + " group(s) still open");
    // Groups left open still get a layout, because children are linked when they are added, not
    // when their group ends.
    openGroups_.clear();
  }
  // TakeAction removes what it hands out, so the rest found no control.
  for (GUIAction& action : due_) record_.missedActions.push_back(std::move(action));
  due_.clear();
  gui_detail::ResolveLayout(
      record_.commands, nodes_, rootFirst_,
      Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  // The old record's storage is reused by the next pass.
  std::swap(last_, record_);
  open_ = false;
}

void GUIRecorder::EndFramePass() {
  // A pass left over from an earlier frame is closed first; the second call then opens and closes
  // an empty pass for the current frame. Normally only the second call does anything, closing this
  // frame's pass.
  if (open_ && passFrame_ != Time::frameCount()) EndPass();
  EndPass();
}

void GUIRecorder::Reset() {
  // Drops an open pass without resolving it, and queued actions without reporting them. Ordinals
  // and root links are left alone because BeginPass sets them before their next use.
  open_ = false;
  passFrame_ = -1;
  record_ = GUIRecord();
  last_ = GUIRecord();
  nodes_.clear();
  openGroups_.clear();
  queued_.clear();
  due_.clear();
  color_ = Color::white;
  matrix_ = Matrix4x4::identity;
  skin = GUISkin::Default();
}

Color GUIRecorder::color() {
  // Opening the pass first matters even for reading: in a new frame the colour is white again, not
  // what the last frame left behind.
  EnsurePass();
  return color_;
}

const Matrix4x4& GUIRecorder::matrix() {
  EnsurePass();
  return matrix_;
}

void GUIRecorder::set_color(Color color) {
  EnsurePass();
  color_ = color;
}

void GUIRecorder::set_matrix(const Matrix4x4& matrix) {
  EnsurePass();
  matrix_ = matrix;
}

void GUIRecorder::EnsurePass() {
  // A pass that was already ended in this frame is not reopened; a further call starts a new one
  // with fresh ordinals.
  if (!open_ || passFrame_ != Time::frameCount()) BeginPass();
}

int GUIRecorder::Append(GUICommandKind kind, LayoutShape shape, const GUIStyle* style) {
  EnsurePass();
  const int index = static_cast<int>(record_.commands.size());
  GUICommand& command = record_.commands.emplace_back();
  // The ordinal is read before it is raised, so the third button of a pass gets 2.
  command.id = {kind, ordinals_[static_cast<size_t>(kind)]++};
  command.parent = openGroups_.empty() ? -1 : openGroups_.back();
  command.color = color_;
  if (style) command.style = *style;

  LayoutNode& node = nodes_.emplace_back();
  node.shape = shape;
  node.matrix = matrix_;
  if (style) {
    node.margin = style->margin;
    node.padding = style->padding;
  }
  // Searches from the innermost group outwards for the nearest area. An area being added is not on
  // the stack yet, so it finds the one around it and not itself.
  for (auto it = openGroups_.rbegin(); it != openGroups_.rend(); ++it) {
    if (nodes_[*it].shape == LayoutShape::Area) {
      node.area = *it;
      break;
    }
  }
  // Linked into the innermost group, or the top-level column.
  int& first = command.parent >= 0 ? nodes_[command.parent].firstChild : rootFirst_;
  // These references point into nodes_, so they may only be taken after the new node is in place:
  // growing the vector could move its elements.
  int& last = command.parent >= 0 ? nodes_[command.parent].lastChild : rootLast_;
  if (last >= 0) nodes_[last].nextSibling = index;
  if (first < 0) first = index;
  last = index;
  return index;
}

// Runs after the style's values are set, so an option wins over the style, and a later option over
// an earlier one of the same type. Giving a size marks the side as fixed even when it is 0.
void GUIRecorder::ApplyOptions(LayoutNode& node, GUILayoutOptions options) {
  for (const GUILayoutOption& option : options) {
    switch (option.type) {
      case GUILayoutOption::Type::Width:
        node.natural.x = option.value;
        node.fixedWidth = true;
        break;
      case GUILayoutOption::Type::Height:
        node.natural.y = option.value;
        node.fixedHeight = true;
        break;
      case GUILayoutOption::Type::ExpandWidth:
        node.expandWidthOption = option.value != 0;
        break;
      case GUILayoutOption::Type::ExpandHeight:
        node.expandHeightOption = option.value != 0;
        break;
    }
  }
}

int GUIRecorder::AddControl(GUICommandKind kind, GUIContent content, const GUIStyle& style, Vector2 natural,
                            GUILayoutOptions options) {
  const int index = Append(kind, LayoutShape::Leaf, &style);
  record_.commands[index].content = std::move(content);
  LayoutNode& node = nodes_[index];
  node.natural = natural;
  // Only marks the side as fixed; the size itself is whatever the caller passed in as natural,
  // unless an option replaces it.
  node.fixedWidth = style.fixedWidth > 0;
  node.fixedHeight = style.fixedHeight > 0;
  ApplyOptions(node, options);
  // Controls stretch across their row or column unless they have a width of their own.
  node.expandWidth = node.expandWidthOption >= 0 ? node.expandWidthOption == 1 : !node.fixedWidth;
  // Height is different from width: a control stretches vertically only when an option asks for
  // it.
  node.expandHeight = node.expandHeightOption == 1;
  return index;
}

bool GUIRecorder::InnermostIsRow() const {
  return !openGroups_.empty() && nodes_[openGroups_.back()].shape == LayoutShape::Row;
}

int GUIRecorder::AddSpace(float length, bool flexible) {
  // Must come before the row test. In a new frame the stack still holds the old pass's groups, and
  // the space would be laid along the wrong axis.
  EnsurePass();
  const bool row = InnermostIsRow();
  const int index = Append(flexible ? GUICommandKind::FlexibleSpace : GUICommandKind::Space,
                           flexible ? LayoutShape::Flexible : LayoutShape::Space, nullptr);
  LayoutNode& node = nodes_[index];
  if (flexible) {
    (row ? node.expandWidth : node.expandHeight) = true;
  } else {
    // The length goes on the group's axis only, so Space(10) in a row adds 10 to its width and
    // nothing to its height.
    node.natural = row ? Vector2(length, 0) : Vector2(0, length);
  }
  return index;
}

// Must follow directly after its slider's command: a slider at index 7 needs its thumb at 8, since
// both the parent set here and PlaceThumb count on it. Only the command's parent changes; the node
// stays linked in the surrounding group.
int GUIRecorder::AddThumb(const GUIStyle& style, Vector2 size) {
  const int index = Append(GUICommandKind::SliderThumb, LayoutShape::Thumb, &style);
  record_.commands[index].parent = index - 1;
  nodes_[index].natural = size;
  return index;
}

int GUIRecorder::AddDrawn(Rect position, GUIContent content) {
  const int index = Append(GUICommandKind::DrawTexture, LayoutShape::Free, nullptr);
  record_.commands[index].content = std::move(content);
  nodes_[index].given = position;
  return index;
}

int GUIRecorder::BeginGroup(GUICommandKind kind, const GUIStyle& style, GUILayoutOptions options) {
  const int index = Append(kind, GroupShape(kind), &style);
  LayoutNode& node = nodes_[index];
  node.fixedWidth = style.fixedWidth > 0;
  node.fixedHeight = style.fixedHeight > 0;
  if (node.fixedWidth) node.natural.x = style.fixedWidth;
  if (node.fixedHeight) node.natural.y = style.fixedHeight;
  ApplyOptions(node, options);
  // A scroll view fills the free space by default, unless a side is fixed or an option decides.
  // Other groups without an option are left for MeasureGroups, which can look at their children.
  if (node.shape == LayoutShape::Scroll) {
    node.expandWidth = node.expandWidthOption >= 0 ? node.expandWidthOption == 1 : !node.fixedWidth;
    node.expandHeight = node.expandHeightOption >= 0 ? node.expandHeightOption == 1 : !node.fixedHeight;
  } else {
    if (node.expandWidthOption >= 0) node.expandWidth = node.expandWidthOption == 1;
    if (node.expandHeightOption >= 0) node.expandHeight = node.expandHeightOption == 1;
  }
  // Pushed only after Append, so the group is a child of the one around it and the calls that
  // follow become its own children.
  openGroups_.push_back(index);
  return index;
}

int GUIRecorder::BeginArea(Rect area, const GUIStyle& style) {
  const int index = Append(GUICommandKind::Area, LayoutShape::Area, &style);
  nodes_[index].given = area;
  nodes_[index].natural = area.size();
  openGroups_.push_back(index);
  return index;
}

void GUIRecorder::EndGroup(GUICommandKind kind) {
  EnsurePass();
  // On a mismatch the stack stays as it is, so a stray End cannot close a group of another kind.
  // What stays open is reported by EndPass.
  if (openGroups_.empty() || record_.commands[openGroups_.back()].id.kind != kind) {
    Debug::LogError(std::string("GUI: End") + GUICommandKindName(kind) + " without a matching Begin" +
                    GUICommandKindName(kind));
    return;
  }
  openGroups_.pop_back();
}

// Hands out the first due action for the control and removes it, so it takes effect once. A second
// action for the same control stays due unless it is asked for again in this pass.
std::optional<GUIAction> GUIRecorder::TakeAction(GUIControlId control) {
  auto found =
      std::find_if(due_.begin(), due_.end(), [control](const GUIAction& a) { return a.control == control; });
  if (found == due_.end()) return std::nullopt;
  GUIAction action = std::move(*found);
  due_.erase(found);
  return action;
}

}  // namespace engine
