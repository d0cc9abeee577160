#pragma once

#include <string>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/gui/gui_content.h"
#include "engine/gui/gui_layout_option.h"
#include "engine/gui/gui_style.h"

namespace engine {

// Automatic layout: controls are placed one after another in areas, horizontal and vertical groups
// and scroll views; their rectangles are resolved at the end of the pass (docs/gui.md). A control
// without a style takes the skin's. Each control returns what the user made of it in this pass: a
// queued action's new value once, else the value it was given.
class GUILayout {
 public:
  static GUILayoutOption Width(float width) { return {GUILayoutOption::Type::Width, width}; }
  static GUILayoutOption Height(float height) { return {GUILayoutOption::Type::Height, height}; }
  static GUILayoutOption ExpandWidth(bool expand) {
    return {GUILayoutOption::Type::ExpandWidth, expand ? 1.0f : 0.0f};
  }
  static GUILayoutOption ExpandHeight(bool expand) {
    return {GUILayoutOption::Type::ExpandHeight, expand ? 1.0f : 0.0f};
  }

  // An area at a fixed rectangle, relative to the enclosing area (or the screen); its content is a
  // column inside the style's padding.
  static void BeginArea(Rect area);
  static void BeginArea(Rect area, const GUIStyle& style);
  static void EndArea();
  static void BeginHorizontal(GUILayoutOptions options = {});
  static void BeginHorizontal(const GUIStyle& style, GUILayoutOptions options = {});
  static void EndHorizontal();
  static void BeginVertical(GUILayoutOptions options = {});
  static void BeginVertical(const GUIStyle& style, GUILayoutOptions options = {});
  static void EndVertical();
  // Its content is a column moved by the position; returns the position.
  static Vector2 BeginScrollView(Vector2 position, GUILayoutOptions options = {});
  static Vector2 BeginScrollView(Vector2 position, const GUIStyle& style, GUILayoutOptions options = {});
  static void EndScrollView();

  static void Space(float length);
  static void FlexibleSpace();

  static void Label(const GUIContent& content, GUILayoutOptions options = {});
  static void Label(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
  // True in the pass it is pressed.
  static bool Button(const GUIContent& content, GUILayoutOptions options = {});
  static bool Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
  // A button that stays on or off; pressing it flips the value.
  static bool Toggle(bool value, const GUIContent& content, const GUIStyle& style,
                     GUILayoutOptions options = {});
  // A strip of equally wide buttons of which one is selected; returns the selected index.
  static int Toolbar(int selected, const std::vector<GUIContent>& entries, GUILayoutOptions options = {});
  static int Toolbar(int selected, const std::vector<GUIContent>& entries, const GUIStyle& style,
                     GUILayoutOptions options = {});
  static std::string TextField(const std::string& text, GUILayoutOptions options = {});
  static std::string TextField(const std::string& text, const GUIStyle& style, GUILayoutOptions options = {});
  // The value is returned as given unless the user moves the thumb, which keeps it inside the range.
  static float HorizontalSlider(float value, float minimum, float maximum, GUILayoutOptions options = {});
  static float HorizontalSlider(float value, float minimum, float maximum, const GUIStyle& track,
                                const GUIStyle& thumb, GUILayoutOptions options = {});
};

}  // namespace engine
