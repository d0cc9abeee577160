#pragma once

#include "tween/tween_enums.h"

namespace tween {

// The progress of an ease at fraction t of a tween's duration: exactly 0 at t <= 0 and 1 at t >= 1,
// and between them the ease's curve, which back and elastic eases take beyond 0..1. The overshoot
// is the back curves' overshoot, the elastic curves' amplitude (at least 1; the period is 0.3 of the
// duration, 0.45 in-out) and, rounded and at least 1, the flash curves' number of flashes. Unset,
// Custom and numbers outside the table ease as kDefaultEase; Zero stays at 0 until t reaches 1.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot);

}  // namespace tween
