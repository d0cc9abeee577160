/*
 * Turns the mouse position and button 0 into pointer events on canvas objects. Each Run finds the
 * topmost graphic under the pointer, sends exit and enter if the object there changed, and then
 * handles at most one of press, drag or release by comparing the button with the previous run. A
 * single static PointerState carries the hovered and pressed objects, the last position and the
 * button between runs.
 */
#include "engine/canvas/canvas_events.h"

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_update.h"
#include "engine/canvas/graphic.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// The objects are held as Ref, which turns null when the object is destroyed, because they must
// last from one frame to the next.
struct PointerState {
  Ref<GameObject> hovered;
  Ref<GameObject> pressed;  // the object hit when the button went down
  Vector2 lastPosition;
  bool down = false;
  bool hooked = false;
};

PointerState& State() {
  static PointerState state;
  return state;
}

// Sibling indices from the root down: a later sibling or a child compares greater, so it lies on top.
std::vector<int> HierarchyPath(const Transform* node) {
  std::vector<int> path;
  for (; node; node = node->parent()) path.insert(path.begin(), node->GetSiblingIndex());
  return path;
}

// A graphic without a canvas above it takes no hits. The graphic's own filter is asked last, once
// the point is known to lie in the rectangle.
bool Takes(const Graphic& graphic, Vector2 point) {
  if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
  const Canvas* canvas = graphic.canvas();
  const RectTransform* rect = graphic.rectTransform();
  if (!canvas || !rect) return false;
  const Camera* camera = canvas->eventCamera();
  return RectTransform::RectangleContainsScreenPoint(*rect, point, camera) &&
         graphic.IsRaycastLocationValid(point, camera);
}

const Camera* CameraOf(const GameObject* object) {
  const Canvas* canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
  return canvas ? canvas->eventCamera() : nullptr;
}

}  // namespace

GameObject* CanvasEvents::ParentOf(const GameObject* object) {
  Transform* parent = object->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

void CanvasEvents::EnsureHook() {
  if (State().hooked) return;
  State().hooked = true;
  Engine::Instance().AddLeadPhaseHook(FramePhase::Update, [] { Run(); });
}

Graphic* CanvasEvents::RaycastTopmost(Vector2 screenPoint) {
  Graphic* best = nullptr;
  std::vector<int> bestPath;
  for (Graphic* graphic : CanvasUpdate::graphics()) {
    if (!Takes(*graphic, screenPoint)) continue;
    std::vector<int> path = HierarchyPath(graphic->transform());
    // The first differing index decides, so {0, 2} lies above {0, 1, 5}; a path also lies above
    // its own prefix, so {0, 2, 0} beats {0, 2}. On equal paths, as with two graphics on one
    // object, the one enabled later wins.
    if (best && path < bestPath) continue;
    best = graphic;
    bestPath = std::move(path);
  }
  return best;
}

void CanvasEvents::Run() {
  PointerState& state = State();
  const Vector3 mouse = Input::mousePosition();
  const Vector2 position(mouse.x, mouse.y);
  Graphic* hit = RaycastTopmost(position);
  PointerEventData event;
  event.position = position;
  event.delta = position - state.lastPosition;
  event.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;
  event.eventCamera = CameraOf(event.pointerCurrentRaycast.get());
  state.lastPosition = position;

  GameObject* over = event.pointerCurrentRaycast.get();
  if (over != state.hovered.get()) {
    GameObject* left = state.hovered.get();
    state.hovered = over;
    // Handlers are compared, not the objects hit: moving from a button's label to its background
    // changes the object, but both lead to the same handler, so neither exit nor enter is sent.
    if (GetEventHandler<PointerExitHandler>(left) != GetEventHandler<PointerExitHandler>(over) || !over) {
      ExecuteHierarchy<PointerExitHandler>(left, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
    }
    if (GetEventHandler<PointerEnterHandler>(left) != GetEventHandler<PointerEnterHandler>(over) || !left) {
      ExecuteHierarchy<PointerEnterHandler>(over, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
  }

  const bool down = Input::GetMouseButton(0);
  if (down && !state.down) {
    // This may be null. A press on empty space then sends no down, drag, up or click, even if the
    // pointer moves onto a graphic before the release.
    state.pressed = over;
    event.pointerPress = over;
    ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
  } else if (down && event.delta != Vector2::zero) {
    event.pointerPress = state.pressed;
    // Drags go to the object pressed, so they continue after the pointer has left it.
    ExecuteHierarchy<DragHandler>(state.pressed.get(), [&](DragHandler& h) { h.OnDrag(event); });
  } else if (!down && state.down) {
    GameObject* pressed = state.pressed.get();
    event.pointerPress = pressed;
    ExecuteHierarchy<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* clicked = GetEventHandler<PointerClickHandler>(pressed);
    // Pressing a button's label and releasing over its background still counts as a click, since
    // both resolve to the button. The null check keeps two places without a handler from matching.
    if (clicked && clicked == GetEventHandler<PointerClickHandler>(over)) {
      Execute<PointerClickHandler>(clicked, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    state.pressed = nullptr;
  }
  state.down = down;
}

void CanvasEvents::Reset() {
  // The engine still holds the phase hook after a reset; losing this flag would let EnsureHook add
  // a second one and run the events twice a frame.
  const bool hooked = State().hooked;
  State() = PointerState{};
  State().hooked = hooked;
}

}  // namespace engine
