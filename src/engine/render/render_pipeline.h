#pragma once

namespace engine {

class Camera;

// How cameras render. Once a frame, in the Render phase (after late updates, before the GUI pass),
// every enabled camera renders, in ascending depth (cameras of equal depth in the order they were
// enabled). A camera can also be told to render at any time, inside another camera's render too.
//
// One render of a camera:
//  1. it becomes the current camera; its object's pre-cull hooks run;
//  2. it finds the renderers it sees (enabled, on an active object, on a layer of its culling
//     mask) and runs their objects' will-render hooks, then its own pre-render hooks;
//  3. it clears its target (the target texture, a temporary under image effects, or the screen) to
//     its background colour and writes one frame-log draw per renderer it sees, ordered by render
//     queue (a renderer's queue is its first material's): the bound materials, a copy of the
//     renderer's property block, the inverted-winding switch and the render settings;
//  4. its post-render hooks run, then its image effects in component order, each over a temporary
//     holding the previous result, the last writing the target; the camera before it becomes the
//     current one again.
// The hooks are the interfaces of render_hooks.h.
class RenderPipeline {
 public:
  // Adds the camera pass to the frame and empties the frame log when each frame begins. Runs once;
  // cameras and the frame log call it.
  static void EnsureInstalled();
  // The frame's pass: every enabled camera, by depth.
  static void RenderCameras();
  static void Render(Camera& camera);
  // The camera rendering now; nullptr outside every render.
  static Camera* current();
  // Forgets the frame log, the shader globals, the render settings, the temporary render textures
  // and the switches, for tests.
  static void ResetState();
};

}  // namespace engine
