#include <vector>

#include "engine/core/console.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// The lines drawn so far and the frame they belong to; a new frame starts a new list.
struct DrawnLines {
  int frame = -1;
  std::vector<Debug::Line> lines;
};

DrawnLines& Drawn() {
  static DrawnLines drawn;
  if (drawn.frame != Time::frameCount()) {
    drawn.frame = Time::frameCount();
    drawn.lines.clear();
  }
  return drawn;
}

}  // namespace

void Debug::DrawLine(Vector3 start, Vector3 end, Color color) {
  Drawn().lines.push_back({start, end, color});
}

std::vector<Debug::Line> Debug::lines() { return Drawn().lines; }

}  // namespace engine
