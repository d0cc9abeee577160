/*
 * Turns a tween's elapsed fraction into progress along an easing curve. Evaluate settles the two
 * ends itself, then picks a helper by ease; the helpers work on fractions strictly between 0 and 1
 * and need not hit the ends exactly. In-out forms are scaled so that their halves meet at 0.5.
 * Nothing is stored between calls, so a result depends on the arguments alone.
 */
#include "tween/ease.h"

#include <cmath>

#include "engine/core/math/mathf.h"

namespace tween {
namespace {

using engine::Mathf;

constexpr float kHalfPi = Mathf::PI / 2.0f;
constexpr float kTwoPi = Mathf::PI * 2.0f;
constexpr float kElasticPeriod = 0.3f;

// Multiplies power - 1 times, so a power of 1 or less gives the base itself; the callers here use
// 2 to 5.
float Power(float base, int power) {
  float result = base;
  for (int i = 1; i < power; ++i) result *= base;
  return result;
}
float InPower(float t, int power) { return Power(t, power); }
float OutPower(float t, int power) { return 1.0f - Power(1.0f - t, power); }
float InOutPower(float t, int power) {
  // The factor 2^(power - 1) makes the halves meet: for power 3 at t = 0.5 the first gives 4 ×
  // 0.125 = 0.5 and the second 1 - 1/2 = 0.5.
  return t < 0.5f ? static_cast<float>(1 << (power - 1)) * Power(t, power)
                  : 1.0f - Power(-2.0f * t + 2.0f, power) / 2.0f;
}

// Near t = 0 this is still about 2^-10, or 0.001, so the exact 0 at the start comes from Evaluate.
float InExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float OutExpo(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
  return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                  : 0.5f * (2.0f - std::pow(2.0f, -20.0f * t + 10.0f));
}

// The square root needs t within 0..1, which Evaluate ensures for the circular curves.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
  const float u = 2.0f * t;
  return u < 1.0f ? 0.5f * (1.0f - std::sqrt(1.0f - u * u))
                  : 0.5f * (std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f)) + 1.0f);
}

// The phase shift of an elastic curve; an amplitude below 1 counts as 1.
float ElasticShift(float& amplitude, float period) {
  // Written as a negation so that a NaN amplitude also becomes 1. The amplitude is a reference
  // because the caller must scale its wave with the corrected value. A quarter period is what the
  // formula below gives for amplitude 1, as asin(1) is a quarter turn.
  if (!(amplitude >= 1.0f)) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude) {
  const float shift = ElasticShift(amplitude, kElasticPeriod);
  const float u = t - 1.0f;
  // The shift makes the sine equal -1/amplitude at u = 0, so the curve arrives at 1 whatever the
  // amplitude.
  return -(amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * kTwoPi / kElasticPeriod));
}
float OutElastic(float t, float amplitude) {
  const float shift = ElasticShift(amplitude, kElasticPeriod);
  return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / kElasticPeriod) + 1.0f;
}
float InOutElastic(float t, float amplitude) {
  constexpr float period = kElasticPeriod * 1.5f;
  const float shift = ElasticShift(amplitude, period);
  const float u = 2.0f * t - 1.0f;
  const float wave = std::sin((u - shift) * kTwoPi / period);
  // At u = 0 the wave is -1/amplitude, so both branches give 0.5 there.
  return u < 0.0f ? -0.5f * amplitude * std::pow(2.0f, 10.0f * u) * wave
                  : 0.5f * amplitude * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) {
  const float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
  // Each half is scaled by 0.5, which would also shrink its overshoot, so s is enlarged first. The
  // halves meet at 0.5 for any s.
  s *= 1.525f;
  const float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
  const float v = u - 2.0f;
  return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
}

// Four parabolas of the same steepness, joined where they reach 1. As k is d squared, t = 1/d
// gives 1 in the first piece and 0.25 + 0.75 = 1 in the second; the last piece gives 0.015625 +
// 0.984375 = 1 at t = 1.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
  return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
}

// The flash curves: the value runs between start and end as a cosine wave that reaches the end once
// per flash and returns to the start between flashes, ending on the end. In, out and in-out warp its
// time as the quadratic curves of those names do: the flashes come faster towards the end, the start,
// or both ends.
float FlashWave(float warped, float overshoot) {
  const float flashes = static_cast<float>(Mathf::Max(1, Mathf::RoundToInt(overshoot)));
  // An odd number of half waves is what makes the curve finish on 1. Two flashes give three: the
  // value is 1 at a third of the warped time, 0 at two thirds and 1 at the end.
  return 0.5f * (1.0f - std::cos(Mathf::PI * (2.0f * flashes - 1.0f) * warped));
}

}  // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude) {
  // The negated test sends a NaN fraction to 0 as well.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(Mathf::PI * t));
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return OutCirc(t);
    case Ease::InOutCirc:
      return InOutCirc(t);
    case Ease::InElastic:
      return InElastic(t, s);
    case Ease::OutElastic:
      return OutElastic(t, s);
    case Ease::InOutElastic:
      return InOutElastic(t, s);
    case Ease::InBack:
      return InBack(t, s);
    case Ease::OutBack:
      return OutBack(t, s);
    case Ease::InOutBack:
      return InOutBack(t, s);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOutBounce(t);
    case Ease::Flash:
      return FlashWave(t, s);
    case Ease::InFlash:
      return FlashWave(InPower(t, 2), s);
    case Ease::OutFlash:
      return FlashWave(OutPower(t, 2), s);
    case Ease::InOutFlash:
      return FlashWave(InOutPower(t, 2), s);
    case Ease::Zero:
      return 0.0f;
    case Ease::Unset:
    case Ease::Custom:
      break;
  }
  // Reached by Unset, Custom and values without a case. kDefaultEase must name a case that
  // returns, or this call would recurse without end.
  return Evaluate(kDefaultEase, t, s);
}

}  // namespace tween
