/*
 * Turns the flat node list of a finished pass into rectangles. Group sizes are measured from the
 * last node back to the first, then areas and drawn rectangles get their fixed positions, then the
 * Arranger walks down from the top-level column and from each area, handing out space. Nodes and
 * commands are parallel: index i in one describes index i in the other, and child links are
 * indices too. Nodes work in GUI units until the last step, which applies each call's matrix and
 * writes the result into the command. The steps depend on each other's results, so their order is
 * fixed.
 */
#include <algorithm>
#include <cmath>

#include "engine/gui/gui_layout_node.h"

namespace engine::gui_detail {

namespace {

bool IsGroup(LayoutShape shape) {
  return shape == LayoutShape::Row || shape == LayoutShape::Column || shape == LayoutShape::Area ||
         shape == LayoutShape::Scroll;
}

// Areas and drawn rectangles are placed by their calls, not by their group.
bool IsLaidOut(LayoutShape shape) {
  // A thumb is linked into the same child list as its slider, so without this test it would take
  // up room of its own beside the slider.
  return shape != LayoutShape::Area && shape != LayoutShape::Free && shape != LayoutShape::Thumb;
}

float Along(Vector2 v, bool horizontal) { return horizontal ? v.x : v.y; }
float Across(Vector2 v, bool horizontal) { return horizontal ? v.y : v.x; }
float MarginAlong(const RectOffset& m, bool horizontal) { return horizontal ? m.horizontal() : m.vertical(); }
float MarginAcross(const RectOffset& m, bool horizontal) {
  return horizontal ? m.vertical() : m.horizontal();
}

// The natural size of a group's laid-out children: summed along the axis, the largest across it.
Vector2 ChildrenNatural(const std::vector<LayoutNode>& nodes, const LayoutNode& group, bool horizontal) {
  // Margins of neighbours add up and do not overlap. In a row, children 40 and 60 wide with 4 of
  // horizontal margin each ask for 44 + 64 = 108; the height is that of the tallest child with its
  // margins. A group without children yields zero.
  float along = 0;
  float across = 0;
  for (int i = group.firstChild; i >= 0; i = nodes[i].nextSibling) {
    const LayoutNode& child = nodes[i];
    if (!IsLaidOut(child.shape)) continue;
    along += Along(child.natural, horizontal) + MarginAlong(child.margin, horizontal);
    across = std::max(across, Across(child.natural, horizontal) + MarginAcross(child.margin, horizontal));
  }
  return horizontal ? Vector2(along, across) : Vector2(across, along);
}

// Lets a stretch request travel upwards: a group with a stretching child stretches too, so the
// child has room to grow into. Flexible spaces take part through the flag AddSpace sets for the
// axis of their group.
bool AnyChildExpands(const std::vector<LayoutNode>& nodes, const LayoutNode& group, bool width) {
  for (int i = group.firstChild; i >= 0; i = nodes[i].nextSibling) {
    if (IsLaidOut(nodes[i].shape) && (width ? nodes[i].expandWidth : nodes[i].expandHeight)) return true;
  }
  return false;
}

// Children come after their group, so one backward sweep measures every group after its children.
void MeasureGroups(std::vector<LayoutNode>& nodes) {
  // The index is unsigned, so it is tested before it is decremented; an empty list ends at once.
  for (size_t i = nodes.size(); i-- > 0;) {
    LayoutNode& node = nodes[i];
    if (!IsGroup(node.shape)) continue;
    Vector2 content = ChildrenNatural(nodes, node, node.shape == LayoutShape::Row);
    if (node.shape == LayoutShape::Scroll) {
      // A scroll view shows what fits and asks for no more than its padding.
      node.contentNatural = content;
      content = Vector2();
    }
    // A fixed side keeps the size stored by BeginGroup, and that size already includes the
    // padding. A free side is content plus padding: content 108 wide with 5 of padding on both
    // sides asks for 118.
    if (!node.fixedWidth) node.natural.x = content.x + node.padding.horizontal();
    if (!node.fixedHeight) node.natural.y = content.y + node.padding.vertical();
    // BeginGroup has already settled whether a scroll view stretches; its children have no say in
    // it.
    if (node.shape == LayoutShape::Scroll) continue;
    // Only groups without an explicit option inherit from their children, and a fixed side never
    // does. The children's own flags are final here because of the backward sweep.
    if (node.expandWidthOption < 0) node.expandWidth = !node.fixedWidth && AnyChildExpands(nodes, node, true);
    if (node.expandHeightOption < 0)
      node.expandHeight = !node.fixedHeight && AnyChildExpands(nodes, node, false);
  }
}

// Padding of 10 on every side turns {0, 0, 100, 50} into {10, 10, 80, 30}.
Rect Inset(Rect rect, const RectOffset& padding) {
  return {rect.x + padding.left, rect.y + padding.top, rect.width - padding.horizontal(),
          rect.height - padding.vertical()};
}

// Holds references to both lists and writes only the nodes' resolved rectangles. Arrange and
// ArrangeChildren call each other down the tree, so the natural sizes and stretch flags must be
// final before the first call.
class Arranger {
 public:
  explicit Arranger(std::vector<GUICommand>& commands, std::vector<LayoutNode>& nodes)
      : commands_(commands), nodes_(nodes) {}

