#pragma once

namespace Corvel::Domain::UseCases::Ads {

// Whether the device's public address lies in one of the countries whose players are asked for
// advertising consent; false until the lookup has answered so, and when it fails.
class IRegionDetect {
public:
    virtual ~IRegionDetect() = default;
    virtual bool IsEuropeanUnion() = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads
