/*
 * Holds one analytics switch, off unless set, and describes it to the JSON layer.
 */
#pragma once

#include "platform/json/Describe.h"

namespace Corvel::Entities::Analytics {

// When ValidatePurchaseAndroid is true, purchase events carry the store receipt and signature.
class AnalyticsConfiguration {
public:
    bool ValidatePurchaseAndroid = false;

    AnalyticsConfiguration() = default;
    // Being explicit, this keeps a bare bool from turning silently into a configuration.
    explicit AnalyticsConfiguration(bool validatePurchaseAndroid)
        : ValidatePurchaseAndroid(validatePurchaseAndroid) {}
};

}  // namespace Corvel::Entities::Analytics

template <>
constexpr auto platform::json::Describe<Corvel::Entities::Analytics::AnalyticsConfiguration>() {
    // The property is described as read-only, although C++ code can still assign the public
    // member.
    return platform::json::Record(
               "AnalyticsConfiguration",
               platform::json::ReadOnlyProperty(
                   "ValidatePurchaseAndroid",
                   &Corvel::Entities::Analytics::AnalyticsConfiguration::ValidatePurchaseAndroid))
        .BuiltByConstructor();
}
