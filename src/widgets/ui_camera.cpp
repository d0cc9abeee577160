/*
 * Turns touches and the mouse into press, drag and click events for the objects under the pointer.
 * The first enabled UICamera drives ProcessEvents from its Update; each pointer then passes
 * through Begin, Move and Release, which keep its Touch in the shared EventState. Raycast picks
 * the target by trying cameras from the highest depth down and searching the scenes for the
 * deepest-drawing box collider. Send delivers an event to the receivers on the target. The hover
 * is tested separately, at most once a frame, by ProcessEvents or by an earlier hoveredObject
 * call.
 */
#include "widgets/ui_camera.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>

#include "engine/render/camera.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/plane.h"
#include "engine/core/math/ray.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "widgets/ui_event_receiver.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace widgets {

namespace {

// One instance serves all UICameras. The cameras are raw pointers that OnEnable adds and OnDisable
// removes. Touches sit in a map, so a reference to one stays valid while other ids are added or
// erased.
struct EventState {
  std::vector<UICamera*> cameras;
  std::map<int32_t, UICamera::Touch> touches;
  engine::Ref<UICamera> current;
  const UICamera::Touch* handling = nullptr;
  engine::Ref<engine::GameObject> hovered;
  int hoveredFrame = -1;  // the frame `hovered` was last made current in
  int hoveredResets = 0;  // the engine's reset count then
  engine::Ref<engine::GameObject> selected;
  std::optional<engine::Vector2> lastPointer;  // where the hover was last tested
};

EventState& State() {
  static EventState state;
  return state;
}

// Marks the touch as the one being handled while the scope lasts.
class Handling {
 public:
  // Keeps the address of the touch, so the scope has to end before that touch is erased. The
  // current camera changes only if the press hit something, and it stays set after the scope.
  explicit Handling(const UICamera::Touch& touch) {
    State().handling = &touch;
    if (touch.pressedCamera) State().current = touch.pressedCamera;
  }
  ~Handling() { State().handling = nullptr; }
  Handling(const Handling&) = delete;
  Handling& operator=(const Handling&) = delete;
};

// Whether the ray meets the collider's box, edges included; toLocal takes world space into the
// collider's object's space.
bool Hits(const engine::BoxCollider& collider, const engine::Matrix4x4& toLocal, const engine::Ray& ray) {
  const engine::Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
  // The direction is not normalised: the distances below are multiples of it, and since the axes
  // share the same multiple they can be compared.
  const engine::Vector3 direction = toLocal.MultiplyVector(ray.direction);
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float c[3] = {collider.center.x, collider.center.y, collider.center.z};
  const float h[3] = {std::fabs(collider.size.x) * 0.5f, std::fabs(collider.size.y) * 0.5f,
                      std::fabs(collider.size.z) * 0.5f};
  // Starting at zero rules out boxes wholly behind the origin, while an origin inside the box
  // still counts as a hit.
  float nearest = 0.0f;
  float farthest = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float low = c[axis] - h[axis];
    const float high = c[axis] + h[axis];
    // A ray parallel to this pair of faces never crosses them, so it hits only if it already runs
    // between them; this also avoids dividing by almost zero.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (o[axis] < low || o[axis] > high) return false;
      continue;
    }
    // For faces at -1 and 1, an origin of 3 and a direction of -1, enter is 4 and leave is 2; the
    // swap restores the order for rays that run backwards. The ray hits when the intervals of the
    // three axes overlap.
    float enter = (low - o[axis]) / d[axis];
    float leave = (high - o[axis]) / d[axis];
    if (enter > leave) std::swap(enter, leave);
    nearest = std::max(nearest, enter);
    farthest = std::min(farthest, leave);
    if (nearest > farthest) return false;
  }
  return true;
}

// How deep a hit object draws: its panel's depth, then its widget's.
struct HitDepth {
  int32_t panel = 0;
  int32_t widget = 0;
  bool operator>(const HitDepth& other) const {
    // The widget depth decides only within equal panel depths: panel 2 with widget 0 beats panel 1
    // with widget 50.
    return panel != other.panel ? panel > other.panel : widget > other.widget;
  }
};

HitDepth DepthOf(const engine::GameObject& object) {
  HitDepth depth;
  if (const UIPanel* panel = object.GetComponentInParent<UIPanel>()) depth.panel = panel->depth;
  if (const UIWidget* widget = object.GetComponent<UIWidget>()) {
    depth.widget = widget->depth();
  } else {
    // A collider without a widget of its own takes the highest depth among the widgets below it.
    // The first one is taken as it is, so depths of -5 and -3 give -3 instead of the initial 0.
    bool found = false;
    for (const UIWidget* below : object.GetComponentsInChildren<UIWidget>()) {
      depth.widget = found ? std::max(depth.widget, below->depth()) : below->depth();
      found = true;
    }
  }
  return depth;
}

// The scene of objects kept across loads is appended separately, so that they can be hit too.
std::vector<engine::Scene*> SearchedScenes() {
  std::vector<engine::Scene*> scenes = engine::Engine::Instance().scenes();
  scenes.push_back(&engine::Engine::Instance().dontDestroyOnLoadScene());
  return scenes;
}

// The search of one camera's hit: the ray, the layers it takes and the best hit so far.
struct HitSearch {
  engine::Ray ray;
  uint32_t mask;
  engine::GameObject* best = nullptr;
  HitDepth bestDepth;

  // Tests the enabled box colliders of the active objects at and below the node, whose parent's space
  // goes to world space by parentToWorld (built up along the walk rather than per collider).
  void Visit(const engine::Transform& node, const engine::Matrix4x4& parentToWorld) {
    engine::GameObject& object = *node.gameObject();
    // Returning here skips the whole subtree, so activeSelf is enough: the walk gets to a node
    // only through active parents.
    if (!object.activeSelf()) return;
    const engine::Matrix4x4 toWorld =
        parentToWorld * engine::Matrix4x4::TRS(node.localPosition(), node.localRotation(), node.localScale());
    // The mask filters this object alone; its children are visited either way, as they may be on
    // other layers.
    if (mask & (1u << object.layer())) Test(object, toWorld);
    for (int i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), toWorld);
  }

  void Test(engine::GameObject& object, const engine::Matrix4x4& toWorld) {
    static const engine::TypeInfo& kCollider = engine::BoxCollider::StaticType();
    for (const auto& component : object.components()) {
      if (!component->GetType().IsA(kCollider)) continue;
      const auto& collider = static_cast<const engine::BoxCollider&>(*component);
      // The inverse is worked out last, so disabled colliders do not cost a matrix inversion.
      if (!collider.enabled || !Hits(collider, toWorld.inverse(), ray)) continue;
      const HitDepth depth = DepthOf(object);
      // The comparison is strict, so of two hits with equal depths the one visited first stays.
      if (!best || depth > bestDepth) {
        best = &object;
        bestDepth = depth;
      }
    }
  }
};

engine::GameObject* HitThrough(const UICamera& camera, const engine::Camera& view, engine::Vector2 point) {
  // A layer must be in both masks to be hit: what the camera does not draw takes no events,
  // whatever eventReceiverMask says.
  HitSearch search{view.ScreenPointToRay({point.x, point.y, 0.0f}),
                   static_cast<uint32_t>(view.cullingMask & camera.eventReceiverMask)};
  for (engine::Scene* scene : SearchedScenes()) {
    for (engine::GameObject* root : scene->GetRootGameObjects())
      search.Visit(*root->transform(), engine::Matrix4x4::identity);
  }
  return search.best;
}

// Runs the event on the target's receivers. The components are first copied into Refs, because a
// handler may add, remove or destroy components; an entry that has become null fails the cast and
// is skipped. An exception is logged and the next receiver still gets the event.
template <class Event>
void Send(const engine::Ref<engine::GameObject>& target, Event event) {
  engine::GameObject* object = target.get();
  if (!object || !object->activeInHierarchy()) return;
  std::vector<engine::Ref<engine::Component>> components(object->components().begin(),
                                                         object->components().end());
  for (const engine::Ref<engine::Component>& entry : components) {
    engine::Component* component = entry.get();
    auto* receiver = dynamic_cast<UIEventReceiver*>(component);
    if (!receiver) continue;
    try {
      event(*receiver);
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), component);
    }
  }
}

float DragThreshold(const UICamera::Touch& touch) {
  // A press that hit nothing has no camera, so fixed thresholds step in: 4 for the mouse and 40
  // for a finger.
  const UICamera* camera = touch.pressedCamera.get();
  if (touch.id == UICamera::kMouseId) return camera ? camera->mouseDragThreshold : 4.0f;
  return camera ? camera->touchDragThreshold : 40.0f;
}

