/*
 * Carries the offerwall's identifiers from authored JSON to the code that sets the offerwall up.
 * The description at the end ties each key to its field.
 */
#pragma once

// The offerwall's configuration asset (editor-made). The iOS unit id has no getter: nothing reads it.

#include <string>

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Offerwalls {

class OfferwallConfigurationObject {
public:
    static constexpr const char* OfferWalls = "Corvel/OfferWalls/Configuration";
    static constexpr const char* FileName = "OfferWall-Configuration";

    std::string _offerwallUnitId;
    std::string _offerwallUnitIdIos;
    std::string _offerwallPlacementId;

    // Overwrites the caller's string with a copy, so the result does not depend on the asset
    // staying loaded. An identifier that was never set gives an empty string.
    void GetOfferWallUnitId(std::string& id) const { id = _offerwallUnitId; }
    void GetOfferWallPlacementId(std::string& id) const { id = _offerwallPlacementId; }
};

}  // namespace Corvel::App::Services::Offerwalls

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Offerwalls::OfferwallConfigurationObject>() {
    using O = Corvel::App::Services::Offerwalls::OfferwallConfigurationObject;
    // The quoted names are the keys of the authored JSON; a name changed here no longer matches
    // the assets already written.
    return platform::json::Record("OfferwallConfigurationObject",
                                  platform::json::Field("_offerwallUnitId", &O::_offerwallUnitId),
                                  platform::json::Field("_offerwallUnitIdIos", &O::_offerwallUnitIdIos),
                                  platform::json::Field("_offerwallPlacementId", &O::_offerwallPlacementId));
}
