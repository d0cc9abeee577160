#pragma once

#include <cstdint>

namespace Vesk {

// The scripts' hold on a full-screen texture sizer by component handle; an unknown handle does nothing.
class FullTextureAdaptationToLua {
 public:
  // Refreshes the size now, whatever it did before; the answer is dropped.
  static void Refresh(int32_t comHandle);
};

}  // namespace Vesk