  // Places the laid-out children starting at `first` inside `inner`, one after another along the axis.
  // What the axis has left goes to the flexible spaces, or without any to the children that expand
  // along it, in equal shares. Across the axis a child that expands that way fills the group.
  void ArrangeChildren(int first, Rect inner, bool horizontal) {
    // First walk: adds up what the children ask for and counts who may take the rest. Nothing is
    // placed until the share is known.
    float used = 0;
    int flexible = 0;
    int expanding = 0;
    for (int i = first; i >= 0; i = nodes_[i].nextSibling) {
      const LayoutNode& child = nodes_[i];
      if (!IsLaidOut(child.shape)) continue;
      used += Along(child.natural, horizontal) + MarginAlong(child.margin, horizontal);
      flexible += child.shape == LayoutShape::Flexible;
      // Flexible spaces are counted here as well, which does no harm: as soon as there is one, the
      // other count decides.
      expanding += ExpandsAlong(child, horizontal);
    }
    const float leftover = (horizontal ? inner.width : inner.height) - used;
    const int takers = flexible > 0 ? flexible : expanding;
    // In a column 300 high whose children ask for 50, 250 is left, so two flexible spaces get 125
    // each. When the children ask for more than there is, the share is 0: they keep their natural
    // sizes and run past the end of the group.
    const float share = leftover > 0 && takers > 0 ? leftover / static_cast<float>(takers) : 0;

    float position = horizontal ? inner.x : inner.y;
    for (int i = first; i >= 0; i = nodes_[i].nextSibling) {
      LayoutNode& child = nodes_[i];
      if (!IsLaidOut(child.shape)) continue;
      // Has to pick the same children that were counted as takers above, or the shares would not
      // add up to the leftover.
      const bool takes =
          flexible > 0 ? child.shape == LayoutShape::Flexible : ExpandsAlong(child, horizontal);
      // The share comes on top of the natural size, so stretching children with different natural
      // sizes do not end up equal.
      const float along = Along(child.natural, horizontal) + (takes ? share : 0);
      const float innerAcross = horizontal ? inner.height : inner.width;
      const bool fills = horizontal ? child.expandHeight : child.expandWidth;
      const float across =
          fills ? innerAcross - MarginAcross(child.margin, horizontal) : Across(child.natural, horizontal);
      if (horizontal) {
        position += child.margin.left;
        Arrange(i, {position, inner.y + child.margin.top, along, across});
        position += along + child.margin.right;
      } else {
        position += child.margin.top;
        Arrange(i, {inner.x + child.margin.left, position, across, along});
        position += along + child.margin.bottom;
      }
    }
  }

  // Stores the rectangle before going into the children. The rectangle excludes the node's margin,
  // which ArrangeChildren has already taken off, but includes its padding.
  void Arrange(int index, Rect rect) {
    LayoutNode& node = nodes_[index];
    node.resolved = rect;
    switch (node.shape) {
      case LayoutShape::Row:
      case LayoutShape::Column:
        ArrangeChildren(node.firstChild, Inset(rect, node.padding), node.shape == LayoutShape::Row);
        break;
      case LayoutShape::Area:
        ArrangeChildren(node.firstChild, Inset(rect, node.padding), false);
        break;
      case LayoutShape::Scroll: {
        Rect inner = Inset(rect, node.padding);
        const Vector2 offset = commands_[index].scrollPosition;
        // The content moves against the scroll position: a y of 50 lifts it by 50. It is at least
        // as large as the view, so that stretching children and flexible spaces can still fill a
        // view with little content. Children may get rectangles outside the view, as nothing is
        // clipped here.
        Rect content{inner.x - offset.x, inner.y - offset.y, std::max(node.contentNatural.x, inner.width),
                     std::max(node.contentNatural.y, inner.height)};
        ArrangeChildren(node.firstChild, content, false);
        break;
      }
      default:
        break;
    }
    // A slider is a leaf, so the switch does nothing for it. The thumb is derived from the
    // slider's resolved rectangle and has to wait until that is set.
    if (commands_[index].id.kind == GUICommandKind::HorizontalSlider) PlaceThumb(index);
  }

