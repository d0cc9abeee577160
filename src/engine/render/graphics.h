#pragma once

#include "engine/assets/material.h"
#include "engine/assets/render_texture.h"
#include "engine/assets/texture.h"

namespace engine {

// Full-screen copies between textures. Nothing is drawn: a blit goes to the frame log with the
// material's values as they are, and the target gets the source stretched over it.
class Graphics {
 public:
  // Copies `source` into `target` (none: the screen), through `material` and its pass (-1: every
  // pass) when one is given; the target becomes the active render texture.
  static void Blit(Texture* source, RenderTexture* target, Material* material = nullptr, int pass = -1);
};

// The rasteriser's switches.
class GL {
 public:
  // True while front faces are drawn as back faces (a mirrored render); draws log it.
  static bool invertCulling() { return invertCulling_; }
  static void set_invertCulling(bool invert) { invertCulling_ = invert; }

 private:
  static inline bool invertCulling_ = false;
};

}  // namespace engine