UICamera::Touch& Begin(int32_t id, engine::Vector2 position) {
  UICamera::Touch& touch = State().touches[id];
  // Overwrites whatever an earlier press left under the same id, so no drag state carries over.
  touch = UICamera::Touch{};
  touch.id = id;
  touch.position = position;
  UICamera* camera = nullptr;
  touch.current = UICamera::Raycast(position, &camera);
  touch.pressed = touch.current;
  touch.pressedCamera = camera;
  // Pressing on empty space clears the selection, as the hit is then null. The touch and the
  // selection are complete before OnPress goes out, so handlers can query both.
  State().selected = touch.pressed;
  Handling handling(touch);
  Send(touch.pressed, [](UIEventReceiver& receiver) { receiver.OnPress(true); });
  return touch;
}

void Move(UICamera::Touch& touch, engine::Vector2 position) {
  engine::Vector2 delta = position - touch.position;
  touch.position = position;
  // Stored before the early return, so that a pointer at rest reads as a zero delta instead of its
  // last movement.
  touch.delta = delta;
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  touch.totalDelta = touch.totalDelta + delta;
  if (!touch.dragStarted) {
    // With a threshold of 4, a move of 3 along x sends nothing; a further 2 brings the total to 5
    // and starts the drag. That first OnDrag carries the whole 5, so the distance held back is not
    // lost, and later ones carry just their own step.
    if (touch.totalDelta.magnitude() <= DragThreshold(touch)) return;
    touch.dragStarted = true;
    delta = touch.totalDelta;
    touch.delta = delta;
  }
  Handling handling(touch);
  // Drags go to the object that was pressed, even when the pointer has left it.
  Send(touch.pressed, [delta](UIEventReceiver& receiver) { receiver.OnDrag(delta); });
}

void Release(int32_t id, bool mayClick) {
  auto found = State().touches.find(id);
  if (found == State().touches.end()) return;
  UICamera::Touch& touch = found->second;
  // Move does not update the object under the pointer, so it is looked up again here for the click
  // test.
  touch.current = UICamera::Raycast(touch.position);
  {
    Handling handling(touch);
    Send(touch.pressed, [](UIEventReceiver& receiver) { receiver.OnPress(false); });
    // A click needs a release over the object that was pressed, without a drag in between. The
    // test runs after OnPress(false), so it sees what that handler did to the object.
    const bool click = mayClick && !touch.dragStarted && touch.pressed && touch.current == touch.pressed;
    if (click) Send(touch.pressed, [](UIEventReceiver& receiver) { receiver.OnClick(); });
  }
  State().touches.erase(id);
}

// A pointer whose start was not seen, for example because no UICamera was enabled then, is pressed
// at its present position. The Move that follows has a zero delta and sends nothing.
UICamera::Touch& Known(int32_t id, engine::Vector2 position) {
  auto found = State().touches.find(id);
  return found != State().touches.end() ? found->second : Begin(id, position);
}

void ProcessTouch(const engine::Touch& input) {
  switch (input.phase) {
    case engine::TouchPhase::Began:
      Begin(input.fingerId, input.position);
      return;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      Move(Known(input.fingerId, input.position), input.position);
      return;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      // The last movement is applied before the release, so one that crosses the threshold still
      // makes it a drag and prevents the click. A cancelled touch gets OnPress(false) but no
      // click.
      Move(Known(input.fingerId, input.position), input.position);
      Release(input.fingerId, input.phase == engine::TouchPhase::Ended);
      return;
  }
}

engine::Vector2 MousePointer() {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  return {mouse.x, mouse.y};
}

// Makes the hover this frame's, once a frame, whoever asks first: tested again when the pointer moved or
// the primary button is held or released; a still pointer keeps it unless it was deactivated.
void RefreshHovered() {
  EventState& state = State();
  const int resets = engine::Engine::Instance().resets();
  // The reset count is compared too, so a hover kept from before an engine reset is not reused
  // when the frame number happens to match.
  if (state.hoveredFrame == engine::Time::frameCount() && state.hoveredResets == resets) return;
  state.hoveredFrame = engine::Time::frameCount();
  state.hoveredResets = resets;
  const engine::Vector2 pointer = MousePointer();
  const bool buttonActive = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0);
  // No last pointer means that nothing was tested yet or that the last camera went away, so a test
  // is due even if the pointer is still.
  if (!state.lastPointer || *state.lastPointer != pointer || buttonActive) {
    state.hovered = UICamera::Raycast(pointer);
  } else if (state.hovered && !state.hovered->activeInHierarchy()) {
    state.hovered.reset();
  }
  state.lastPointer = pointer;
}

