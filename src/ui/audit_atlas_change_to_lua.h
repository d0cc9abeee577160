#pragma once

#include <cstdint>

namespace Vesk {

// The scripts' hold on an atlas swapper by component handle; an unknown handle changes nothing.
class AuditAtlasChangeToLua {
 public:
  // Writes the audit type; sprites already swapped keep their atlas.
  static void SetAuditType(int32_t comHandle, int32_t auditType);
};

}  // namespace Vesk
