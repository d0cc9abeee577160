/*
 * Registers the holder type by name, with no saved fields to describe.
 */
#include "world/role_create_holder.h"

namespace Vesk {

ENGINE_DEFINE_TYPE(RoleCreateHolder, "Vesk.RoleCreateHolder")

}  // namespace Vesk
