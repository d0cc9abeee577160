/*
 * Passes the GUI state and texture drawing on to the one GUIRecorder, keeping nothing here.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_recorder.h"

namespace engine {

Color GUI::color() { return GUIRecorder::Instance().color(); }

void GUI::set_color(Color color) { GUIRecorder::Instance().set_color(color); }

Matrix4x4 GUI::matrix() { return GUIRecorder::Instance().matrix(); }

void GUI::set_matrix(const Matrix4x4& matrix) { GUIRecorder::Instance().set_matrix(matrix); }

GUISkin& GUI::skin() { return GUIRecorder::Instance().skin; }

void GUI::DrawTexture(Rect position, std::shared_ptr<Texture2D> image, ScaleMode scaleMode, bool alphaBlend) {
  GUIRecorder& recorder = GUIRecorder::Instance();
  // AddDrawn gives back the command's index and takes only the rectangle and content, so scale
  // mode and blending are filled in on the recorded command.
  GUICommand& command = recorder.command(recorder.AddDrawn(position, GUIContent(std::move(image))));
  command.scaleMode = scaleMode;
  command.alphaBlend = alphaBlend;
}

}  // namespace engine