void ProcessMouse(engine::Vector2 position) {
  if (engine::Input::GetMouseButtonDown(0)) {
    Begin(UICamera::kMouseId, position);
  } else if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) {
    Move(Known(UICamera::kMouseId, position), position);
  }
  // Separate from the branches above, so a press and release within one frame go through Begin and
  // Release and can still click.
  if (engine::Input::GetMouseButtonUp(0)) Release(UICamera::kMouseId, true);
}

}  // namespace

const std::vector<UICamera*>& UICamera::list() { return State().cameras; }

UICamera* UICamera::currentCamera() { return State().current.get(); }

const UICamera::Touch* UICamera::currentTouch() { return State().handling; }

engine::GameObject* UICamera::hoveredObject() {
  RefreshHovered();
  return State().hovered.get();
}

engine::GameObject* UICamera::GetPressed(int32_t touchId) {
  auto found = State().touches.find(touchId);
  return found == State().touches.end() ? nullptr : found->second.pressed.get();
}

std::vector<engine::GameObject*> UICamera::pressedObjects() {
  std::vector<engine::GameObject*> pressed;
  for (const auto& [id, touch] : State().touches) {
    if (engine::GameObject* object = touch.pressed.get()) pressed.push_back(object);
  }
  return pressed;
}

engine::GameObject* UICamera::selectedObject() { return State().selected.get(); }

engine::GameObject* UICamera::Raycast(engine::Vector2 screenPoint, UICamera** camera) {
  // Sorts a copy, because the order of the shared list decides which camera drives the events in
  // Update.
  std::vector<UICamera*> cameras = State().cameras;
  // Higher depths come first; the stable sort leaves cameras of equal depth in the order they were
  // enabled.
  std::stable_sort(cameras.begin(), cameras.end(), [](UICamera* a, UICamera* b) {
    const engine::Camera* first = a->cachedCamera();
    const engine::Camera* second = b->cachedCamera();
    return (first ? first->depth : 0.0f) > (second ? second->depth : 0.0f);
  });
  if (camera) *camera = nullptr;
  for (UICamera* candidate : cameras) {
    const engine::Camera* view = candidate->cachedCamera();
    if (!view || !view->isActiveAndEnabled() || !view->pixelRect().Contains(screenPoint)) continue;
    // The first camera with a hit ends the search, so widget depths are never compared across
    // cameras. A miss leaves the current camera as it was, while a hit sets it even when only the
    // hover is tested.
    if (engine::GameObject* hit = HitThrough(*candidate, *view, screenPoint)) {
      State().current = candidate;
      if (camera) *camera = candidate;
      return hit;
    }
  }
  return nullptr;
}

void UICamera::ProcessEvents() {
  // Comes first, so that handlers run by the events below find this frame's hover.
  RefreshHovered();
  for (const engine::Touch& touch : engine::Input::touches()) ProcessTouch(touch);
  ProcessMouse(MousePointer());
}

engine::Camera* UICamera::cachedCamera() const { return GetComponent<engine::Camera>(); }

std::optional<engine::Vector3> UICamera::ScreenPointOnPlane(engine::Vector2 screenPoint,
                                                            const engine::Transform& surface) const {
  const engine::Camera* view = cachedCamera();
  if (!view) return std::nullopt;
  const engine::Ray ray = view->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  // The plane passes through the surface's position, with the surface's own back direction as its
  // normal, so it follows the surface's rotation.
  const engine::Plane plane(surface.TransformDirection(engine::Vector3::back), surface.position());
  float enter = 0.0f;
  // A failed raycast is refused only when its distance is zero; any other distance is used, even
  // though the call returned false.
  if (!plane.Raycast(ray, enter) && enter == 0.0f) return std::nullopt;
  return ray.GetPoint(enter);
}

void UICamera::OnEnable() { State().cameras.push_back(this); }

void UICamera::OnDisable() {
  EventState& state = State();
  std::erase(state.cameras, this);
  // While another camera remains enabled, touches, hover and selection carry on; they are cleared
  // only with the last one.
  if (!state.cameras.empty()) return;
  state.touches.clear();
  state.hovered.reset();
  // Lets a camera enabled again within the same frame get a new hover test.
  state.hoveredFrame = -1;
  state.current.reset();
  state.selected.reset();
  state.lastPointer.reset();
}

void UICamera::Update() {
  // Only the front camera processes, so several cameras do not send the same events twice; when it
  // is disabled, the next in the list takes over.
  if (!State().cameras.empty() && State().cameras.front() == this) ProcessEvents();
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UICamera, "UICamera")
