/*
 * Builds the default skin from greys: Grey supplies one-pixel textures, State pairs one with a
 * grey text colour, Boxed spreads two such looks over a style's six states, and Default then
 * changes what differs per control. Boxed returns a whole style, so an override has to come after
 * it or it is lost. Copies of the skin share the textures through shared_ptr, so painting into one
 * shows in every style that uses that level.
 */
#include "engine/gui/gui_skin.h"

#include <map>
#include <memory>

namespace engine {

namespace {

// One 1 × 1 texture per grey level, made once and shared by every copy of the default skin.
std::shared_ptr<Texture2D> Grey(float level) {
  static auto* made = new std::map<float, std::shared_ptr<Texture2D>>();
  // A new level enters the map as a null pointer, which the test below fills. The key is the exact
  // float: the box and the pressed button both ask for 0.25f and get the same texture.
  auto& texture = (*made)[level];
  if (!texture) {
    texture = std::make_shared<Texture2D>(1, 1, TextureFormat::ARGB32, false);
    texture->SetPixel(0, 0, Color(level, level, level, 1));
    texture->Apply();
  }
  return texture;
}

GUIStyleState State(float background, float text) { return {Grey(background), Color(text, text, text, 1)}; }

// A style whose six states share one look, and a pressed look for active and on-active.
GUIStyle Boxed(const char* name, float background, float pressed, float text, RectOffset padding,
               RectOffset margin, float border) {
  GUIStyle style(name);
  style.normal = style.hover = style.onNormal = style.onHover = State(background, text);
  style.active = style.onActive = State(pressed, text);
  style.padding = padding;
  style.margin = margin;
  style.border = {border, border, border, border};
  return style;
}

}  // namespace

GUISkin GUISkin::Default() {
  GUISkin skin;
  skin.window = Boxed("window", 0.2f, 0.2f, 0.9f, {8, 8, 8, 8}, {0, 0, 0, 0}, 8);
  skin.window.alignment = TextAnchor::UpperCenter;

  skin.box = Boxed("box", 0.25f, 0.25f, 0.8f, {4, 4, 4, 4}, {4, 4, 4, 4}, 6);
  skin.box.alignment = TextAnchor::UpperCenter;
  skin.box.richText = true;

  skin.label = GUIStyle("label");
  // Only the text colours are set; the backgrounds stay null, so a label draws text alone.
  for (GUIStyleState* state : {&skin.label.normal, &skin.label.hover, &skin.label.active,
                               &skin.label.onNormal, &skin.label.onHover, &skin.label.onActive}) {
    state->textColor = Color(0.9f, 0.9f, 0.9f, 1);
  }
  skin.label.padding = {3, 3, 2, 2};
  skin.label.margin = {4, 4, 0, 0};
  skin.label.richText = true;

  skin.button = Boxed("button", 0.35f, 0.25f, 0.9f, {6, 6, 3, 3}, {4, 4, 4, 4}, 6);
  skin.button.hover = State(0.45f, 1.0f);
  // A button that is on looks the same hovered or not, while onActive keeps the pressed look from
  // Boxed.
  skin.button.onNormal = skin.button.onHover = State(0.5f, 1.0f);
  skin.button.alignment = TextAnchor::MiddleCenter;
  skin.button.richText = true;

  skin.horizontalSlider = Boxed("horizontalslider", 0.3f, 0.3f, 0.9f, {0, 0, 0, 0}, {4, 4, 4, 4}, 3);
  skin.horizontalSlider.fixedHeight = 12;

  skin.horizontalSliderThumb =
      Boxed("horizontalsliderthumb", 0.7f, 0.6f, 0.9f, {0, 0, 0, 0}, {0, 0, 0, 0}, 4);
  skin.horizontalSliderThumb.hover = State(0.8f, 0.9f);
  skin.horizontalSliderThumb.fixedWidth = 12;
  skin.horizontalSliderThumb.fixedHeight = 12;

  skin.textArea = Boxed("textarea", 0.15f, 0.15f, 0.9f, {3, 3, 3, 3}, {4, 4, 4, 4}, 3);
  skin.textField = Boxed("textfield", 0.15f, 0.15f, 0.9f, {3, 3, 3, 3}, {4, 4, 4, 4}, 3);
  return skin;
}

}  // namespace engine
