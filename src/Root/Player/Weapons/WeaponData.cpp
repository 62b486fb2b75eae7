/*
 * Copies the descriptive part of a table row onto another weapon value, and ties the members of a
 * row to their authored keys.
 */
#include "Root/Player/Weapons/WeaponData.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

// Assigns field by field so that the target keeps its own five stats and its ammo. Copying a row
// with clipSize 6 onto a weapon with 2 shots left gives clipSize 6 and ammo still 2. A member
// added to WeaponData has to be added here as well, or it stays behind.
void WeaponData::CopyRowFields(const WeaponData& row, bool withWeaponID) {
    id = row.id;
    // When this is skipped, the target's weaponID stays while id already comes from the row, so
    // the two may name different weapons.
    if (withWeaponID) weaponID = row.weaponID;
    weaponTemplate = row.weaponTemplate;
    projectileTemplate = row.projectileTemplate;
    weaponPosOffset = row.weaponPosOffset;
    weaponRotOffset = row.weaponRotOffset;
    weaponZoomPosOffset = row.weaponZoomPosOffset;
    weaponZoomRotOffset = row.weaponZoomRotOffset;
    ammoType = row.ammoType;
    isAuto = row.isAuto;
    canZoom = row.canZoom;
    haveScope = row.haveScope;
    clipSize = row.clipSize;
    projectileType = row.projectileType;
    weaponSize = row.weaponSize;
    meleeType = row.meleeType;
}

}  // namespace ZQ::Scripts::Root::Player

namespace platform::engine {

void FieldCodec<ZQ::Scripts::Root::Player::WeaponData>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::WeaponData>& f) {
    using R = ZQ::Scripts::Root::Player::WeaponData;
    // Unlike CopyRowFields, this covers the stats and ammo too, so the record holds the whole
    // value.
    f.Field("id", &R::id)
        .Field("weaponID", &R::weaponID)
        .Field("weaponTemplate", &R::weaponTemplate)
        .Field("projectileTemplate", &R::projectileTemplate)
        .Field("damage", &R::damage)
        .Field("accuracy", &R::accuracy)
        .Field("range", &R::range)
        .Field("rateOfFire", &R::rateOfFire)
        .Field("reload", &R::reload)
        .Field("clipSize", &R::clipSize)
        .Field("ammo", &R::ammo)
        .Field("weaponPosOffset", &R::weaponPosOffset)
        .Field("weaponRotOffset", &R::weaponRotOffset)
        .Field("weaponZoomPosOffset", &R::weaponZoomPosOffset)
        .Field("weaponZoomRotOffset", &R::weaponZoomRotOffset)
        .Field("ammoType", &R::ammoType)
        .Field("isAuto", &R::isAuto)
        .Field("canZoom", &R::canZoom)
        .Field("haveScope", &R::haveScope)
        .Field("projectileType", &R::projectileType)
        .Field("weaponSize", &R::weaponSize)
        .Field("meleeType", &R::meleeType);
}

}  // namespace platform::engine
