/*
 * Keeps one process-wide random stream and derives numbers, points and rotations from it. Current
 * makes the state on first use and NextWord advances it, so results depend on the order and number
 * of draws. Restoring a saved state replays the numbers that followed it.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

#include "base/host_config.h"
#include "engine/core/math/mathf.h"

namespace engine {

namespace {

Random::State Seeded(uint32_t seed) {
  // The usual Mersenne-style spread of one word over four, so nearby seeds give unrelated streams.
  Random::State state{};
  state.s0 = seed;
  // The added 1 keeps the state from being all zero, which xorshift could never leave: seed 0
  // gives s1 = 1.
  state.s1 = state.s0 * 1812433253u + 1u;
  state.s2 = state.s1 * 1812433253u + 1u;
  state.s3 = state.s2 * 1812433253u + 1u;
  return state;
}

Random::State& Current() {
  static Random::State state = [] {
    const base::HostConfig& config = base::HostConfig::Current();
    uint32_t seed = config.Has("random.seed") ? static_cast<uint32_t>(config.GetInt("random.seed", 0))
                                               : std::random_device{}();
    return Seeded(seed);
  }();
  return state;
}

uint32_t NextWord() {
  Random::State& s = Current();
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

}  // namespace

void Random::InitState(int seed) { Current() = Seeded(static_cast<uint32_t>(seed)); }

Random::State Random::state() { return Current(); }

void Random::setState(State state) { Current() = state; }

float Random::value() { return static_cast<float>((NextWord() & 0x7FFFFFu) / static_cast<double>(0x7FFFFFu)); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  // Equal bounds would make the width 0 and the remainder below undefined.
  if (min == max) return min;
  // Widened first, since the distance between two ints can overflow an int. Range(5, 2) has span
  // -3 and width 3, so offsets 0 to 2 give 5, 4 or 3.
  int64_t span = static_cast<int64_t>(max) - min;
  uint64_t width = static_cast<uint64_t>(span < 0 ? -span : span);
  int64_t offset = static_cast<int64_t>(NextWord() % width);
  // Below max when min < max; above max (and up to min) when the bounds come reversed.
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 Random::insideUnitCircle() {
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  // Area grows with the square of the radius, so the square root spreads points evenly over the
  // disc.
  float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  float ring = std::sqrt(1.0f - z * z);
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
  return Quaternion{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}.normalized();
}

}  // namespace engine
