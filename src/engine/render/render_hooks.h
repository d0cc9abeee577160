#pragma once

namespace engine {

class RenderTexture;

// Steps of a camera's render that behaviours on the camera's object hear, when they implement this
// beside their behaviour class and are enabled on an active object (render_pipeline.h).
class CameraRenderHooks {
 public:
  // Before the camera finds what it sees.
  virtual void OnPreCull() {}
  // After the rendered objects' will-render hooks, before anything is drawn.
  virtual void OnPreRender() {}
  // After the renderers were drawn, before the image effects.
  virtual void OnPostRender() {}

 protected:
  ~CameraRenderHooks() = default;
};

// An image effect on a camera's object: it reads the camera's image from `source` and writes
// `destination` (none is the screen). Effects run in component order, each over the previous one's
// result; the last writes the camera's target.
class ImageEffect {
 public:
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;

 protected:
  ~ImageEffect() = default;
};

// Heard by behaviours on a rendered object each time a camera is about to draw its renderer.
class WillRenderHook {
 public:
  virtual void OnWillRenderObject() = 0;

 protected:
  ~WillRenderHook() = default;
};

}  // namespace engine
