/*
 * Carries three strings as one plain value and describes them to the JSON layer under their own
 * names.
 */
#pragma once

// The advertisement unit id and the rewarded and interstitial placements.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Entities::Ads {

class AdConfiguration {
public:
    std::string Id;
    std::string PlacementId;
    std::string PlacementIdInterstitial;

    AdConfiguration() = default;
    // All three parameters are strings, so swapped arguments still compile; the order is id,
    // placement, interstitial placement. Nothing checks for empty strings.
    AdConfiguration(std::string id, std::string placementId, std::string placementIdInterstitial)
        : Id(std::move(id)),
          PlacementId(std::move(placementId)),
          PlacementIdInterstitial(std::move(placementIdInterstitial)) {}
};

}  // namespace Corvel::Entities::Ads

template <>
constexpr auto platform::json::Describe<Corvel::Entities::Ads::AdConfiguration>() {
    // The quoted names are separate from the member pointers, so renaming a member alone leaves
    // its described name unchanged. Read-only concerns the description; in C++ the members stay
    // public and assignable.
    return platform::json::Record(
               "AdConfiguration",
               platform::json::ReadOnlyProperty("Id", &Corvel::Entities::Ads::AdConfiguration::Id),
               platform::json::ReadOnlyProperty("PlacementId",
                                                &Corvel::Entities::Ads::AdConfiguration::PlacementId),
               platform::json::ReadOnlyProperty(
                   "PlacementIdInterstitial",
                   &Corvel::Entities::Ads::AdConfiguration::PlacementIdInterstitial))
        .BuiltByConstructor();
}
