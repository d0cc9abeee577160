#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/gui/gui_layout_node.h"
#include "engine/gui/gui_layout_option.h"
#include "engine/gui/gui_record.h"
#include "engine/gui/gui_skin.h"

namespace engine {

// Records what the GUI calls of a pass lay out. A pass begins at the first GUI call of a frame and
// ends in the frame's Gui phase, after every OnGUI; then the rectangles are resolved and the pass
// becomes the last record. A frame without GUI calls leaves an empty record. The GUI colour and
// matrix go back to white and identity when a pass begins. Main thread.
class GUIRecorder {
 public:
  static GUIRecorder& Instance();

  // Queues an action for the next pass on a control id from the last record. Throws
  // std::invalid_argument when the action does not fit the control's kind, or for a slider value
  // that is not finite.
  void Queue(GUIAction action);
  // The record of the last pass that ended (empty before the first).
  const GUIRecord& lastRecord() const { return last_; }

  // For tools and benchmarks that lay out without a frame.
  void BeginPass();
  void EndPass();
  // Forgets the queued actions, the records and any open pass; the colour, matrix and skin go back
  // to their defaults.
  void Reset();

  // The state and building blocks of GUI and GUILayout. Reading or setting the colour or matrix
  // begins the frame's pass, so what the first call of a frame reads or sets holds for the pass.
  Color color();
  void set_color(Color color);
  const Matrix4x4& matrix();
  void set_matrix(const Matrix4x4& matrix);
  GUISkin skin = GUISkin::Default();

  // Appends a control with the size its content asks for in the style; returns its index.
  int AddControl(GUICommandKind kind, GUIContent content, const GUIStyle& style, Vector2 natural,
                 GUILayoutOptions options);
  int AddSpace(float length, bool flexible);
  // A slider's thumb, right after its slider.
  int AddThumb(const GUIStyle& style, Vector2 size);
  int AddDrawn(Rect position, GUIContent content);
  int BeginGroup(GUICommandKind kind, const GUIStyle& style, GUILayoutOptions options);
  int BeginArea(Rect area, const GUIStyle& style);
  // Closes the innermost group, which must be of the kind; anything else is a console error.
  void EndGroup(GUICommandKind kind);
  GUICommand& command(int index) { return record_.commands[index]; }
  // The action queued for the control in this pass, taken out so it is applied once.
  std::optional<GUIAction> TakeAction(GUIControlId control);
  // Reports a taken action the control could not apply.
  void Miss(GUIAction action) { record_.missedActions.push_back(std::move(action)); }

 private:
  GUIRecorder();
  void EnsurePass();
  void EndFramePass();
  int Append(GUICommandKind kind, gui_detail::LayoutShape shape, const GUIStyle* style);
  void ApplyOptions(gui_detail::LayoutNode& node, GUILayoutOptions options);
  bool InnermostIsRow() const;

  Color color_ = Color::white;
  Matrix4x4 matrix_ = Matrix4x4::identity;
  bool open_ = false;
  int passFrame_ = -1;
  GUIRecord record_;
  GUIRecord last_;
  std::vector<gui_detail::LayoutNode> nodes_;
  std::vector<int> openGroups_;
  int rootFirst_ = -1;
  int rootLast_ = -1;
  std::array<int, static_cast<size_t>(GUICommandKind::DrawTexture) + 1> ordinals_{};
  std::vector<GUIAction> queued_;
  std::vector<GUIAction> due_;
};

}  // namespace engine
