#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

// Key numbers as the engine numbers them (letters are their lower-case character codes).
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
  Mouse0 = 323,
  Mouse1,
  Mouse2,
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// The player's input as the game reads it during a frame. Nothing real feeds it on a headless host:
// tests and tools inject presses, releases, the mouse position and touches on the main thread between
// frames, and the engine latches them in its LatchInput phase (BeginFrame), so a frame sees one
// steady state.
// A press and release injected between two frames make GetKeyDown and GetKeyUp both true in the next.
// Pixel positions are measured from the bottom-left corner of the screen.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Buttons 0 (primary), 1 (secondary) and 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static int touchCount();
  // Throws std::out_of_range for an index outside 0..touchCount() - 1.
  static Touch GetTouch(int index);
  static std::span<const Touch> touches();
  // The text typed in this frame, UTF-8; a backspace is "\b".
  static const std::string& inputString();

  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  static void SetMousePosition(Vector3 position);
  // The touches of the next frame only; each frame without injected touches has none.
  static void SetTouches(std::vector<Touch> touches);
  // Text typed before the next frame, appended to what was typed since the last one.
  static void TypeText(const std::string& text);

  // Makes what was injected since the last call the state of the frame that starts now.
  static void BeginFrame();
  // Forgets every injected and latched state.
  static void Reset();
};

}  // namespace engine
