#pragma once

// The advertisement service's configuration asset (editor-made): the unit ids and the rewarded and
// interstitial placements. The iOS unit id has no getter: nothing reads it.

#include <string>

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Ads {

class AdConfigurationObject {
public:
    static constexpr const char* Ads = "Corvel/Ads/Configuration";
    static constexpr const char* FileName = "Ad-Configuration";

    std::string _adUnitId;
    std::string _adUnitIdIos;
    std::string _adPlacementId;
    std::string _adPlacementIdInterstitial;

    void GetAdUnitId(std::string& id) const { id = _adUnitId; }
    void GetAdPlacementId(std::string& id) const { id = _adPlacementId; }
    void GetAdPlacementIdInterstitial(std::string& id) const { id = _adPlacementIdInterstitial; }
};

}  // namespace Corvel::App::Services::Ads

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Ads::AdConfigurationObject>() {
    using O = Corvel::App::Services::Ads::AdConfigurationObject;
    return platform::json::Record(
        "AdConfigurationObject", platform::json::Field("_adUnitId", &O::_adUnitId),
        platform::json::Field("_adUnitIdIos", &O::_adUnitIdIos),
        platform::json::Field("_adPlacementId", &O::_adPlacementId),
        platform::json::Field("_adPlacementIdInterstitial", &O::_adPlacementIdInterstitial));
}
