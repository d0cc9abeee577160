#pragma once

#include <memory>
#include <utility>

#include "engine/assets/cubemap.h"
#include "engine/core/math/color.h"

namespace engine {

// Where ambient light comes from; the numbers are the engine's.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The global lighting settings every camera renders with, unless code changes them around a
// camera's render. The ambient light and the sky colour are two settings here.
class RenderSettings {
 public:
  struct State {
    AmbientMode ambientMode = AmbientMode::Skybox;
    float ambientIntensity = 1.0f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    std::shared_ptr<Cubemap> customReflection;
    bool fog = false;
    bool operator==(const State&) const = default;
  };

  static AmbientMode ambientMode() { return state().ambientMode; }
  static void set_ambientMode(AmbientMode mode) { state().ambientMode = mode; }
  static float ambientIntensity() { return state().ambientIntensity; }
  static void set_ambientIntensity(float intensity) { state().ambientIntensity = intensity; }
  static Color ambientLight() { return state().ambientLight; }
  static void set_ambientLight(Color color) { state().ambientLight = color; }
  static Color ambientSkyColor() { return state().ambientSkyColor; }
  static void set_ambientSkyColor(Color color) { state().ambientSkyColor = color; }
  static Color ambientEquatorColor() { return state().ambientEquatorColor; }
  static void set_ambientEquatorColor(Color color) { state().ambientEquatorColor = color; }
  static Color ambientGroundColor() { return state().ambientGroundColor; }
  static void set_ambientGroundColor(Color color) { state().ambientGroundColor = color; }
  static const std::shared_ptr<Cubemap>& customReflection() { return state().customReflection; }
  static void set_customReflection(std::shared_ptr<Cubemap> cubemap) {
    state().customReflection = std::move(cubemap);
  }
  static bool fog() { return state().fog; }
  static void set_fog(bool fog) { state().fog = fog; }

  // All settings at once: what the frame log keeps with every draw.
  static const State& current() { return state(); }
  static void set_current(State settings) { state() = std::move(settings); }
  // Back to the defaults, for tests.
  static void Reset() { state() = State{}; }

 private:
  static State& state();
};

}  // namespace engine
