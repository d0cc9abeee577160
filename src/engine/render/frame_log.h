#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/render_texture.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/render/render_settings.h"

namespace engine {

class Camera;
class Renderer;

// What the renders and blits of the current frame would have drawn, for tests and tools to read.
// The log keeps one frame: it is emptied when the next frame begins.
class FrameLog {
 public:
  // One camera's render, written when it clears its target.
  struct CameraRender {
    int frame = 0;
    Ref<Camera> camera;
    // The texture it rendered into (a temporary under image effects); none for the screen.
    std::shared_ptr<RenderTexture> target;
    Color clearColor;
    // 0 for a render of the frame pass, 1 and more for renders inside another render.
    int nesting = 0;
  };
  // A material as a draw bound it.
  struct BoundMaterial {
    std::shared_ptr<Material> material;
    int renderQueue = 0;
    std::vector<std::string> keywords;
  };
  // One renderer drawn by one camera.
  struct Draw {
    int frame = 0;
    Ref<Camera> camera;
    Ref<Renderer> renderer;
    std::vector<BoundMaterial> materials;  // by slot; an empty slot has no material
    MaterialPropertyBlock block;
    bool invertCulling = false;
    RenderSettings::State ambient;
  };
  struct Blit {
    int frame = 0;
    std::shared_ptr<Texture> source;
    std::shared_ptr<RenderTexture> target;  // none: the screen
    Ref<Material> material;
    std::shared_ptr<Material> materialValues;  // a copy of the material as it was at the blit
    int pass = -1;
  };

  static const std::vector<CameraRender>& renders();
  // Draws in the order written: each render's draws by render queue.
  static const std::vector<Draw>& draws();
  static const std::vector<Blit>& blits();
  // The draws of one camera.
  static std::vector<const Draw*> DrawsOf(const Camera* camera);
  static void Clear();

  static void Add(CameraRender render);
  static void Add(Draw draw);
  static void Add(Blit blit);
};

}  // namespace engine
