/*
 * Registers the cube's six tuning values under their field names. The lifetime, timer and object
 * references are left out because the manager and ActivateCube fill them at run time.
 */
#include "Root/CubePickupScripts/CubePickup.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::CubePickupScripts {

void CubePickup::DescribeFields(platform::engine::ComponentTypeBuilder<CubePickup>& f) {
    f.Field("grabDistance", &CubePickup::grabDistance)
        .Field("pickUpDistance", &CubePickup::pickUpDistance)
        .Field("flySpeed", &CubePickup::flySpeed)
        .Field("forwardSpeed", &CubePickup::forwardSpeed)
        .Field("m_UpForce", &CubePickup::m_UpForce)
        .Field("m_OutwardForce", &CubePickup::m_OutwardForce);
}

}  // namespace ZQ::Scripts::Root::CubePickupScripts
