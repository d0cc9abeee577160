/*
 * Renders cameras without drawing: it runs the hooks, works out what each camera sees and writes
 * the outcome to the frame log. Once installed, it empties the log when the clocks advance and
 * renders the enabled cameras in the render phase, lowest depth first. One render goes through
 * pre-cull, the search for visible renderers, will-render, pre-render, the clearing of the target,
 * the draws, post-render and the image effects. Renders can nest, so the shared state holds the
 * current camera and the depth of nesting, and a render puts both back when it ends.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/render_texture.h"
#include "engine/assets/shader.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/frame_log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_hooks.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

struct PipelineState {
  bool installed = false;
  Ref<Camera> current;
  int nesting = 0;
};

PipelineState& State() {
  static PipelineState state;
  return state;
}

// Calls `call` on every enabled behaviour of the object that implements Hook, in component order. A
// hook that throws is logged and the others still run.
template <class Hook, class F>
void RunHooks(const GameObject& object, F&& call) {
  // This is a copy of the list, because a hook may add or remove components while the loop runs;
  // the copied pointers also keep each component alive through its own call.
  auto components = object.components();
  for (const auto& component : components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    // The hook classes are not behaviours themselves, so the cast goes sideways, from the
    // component to another base of the same object.
    auto* hook = dynamic_cast<Hook*>(component.get());
    if (!hook || !behaviour || !behaviour->isActiveAndEnabled()) continue;
    try {
      call(*hook);
    } catch (...) {
      Debug::LogException(std::current_exception(), component.get());
    }
  }
}

// The mask has one bit a layer: a mask of 8 shifted right by 3 leaves 1, so layer 3 is seen and
// layer 2 is not. The enabled test comes first, so the layer is read only for an active renderer.
bool Sees(const Camera& camera, const Renderer& renderer) {
  return renderer.isActiveAndEnabled() && ((camera.cullingMask >> renderer.gameObject()->layer()) & 1) != 0;
}

// The first filled slot decides for the whole renderer, which is sorted as one item even if its
// other materials have different queues.
int QueueOf(const Renderer& renderer) {
  for (const auto& material : renderer.sharedMaterials()) {
    if (material) return material->renderQueue();
  }
  return Shader::kGeometryQueue;
}

FrameLog::Draw DrawOf(Camera& camera, Renderer& renderer) {
  FrameLog::Draw draw;
  draw.frame = Time::frameCount();
  draw.camera = Ref<Camera>(&camera);
  draw.renderer = Ref<Renderer>(&renderer);
  for (const auto& material : renderer.sharedMaterials()) {
    if (!material) {
      // An empty slot still takes its place, so that positions in the list match the renderer's
      // slots.
      draw.materials.push_back({});
      continue;
    }
    // The material itself is shared and may change later; the queue and keywords are stored beside
    // it as they are now.
    draw.materials.push_back({material, material->renderQueue(), material->shaderKeywords()});
  }
  draw.block = renderer.propertyBlock();
  draw.invertCulling = GL::invertCulling();
  draw.ambient = RenderSettings::current();
  return draw;
}

// Hooks have run since the visible list was made, so each renderer is tested again; one that was
// destroyed, disabled or moved to an unseen layer is dropped. The stable sort keeps found order
// within a queue: A at 3000, B and C at 2000 are written B, C, A.
void WriteDraws(Camera& camera, const std::vector<Ref<Renderer>>& visible) {
  std::vector<std::pair<int, Renderer*>> ordered;
  for (const auto& seen : visible) {
    Renderer* renderer = seen.get();
    if (renderer && Sees(camera, *renderer)) ordered.emplace_back(QueueOf(*renderer), renderer);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [queue, renderer] : ordered) FrameLog::Add(DrawOf(camera, *renderer));
}

std::vector<std::shared_ptr<Component>> ImageEffectsOf(const GameObject& object) {
  std::vector<std::shared_ptr<Component>> effects;
  for (const auto& component : object.components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && behaviour->isActiveAndEnabled() && dynamic_cast<ImageEffect*>(component.get())) {
      effects.push_back(component);
    }
  }
  return effects;
}

// Runs the effects over temporaries, the last one writing the camera's target, then gives the
// temporaries back.
void RunImageEffects(const std::vector<std::shared_ptr<Component>>& effects,
                     std::shared_ptr<RenderTexture> image, const std::shared_ptr<RenderTexture>& target) {
  // Only temporaries are listed here, never the camera's own target, since everything listed is
  // released at the end. With two effects, the first reads the camera's image and writes a new
  // temporary, the second reads that and writes the target, and both temporaries go back.
  std::vector<std::shared_ptr<RenderTexture>> taken{image};
  for (std::size_t i = 0; i < effects.size(); ++i) {
    std::shared_ptr<RenderTexture> destination = target;
    if (i + 1 < effects.size() && image) {
      destination =
          RenderTexture::GetTemporary(image->width(), image->height(), image->depth(), image->format());
      taken.push_back(destination);
    }
    try {
      dynamic_cast<ImageEffect&>(*effects[i]).OnRenderImage(image.get(), destination.get());
    } catch (...) {
      Debug::LogException(std::current_exception(), effects[i].get());
    }
    image = destination;
  }
  for (const auto& temporary : taken) RenderTexture::ReleaseTemporary(temporary.get());
}

}  // namespace

// Later calls do nothing, so the hooks are added once and a frame's cameras are not rendered
// twice.
void RenderPipeline::EnsureInstalled() {
  PipelineState& state = State();
  if (state.installed) return;
  state.installed = true;
  Engine::Instance().AddPhaseHook(FramePhase::AdvanceClocks, [] { FrameLog::Clear(); });
  Engine::Instance().AddPhaseHook(FramePhase::Render, [] { RenderCameras(); });
}

void RenderPipeline::RenderCameras() {
  // The list is copied because hooks may create or destroy cameras during the loop, and each entry
  // is checked again just before its turn. Cameras of equal depth keep their order in the list.
  std::vector<Ref<Camera>> cameras(Camera::allCameras().begin(), Camera::allCameras().end());
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  for (const auto& entry : cameras) {
    if (Camera* camera = entry.get(); camera && camera->isActiveAndEnabled()) Render(*camera);
  }
}

void RenderPipeline::Render(Camera& camera) {
  if (camera.destroyed() || !camera.gameObject()) return;
  // Holds the camera in memory until the render ends, even if one of its hooks destroys it.
  std::shared_ptr<Object> keep = camera.weak_from_this().lock();
  PipelineState& state = State();
  Ref<Camera> previous = state.current;
  state.current = Ref<Camera>(&camera);
  // The count before the increment is this render's own level: the outermost gets 0, and one
  // started from its hooks gets 1.
  const int nesting = state.nesting++;
  const GameObject& object = *camera.gameObject();

  RunHooks<CameraRenderHooks>(object, [](CameraRenderHooks& hooks) { hooks.OnPreCull(); });
  // These are Refs rather than plain pointers, as the hooks below can destroy a renderer before it
  // is drawn.
  std::vector<Ref<Renderer>> visible;
  for (Renderer* renderer : Renderer::allRenderers()) {
    if (Sees(camera, *renderer)) visible.emplace_back(renderer);
  }
  for (const auto& seen : visible) {
    if (Renderer* renderer = seen.get(); renderer && renderer->gameObject()) {
      RunHooks<WillRenderHook>(*renderer->gameObject(),
                               [](WillRenderHook& hook) { hook.OnWillRenderObject(); });
    }
  }
  RunHooks<CameraRenderHooks>(object, [](CameraRenderHooks& hooks) { hooks.OnPreRender(); });

  const bool hasImageEffects = !ImageEffectsOf(object).empty();
  // Under image effects the camera renders into a temporary of its own size, which becomes the
  // first effect's source; RunImageEffects releases it.
  std::shared_ptr<RenderTexture> target =
      hasImageEffects ? RenderTexture::GetTemporary(camera.pixelWidth(), camera.pixelHeight(), 24)
                      : camera.targetTexture();
  FrameLog::Add(FrameLog::CameraRender{Time::frameCount(), Ref<Camera>(&camera), target,
                                       camera.backgroundColor, nesting});
  // The screen has no texture to clear, and with the other clear flags the target keeps what it
  // held.
  if (target &&
      (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor)) {
    target->Clear(camera.backgroundColor);
  }
  WriteDraws(camera, visible);
  RunHooks<CameraRenderHooks>(object, [](CameraRenderHooks& hooks) { hooks.OnPostRender(); });
  if (hasImageEffects) RunImageEffects(ImageEffectsOf(object), target, camera.targetTexture());

  state.current = previous;
  --state.nesting;
}

Camera* RenderPipeline::current() { return State().current.get(); }

// The installed flag is left alone: the phase hooks stay added, and clearing it would let
// EnsureInstalled add them again.
void RenderPipeline::ResetState() {
  FrameLog::Clear();
  Shader::ClearGlobals();
  RenderSettings::Reset();
  RenderTexture::ResetTemporaries();
  GL::set_invertCulling(false);
  State().current.reset();
  State().nesting = 0;
}

}  // namespace engine
