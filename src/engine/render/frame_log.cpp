/*
 * Collects camera renders, draws and blits in three lists that grow in the order of the Add calls
 * until Clear empties them. Each Add first makes sure the render pipeline is installed. The
 * accessors return the live lists, not copies.
 */
#include "engine/render/frame_log.h"

#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"

namespace engine {

namespace {

struct Records {
  std::vector<FrameLog::CameraRender> renders;
  std::vector<FrameLog::Draw> draws;
  std::vector<FrameLog::Blit> blits;
};

Records& State() {
  // Never destroyed: the textures and materials held may be freed after other statics at exit.
  static auto* records = new Records;
  return *records;
}

}  // namespace

const std::vector<FrameLog::CameraRender>& FrameLog::renders() { return State().renders; }

const std::vector<FrameLog::Draw>& FrameLog::draws() { return State().draws; }

const std::vector<FrameLog::Blit>& FrameLog::blits() { return State().blits; }

std::vector<const FrameLog::Draw*> FrameLog::DrawsOf(const Camera* camera) {
  std::vector<const Draw*> found;
  for (const Draw& draw : State().draws) {
    // Points into the stored list, so a later Add of a draw or a Clear can leave these pointers
    // dangling; use them before either.
    if (draw.camera.get() == camera) found.push_back(&draw);
  }
  return found;
}

// Replacing the whole record also drops the references its entries held.
void FrameLog::Clear() { State() = Records{}; }

void FrameLog::Add(CameraRender render) {
  RenderPipeline::EnsureInstalled();
  State().renders.push_back(std::move(render));
}

void FrameLog::Add(Draw draw) {
  RenderPipeline::EnsureInstalled();
  State().draws.push_back(std::move(draw));
}

void FrameLog::Add(Blit blit) {
  RenderPipeline::EnsureInstalled();
  State().blits.push_back(std::move(blit));
}

}  // namespace engine