 private:
  static bool ExpandsAlong(const LayoutNode& node, bool horizontal) {
    if (node.shape == LayoutShape::Flexible) return true;
    return horizontal ? node.expandWidth : node.expandHeight;
  }

  // The thumb sits on the track at the slider's value, clamped to the track's ends.
  void PlaceThumb(int slider) {
    const GUICommand& track = commands_[slider];
    // Relies on the thumb being the very next node after its slider, which is how AddThumb links
    // the two.
    LayoutNode& thumb = nodes_[slider + 1];
    Rect inner = Inset(nodes_[slider].resolved, nodes_[slider].padding);
    const float range = track.maximum - track.minimum;
    // An empty range would divide by zero, so it puts the thumb at the start. A reversed range
    // works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    const float t = range != 0 ? std::clamp((track.value - track.minimum) / range, 0.0f, 1.0f) : 0.0f;
    // The left edge travels over the track's width minus the thumb's. With an inner width of 110,
    // a thumb of 10 and t = 0.25, it sits 25 from the start. A thumb wider than the track stays at
    // the start.
    thumb.resolved = {inner.x + t * std::max(inner.width - thumb.natural.x, 0.0f), inner.y, thumb.natural.x,
                      thumb.natural.y};
  }

  std::vector<GUICommand>& commands_;
  std::vector<LayoutNode>& nodes_;
};

// Areas and drawn rectangles are relative to their enclosing area, which comes before them.
void PlaceGivenRectangles(std::vector<LayoutNode>& nodes) {
  // The forward walk matters: an enclosing area must be resolved before anything inside it. An
  // area at (100, 50) holding another at (10, 10) puts the inner one at (110, 60). The origin is
  // the area's outer corner, so its padding does not shift these rectangles, and neither does a
  // scroll view between them.
  for (LayoutNode& node : nodes) {
    if (node.shape != LayoutShape::Area && node.shape != LayoutShape::Free) continue;
    Vector2 origin = node.area >= 0 ? nodes[node.area].resolved.position() : Vector2();
    node.resolved = {origin.x + node.given.x, origin.y + node.given.y, node.given.width, node.given.height};
  }
}

// The bounds of the rectangle's corners under the matrix.
Rect Transform(const Matrix4x4& matrix, Rect rect) {
  if (matrix.isIdentity()) return rect;
  Vector2 low(INFINITY, INFINITY);
  Vector2 high(-INFINITY, -INFINITY);
  // All four corners are needed because under a rotation any of them can become the outermost one.
  for (Vector2 corner :
       {rect.min(), rect.max(), Vector2(rect.xMin(), rect.yMax()), Vector2(rect.xMax(), rect.yMin())}) {
    Vector3 p = matrix.MultiplyPoint3x4({corner.x, corner.y, 0});
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace

void ResolveLayout(std::vector<GUICommand>& commands, std::vector<LayoutNode>& nodes, int rootFirstChild,
                   Rect screen) {
  MeasureGroups(nodes);
  PlaceGivenRectangles(nodes);
  Arranger arranger(commands, nodes);
  arranger.ArrangeChildren(rootFirstChild, screen, false);
  // Areas are skipped as children, so each one, nested or not, is started from here with the
  // rectangle it already has.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].shape == LayoutShape::Area) arranger.Arrange(static_cast<int>(i), nodes[i].resolved);
  }
  // The matrix comes last and goes only into the command. Each node uses the matrix of its own
  // call, so a group's matrix is not applied a second time to its children.
  for (size_t i = 0; i < nodes.size(); ++i) commands[i].rect = Transform(nodes[i].matrix, nodes[i].resolved);
}

}  // namespace engine::gui_detail
