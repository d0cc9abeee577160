/*
 * Writes the blit to the frame log first, then copies the source when both textures exist, and
 * makes the target active either way, so a blit to the screen leaves a record too.
 */
#include "engine/render/graphics.h"

#include <memory>

#include "engine/core/time.h"
#include "engine/render/frame_log.h"

namespace engine {

void Graphics::Blit(Texture* source, RenderTexture* target, Material* material, int pass) {
  FrameLog::Blit record;
  record.frame = Time::frameCount();
  record.source = SharedOf(source);
  record.target = SharedOf(target);
  record.material = Ref<Material>(material);
  record.materialValues = material ? std::make_shared<Material>(*material) : nullptr;
  record.pass = pass;
  FrameLog::Add(std::move(record));
  if (target && source) target->CopyResized(*source);
  RenderTexture::set_active(target);
}

}  // namespace engine
