#pragma once

#include <cstdint>

// The numbers of the tweening package that content and scripts store (docs/tweens.md).
namespace tween {

// How a tween's elapsed fraction becomes its progress.
enum class Ease : int32_t {
  Unset = 0,  // the default ease, or the tween's curve when it has one
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
  Zero = 36,    // holds the start value; the end value comes with completion
  Custom = 37,  // the tween's curve; the default ease without one
};

// The ease of a tween that sets none, and the overshoot of one that gives none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// How a rotation tween turns from its start to its end angles.
enum class RotateMode : int32_t {
  Fast = 0,           // to the rotation of the end angles, the shortest way
  FastBeyond360 = 1,  // the start's Euler angles lerped to the end angles, whole turns included
  WorldAxisAdd = 2,   // Euler(end * t) * start: the end angles added about the world axes
  LocalAxisAdd = 3,   // start * Euler(end * t): the end angles added about the local axes
};

// How a path joins its points.
enum class PathType : int32_t {
  Linear = 0,      // straight segments
  CatmullRom = 1,  // a Catmull-Rom curve through every point
};

}  // namespace tween
