#include "ui/audit_atlas_change.h"

namespace Vesk {

namespace {

void DescribeAuditAtlasChange(engine::TypeBuilder<AuditAtlasChange>& type) {
  type.Field("auditType", &AuditAtlasChange::auditType);
}

}  // namespace

ENGINE_DEFINE_TYPE(AuditAtlasChange, "Vesk.AuditAtlasChange", &DescribeAuditAtlasChange)

}  // namespace Vesk
