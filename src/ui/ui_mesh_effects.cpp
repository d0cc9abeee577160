/*
 * Reshapes a graphic's mesh after it has been generated: text is bent along a curve or around a
 * cylinder, an image is mirrored within its rectangle, and letters are spread to fill a width. A
 * disabled component leaves the mesh as it is. The two bending effects move existing vertices one
 * by one, while mirroring and spreading take the mesh out as a triangle stream, rely on six
 * consecutive vertices per quad, and put the whole stream back.
 */
#include "ui/ui_mesh_effects.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/core/console.h"

namespace Halcyra {

namespace {

void DescribeUICurvedText(engine::TypeBuilder<UICurvedText>& type) {
  type.Field("curveForText", &UICurvedText::curveForText)
      .Field("curveMultiplier", &UICurvedText::curveMultiplier)
      .Field("curveFrequency", &UICurvedText::curveFrequency)
      .Field("curvePhase", &UICurvedText::curvePhase);
}
void DescribeUICylinderText(engine::TypeBuilder<UICylinderText>& type) {
  type.Field("radius", &UICylinderText::radius);
}
void DescribeUIImageMirror(engine::TypeBuilder<UIImageMirror>& type) {
  type.Field("mirrorMode", &UIImageMirror::mirrorMode);
}
void DescribeUITextExpand(engine::TypeBuilder<UITextExpand>& type) {
  type.Field("skips", &UITextExpand::skips);
}

// The alignment's share of a line's spread: left 0, centre 0.5, right 1 (outside the nine: 0).
float AlignmentFactor(engine::TextAnchor alignment) {
  const int anchor = static_cast<int>(alignment);
  if (anchor < 0 || anchor > 8) return 0.0f;
  // Relies on the anchors being numbered in rows of three, left to right: anchor 5 gives 5 % 3 =
  // 2, hence 1.0.
  return static_cast<float>(anchor % 3) * 0.5f;
}

}  // namespace

ENGINE_DEFINE_TYPE(UICurvedText, "Halcyra.UICurvedText", &DescribeUICurvedText)
ENGINE_DEFINE_TYPE(UICylinderText, "Halcyra.UICylinderText", &DescribeUICylinderText)
ENGINE_DEFINE_TYPE(UIImageMirror, "Halcyra.UIImageMirror", &DescribeUIImageMirror)
ENGINE_DEFINE_TYPE(UITextExpand, "Halcyra.UITextExpand", &DescribeUITextExpand)

void UICurvedText::Awake() {
  cachedRectTransform = GetComponent<engine::RectTransform>();
  FitCurve();
}

void UICurvedText::OnEnable() {
  BaseMeshEffect::OnEnable();
  FitCurve();
}

void UICurvedText::OnRectTransformDimensionsChange() { FitCurve(); }

// Moves the curve's last key to the rectangle's width, so the curve's time axis is measured in the
// same units as vertex x. The key is copied first so that its other values stay unchanged. It runs
// again on enabling and on every size change, since the width may differ by then.
void UICurvedText::FitCurve() {
  const engine::RectTransform* rect = cachedRectTransform.get();
  if (!rect || curveForText.keys.empty()) return;
  engine::Keyframe last = curveForText.keys.back();
  last.time = rect->rect().width;
  curveForText.MoveKey(static_cast<int>(curveForText.keys.size()) - 1, last);
}

void UICurvedText::ModifyMesh(engine::VertexHelper& mesh) {
  const engine::RectTransform* rect = cachedRectTransform.get();
  if (!isActiveAndEnabled() || mesh.currentVertCount() == 0 || !rect) return;
  const float width = rect->rect().width;
  // Moves x from pivot-relative to measured from the left edge, where the curve starts. With width
  // 200, pivot 0.5 and no phase, x = -100 is read at 0 and x = 100 at 200.
  const float shift = curvePhase + width * rect->pivot().x;
  // The corners of a quad share two x values: the last two rises are kept.
  float seenX[2] = {NAN, NAN};
  // NAN equals nothing, so the first vertex is sure to miss both slots and evaluate the curve. A
  // quad with x values 10, 10, 20, 20 then needs two evaluations instead of four.
  float seenRise[2] = {0.0f, 0.0f};
  engine::UIVertex vertex;
  for (int i = 0; i < mesh.currentVertCount(); ++i) {
    mesh.PopulateUIVertex(vertex, i);
    const float x = vertex.position.x;
    float rise = 0.0f;
    if (x == seenX[0]) {
      rise = seenRise[0];
    } else if (x == seenX[1]) {
      rise = seenRise[1];
    } else {
      rise = curveMultiplier * curveForText.Evaluate(curveFrequency * (x + shift));
      // Slot 0 holds the newest value; the older one must move to slot 1 before it is overwritten.
      seenX[1] = seenX[0];
      seenRise[1] = seenRise[0];
      seenX[0] = x;
      seenRise[0] = rise;
    }
    vertex.position.y += rise;
    mesh.SetUIVertex(vertex, i);
  }
}

void UICylinderText::ModifyMesh(engine::VertexHelper& mesh) {
  if (!isActiveAndEnabled() || mesh.currentVertCount() == 0 || radius == 0.0f) return;
  engine::UIVertex vertex;
  for (int i = 0; i < mesh.currentVertCount(); ++i) {
    mesh.PopulateUIVertex(vertex, i);
    // Treats x as arc length, so the text keeps its width along the surface. x = 0 lands at z =
    // -radius, and a quarter turn lands at x = radius, z = 0. The angle is taken before x is
    // overwritten, and a zero radius was turned away above.
    const float angle = vertex.position.x / radius;
    vertex.position.z = -radius * std::cos(angle);
    vertex.position.x = radius * std::sin(angle);
    mesh.SetUIVertex(vertex, i);
  }
}

void UIImageMirror::set_MirrorMode(MirrorModeType value) {
  if (mirrorMode == value) return;
  mirrorMode = value;
  if (engine::Graphic* shown = graphic()) shown->SetVerticesDirty();
}

engine::Image* UIImageMirror::GetImage() const {
  // Looked up on first use, so the preferred sizes can be asked for before any mesh pass.
  if (!cachedImage) cachedImage = GetComponent<engine::Image>();
  return cachedImage.get();
}

float UIImageMirror::preferredWidth() const {
  const engine::Image* image = GetImage();
  if (!image) return 0.0f;
  // Each half shows the full image, so a 64-wide image asks for 128.
  const bool doubled = mirrorMode == MirrorModeType::Horizontal || mirrorMode == MirrorModeType::Quad;
  return image->preferredWidth() * (doubled ? 2.0f : 1.0f);
}

float UIImageMirror::preferredHeight() const {
  const engine::Image* image = GetImage();
  if (!image) return 0.0f;
  const bool doubled = mirrorMode == MirrorModeType::Vertical || mirrorMode == MirrorModeType::Quad;
  return image->preferredHeight() * (doubled ? 2.0f : 1.0f);
}

void UIImageMirror::OnEnable() {
  BaseMeshEffect::OnEnable();
  ReadRectSize();
}

void UIImageMirror::ReadRectSize() {
  if (const auto* rect = GetComponent<engine::RectTransform>()) rectSize = rect->sizeDelta();
}

// Shifts the edges of each quad in [start, end) by the given offsets. Unless noCopy is set, the
// untouched vertices are first appended to the end, where they become the next pass's range.
// Corners 0, 1 and 5 of each six are on the left and 0, 4 and 5 at the bottom, so the range must
// start on a multiple of six.
void UIImageMirror::MirrorVertexRange(std::vector<engine::UIVertex>& vertices, int start, int end, float left,
                                      float top, float right, float bottom, bool noCopy) {
  if (vertices.capacity() < vertices.size() * 2) vertices.reserve(vertices.size() * 2);
  for (int i = start; i < end; ++i) {
    engine::UIVertex vertex = vertices[i];
    if (!noCopy) vertices.push_back(vertex);
    const int corner = i % 6;
    vertex.position.x += (corner == 0 || corner == 1 || corner == 5) ? left : right;
    vertex.position.y += (corner == 0 || corner == 4 || corner == 5) ? bottom : top;
    vertices[i] = vertex;
  }
}

void UIImageMirror::ModifyMesh(engine::VertexHelper& mesh) {
  if (!isActiveAndEnabled()) return;
  // Read again because the rectangle may have been resized since enabling.
  ReadRectSize();
  std::vector<engine::UIVertex> vertices;
  mesh.GetUIVertexStream(vertices);
  const int count = static_cast<int>(vertices.size());
  const float w = rectSize.x;
  const float h = rectSize.y;
  switch (mirrorMode) {
    case MirrorModeType::Horizontal:
      vertices.reserve(2 * count);
      // With w = 100, a quad from 0 to 100 shrinks to 0..50. The next pass moves the copy's left
      // edge to 100 and its right edge to 50, which flips it into the other half.
      MirrorVertexRange(vertices, 0, count, 0, 0, -w / 2, 0, false);
      MirrorVertexRange(vertices, count, 2 * count, w, 0, -w / 2, 0, true);
      break;
    case MirrorModeType::Vertical:
      vertices.reserve(2 * count);
      MirrorVertexRange(vertices, 0, count, 0, 0, 0, h / 2, false);
      MirrorVertexRange(vertices, count, 2 * count, 0, -h, 0, h / 2, true);
      break;
    case MirrorModeType::Quad:
      vertices.reserve(4 * count);
      // The passes fill upper left, upper right, lower left and lower right in turn. Their order
      // matters: each of the first three leaves the originals that the following one works on.
      MirrorVertexRange(vertices, 0, count, 0, 0, -w / 2, h / 2, false);
      MirrorVertexRange(vertices, count, 2 * count, w, 0, -w / 2, h / 2, false);
      MirrorVertexRange(vertices, 2 * count, 3 * count, 0, -h, -w / 2, h / 2, false);
      MirrorVertexRange(vertices, 3 * count, 4 * count, w, -h, -w / 2, h / 2, true);
      break;
  }
  mesh.ReplaceWithTriangleStream(std::move(vertices));
}

bool UITextExpand::IsSkipped(int index, int lineLength) const {
  for (std::int32_t skip : skips) {
    // A negative skip counts back from the line's last gap: in a line of 5, -1 matches index 3,
    // the gap before the final character.
    if (skip >= 0 ? index == skip : index == skip + lineLength - 1) return true;
  }
  return false;
}

void UITextExpand::ModifyMesh(engine::VertexHelper& mesh) {
  if (!isActiveAndEnabled()) return;
  const auto* text = GetComponent<engine::Text>();
  const auto* rect = GetComponent<engine::RectTransform>();
  if (!text) engine::Debug::LogWarning("LetterSpacing: Missing Text component", this);
  if (!rect) engine::Debug::LogWarning("LetterSpacing: Missing RectTransform component", this);
  if (!text || !rect) return;
  const std::u16string& units = text->units();
  const int gaps = static_cast<int>(units.size()) - 1 - static_cast<int>(skips.size());
  // No gap to widen or no size to scale by: the mesh stays as it is (no division by zero).
  if (gaps <= 0 || text->fontSize() == 0 || mesh.currentVertCount() == 0) return;
  const auto fontSize = static_cast<float>(text->fontSize());
  // Shares the spare width among the gaps. A 200-wide rectangle, 160 of text and 4 gaps give a
  // step of 10; text wider than the rectangle gives a negative step, which pulls letters together.
  const float spacing = (rect->rect().width - text->preferredWidth()) / static_cast<float>(gaps) / fontSize;
  const float step = fontSize * spacing;
  const float factor = AlignmentFactor(text->alignment());

  std::vector<engine::UIVertex> vertices;
  mesh.GetUIVertexStream(vertices);
  std::size_t character = 0;
  std::size_t lineStart = 0;
  bool complete = true;
  // The equal case handles the empty line after a trailing break; lineStart then passes the end
  // and the loop stops.
  while (complete && lineStart <= units.size()) {
    std::size_t lineEnd = units.find(u'\n', lineStart);
    if (lineEnd == std::u16string::npos) lineEnd = units.size();
    const int length = static_cast<int>(lineEnd - lineStart);
    int gap = 0;
    for (int j = 0; j < length; ++j, ++character) {
      // Fewer quads than characters ends the pass: letters already moved stay moved, and the rest
      // keep their places.
      if ((character + 1) * 6 > vertices.size()) {
        complete = false;
        break;
      }
      // The second term shifts the line back by its alignment's share. Five centred letters with
      // step 10 and no skips move by -20, -10, 0, 10 and 20.
      const float move = step * static_cast<float>(gap) - factor * step * static_cast<float>(length - 1);
      for (std::size_t v = character * 6; v < character * 6 + 6; ++v) vertices[v].position.x += move;
      if (!IsSkipped(j, length)) ++gap;
    }
    ++character;  // the line break's own six vertices
    lineStart = lineEnd + 1;
  }
  mesh.ReplaceWithTriangleStream(std::move(vertices));
}

}  // namespace Halcyra
