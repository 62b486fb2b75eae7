#pragma once

// The purchase service's configuration. The purchase strategy reads neither member; the product
// list is never filled (the constructor takes only the catalogue flag).

#include <string>
#include <vector>

#include "platform/json/Describe.h"

namespace Corvel::Entities::IAP {

class IAPConfiguration {
public:
    bool InitializeWithCatalog = false;
    std::vector<std::string> Products;  // product ids of the purchasing service

    IAPConfiguration() = default;
    explicit IAPConfiguration(bool initializeWithCatalog) : InitializeWithCatalog(initializeWithCatalog) {}
};

}  // namespace Corvel::Entities::IAP

template <>
constexpr auto platform::json::Describe<Corvel::Entities::IAP::IAPConfiguration>() {
    return platform::json::Record(
               "IAPConfiguration",
               platform::json::ReadOnlyProperty(
                   "InitializeWithCatalog", &Corvel::Entities::IAP::IAPConfiguration::InitializeWithCatalog),
               platform::json::ReadOnlyProperty("Products",
                                                &Corvel::Entities::IAP::IAPConfiguration::Products))
        .BuiltByConstructor();
}
