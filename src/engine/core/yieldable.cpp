/*
 * Caches one keepWaiting answer per frame, so routines sharing a wait agree.
 */
#include "engine/core/yieldable.h"

namespace engine {

bool Yieldable::PollForFrame(int frame) {
  if (frame != polledFrame_) {
    polledFrame_ = frame;
    lastAnswer_ = keepWaiting();
  }
  return lastAnswer_;
}

}  // namespace engine
