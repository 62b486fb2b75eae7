/*
 * Describes the defeat record to the field codec by member name, so a component field can hold it
 * as a record.
 */
#include "Root/Player/Core/EnemyDefeatedData.h"

#include "platform/engine/ComponentFields.h"

namespace platform::engine {

void FieldCodec<ZQ::Scripts::Root::Player::EnemyDefeatedData>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::EnemyDefeatedData>& f) {
    using R = ZQ::Scripts::Root::Player::EnemyDefeatedData;
    f.Field("headshot", &R::headshot).Field("initHealth", &R::initHealth);
}

}  // namespace platform::engine
