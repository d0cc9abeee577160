/*
 * Lets Lua set an atlas swapper's audit type through its handle, using a binding registered at
 * static initialisation.
 */
#include "ui/audit_atlas_change_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/component_to_lua.h"
#include "ui/audit_atlas_change.h"

namespace Vesk {

void AuditAtlasChangeToLua::SetAuditType(int32_t comHandle, int32_t auditType) {
  if (AuditAtlasChange* change = BrumelFramework::ComponentToLua<AuditAtlasChange>::GetCom(comHandle))
    change->auditType = auditType;
}

namespace {

// The value is never read; initialising it is what runs the registration.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.AuditAtlasChangeToLua")
      .Function("SetAuditType", &AuditAtlasChangeToLua::SetAuditType);
  return true;
}();

}  // namespace

}  // namespace Vesk
