#include "ui/curver_move.h"

namespace Vesk {

namespace {

void DescribeCurverMove(engine::TypeBuilder<CurverMove>& type) {
  type.Field("sunset", &CurverMove::sunset)
      .Field("centerPy", &CurverMove::centerPy)
      .Field("center", &CurverMove::center)
      .Field("journeyTime", &CurverMove::journeyTime)
      .Field("RandX", &CurverMove::RandX)
      .Field("RandY", &CurverMove::RandY);
}

}  // namespace

ENGINE_DEFINE_TYPE(CurverMove, "Vesk.CurverMove", &DescribeCurverMove)

}  // namespace Vesk
