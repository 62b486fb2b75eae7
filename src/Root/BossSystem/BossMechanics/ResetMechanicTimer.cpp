/*
 * Exposes m_boss to the field system, so authored data can set it.
 */
#include "Root/BossSystem/BossMechanics/ResetMechanicTimer.h"

#include "platform/engine/ComponentFields.h"

void ResetMechanicTimer::DescribeFields(platform::engine::ComponentTypeBuilder<ResetMechanicTimer>& f) {
    f.Field("m_boss", &ResetMechanicTimer::m_boss);
}
