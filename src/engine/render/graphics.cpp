#include "engine/render/graphics.h"

#include <memory>

#include "engine/core/time.h"
#include "engine/render/frame_log.h"

namespace engine {

namespace {

template <class T>
std::shared_ptr<T> Shared(T* object) {
  std::shared_ptr<Object> owner = object ? object->weak_from_this().lock() : nullptr;
  return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* target, Material* material, int pass) {
  FrameLog::Blit record;
  record.frame = Time::frameCount();
  record.source = Shared(source);
  record.target = Shared(target);
  record.material = Ref<Material>(material);
  record.materialValues = material ? std::make_shared<Material>(*material) : nullptr;
  record.pass = pass;
  FrameLog::Add(std::move(record));
  if (target && source) target->CopyResized(*source);
  RenderTexture::set_active(target);
}

}  // namespace engine
