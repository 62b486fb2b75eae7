#include "Root/Player/Weapons/WeaponData.h"

namespace ZQ::Scripts::Root::Player {

void WeaponData::CopyRowFields(const WeaponData& row, bool withWeaponID) {
    id = row.id;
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
