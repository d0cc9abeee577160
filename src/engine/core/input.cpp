/*
 * Keeps player input in two copies of one state: injecting calls write the first, queries read the
 * second, and BeginFrame carries the first over to the second. Whatever is injected therefore
 * stays invisible to the getters until the next BeginFrame. Getters and injecting calls alike make
 * sure the LatchInput hook exists, so callers need no setup step.
 */
#include "engine/core/input.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"

namespace engine {

namespace {

// Keys and mouse buttons share one table; buttons use the Mouse0.. codes, as GetKey(Mouse0) expects.
struct ButtonState {
  bool held = false;
  bool went_down = false;
  bool went_up = false;
};

struct InputState {
  std::map<int, ButtonState> buttons;
  Vector3 mouse_position;
  std::vector<Touch> touches;
  std::string text;
};

InputState injected;
InputState latched;

// The engine latches input in its LatchInput phase once anything has used Input.
void EnsureLatchHook() {
  // The static initialiser runs once, so the hook is added a single time however often this is
  // called.
  static const bool registered = [] {
    Engine::Instance().AddPhaseHook(FramePhase::LatchInput, [] { Input::BeginFrame(); });
    return true;
  }();
  (void)registered;
}

int MouseCode(int button) {
  if (button < 0 || button > 2)
    throw std::out_of_range("mouse button " + std::to_string(button) + " is not 0, 1 or 2");
  // Relies on the mouse codes being consecutive: button 2 gives 323 + 2 = 325, which is Mouse2.
  return static_cast<int>(KeyCode::Mouse0) + button;
}

void Press(int code) {
  EnsureLatchHook();
  ButtonState& state = injected.buttons[code];
  // Only a change from up to down sets the edge, so pressing a key that is already held does not
  // make GetKeyDown true again.
  if (!state.held) state.went_down = true;
  state.held = true;
}

void Release(int code) {
  EnsureLatchHook();
  ButtonState& state = injected.buttons[code];
  if (state.held) state.went_up = true;
  state.held = false;
}

const ButtonState& LatchedState(int code) {
  EnsureLatchHook();
  static const ButtonState released;
  // Unlike operator[], find adds no entry for a key that was merely asked about.
  auto it = latched.buttons.find(code);
  return it == latched.buttons.end() ? released : it->second;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return LatchedState(static_cast<int>(key)).held; }

bool Input::GetKeyDown(KeyCode key) { return LatchedState(static_cast<int>(key)).went_down; }

bool Input::GetKeyUp(KeyCode key) { return LatchedState(static_cast<int>(key)).went_up; }

bool Input::anyKey() {
  EnsureLatchHook();
  for (const auto& [code, state] : latched.buttons) {
    if (state.held) return true;
  }
  return false;
}

bool Input::anyKeyDown() {
  EnsureLatchHook();
  for (const auto& [code, state] : latched.buttons) {
    // A key tapped between two frames counts here, although anyKey is false for it.
    if (state.went_down) return true;
  }
  return false;
}

bool Input::GetMouseButton(int button) { return LatchedState(MouseCode(button)).held; }

bool Input::GetMouseButtonDown(int button) { return LatchedState(MouseCode(button)).went_down; }

bool Input::GetMouseButtonUp(int button) { return LatchedState(MouseCode(button)).went_up; }

Vector3 Input::mousePosition() {
  EnsureLatchHook();
  return latched.mouse_position;
}

int Input::touchCount() {
  EnsureLatchHook();
  return static_cast<int>(latched.touches.size());
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("touch index " + std::to_string(index) + " out of range");
  }
  return latched.touches[static_cast<size_t>(index)];
}

// The span views the latched vector, so it must not be kept past the next BeginFrame or Reset.
std::span<const Touch> Input::touches() {
  EnsureLatchHook();
  return latched.touches;
}

const std::string& Input::inputString() {
  EnsureLatchHook();
  return latched.text;
}

void Input::PressKey(KeyCode key) { Press(static_cast<int>(key)); }

void Input::ReleaseKey(KeyCode key) { Release(static_cast<int>(key)); }

void Input::PressMouseButton(int button) { Press(MouseCode(button)); }

void Input::ReleaseMouseButton(int button) { Release(MouseCode(button)); }

void Input::SetMousePosition(Vector3 position) {
  EnsureLatchHook();
  injected.mouse_position = position;
}

void Input::SetTouches(std::vector<Touch> touches) {
  EnsureLatchHook();
  injected.touches = std::move(touches);
}

void Input::TypeText(const std::string& text) {
  EnsureLatchHook();
  injected.text += text;
}

void Input::BeginFrame() {
  // Copied rather than moved, because held keys must stay in injected for the following frames.
  latched.buttons = injected.buttons;
  latched.mouse_position = injected.mouse_position;
  latched.touches = std::move(injected.touches);
  injected.touches.clear();
  latched.text = std::move(injected.text);
  injected.text.clear();
  // The edges belong to the frame that latched them; levels carry on.
  for (auto it = injected.buttons.begin(); it != injected.buttons.end();) {
    it->second.went_down = it->second.went_up = false;
    // Released keys are dropped once their edges are latched; erase returns the next iterator,
    // which keeps the loop valid.
    it = it->second.held ? std::next(it) : injected.buttons.erase(it);
  }
}

// Held keys vanish without a went_up edge, and the phase hook stays registered.
void Input::Reset() {
  injected = {};
  latched = {};
}

}  // namespace engine
