/*
 * Keeps two strings together as one value and describes them to the JSON layer as read-only
 * properties.
 */
#pragma once

// The offerwall unit and placement, copied from its configuration asset.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Entities::OfferWalls {

class OfferwallConfiguration {
public:
    std::string Id;
    std::string PlacementId;

    OfferwallConfiguration() = default;
    // Takes the strings by value and moves them into the members, so temporaries are not copied.
    // Both have the same type, so the compiler cannot catch a swapped pair.
    OfferwallConfiguration(std::string id, std::string placementId)
        : Id(std::move(id)), PlacementId(std::move(placementId)) {}
};

}  // namespace Corvel::Entities::OfferWalls

template <>
constexpr auto platform::json::Describe<Corvel::Entities::OfferWalls::OfferwallConfiguration>() {
    return platform::json::Record(
               "OfferwallConfiguration",
               platform::json::ReadOnlyProperty("Id",
                                                &Corvel::Entities::OfferWalls::OfferwallConfiguration::Id),
               platform::json::ReadOnlyProperty(
                   "PlacementId", &Corvel::Entities::OfferWalls::OfferwallConfiguration::PlacementId))
        .BuiltByConstructor();
}
