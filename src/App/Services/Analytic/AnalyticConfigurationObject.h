/*
 * Holds the purchase-validation switch together with its asset names and the description that maps
 * it to JSON.
 */
#pragma once

// The analytics service's configuration asset (editor-made).

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Analytic {

class AnalyticConfigurationObject {
public:
    static constexpr const char* Analytic = "Corvel/Analytic/Configuration";
    static constexpr const char* FileName = "Analytic-Configuration";

    // Stays false unless the asset sets it, so validation has to be asked for.
    bool ValidatePurchaseAndroid = false;
};

}  // namespace Corvel::App::Services::Analytic

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Analytic::AnalyticConfigurationObject>() {
    using O = Corvel::App::Services::Analytic::AnalyticConfigurationObject;
    // The quoted field name is the key in the data: renaming the member alone leaves existing
    // assets readable.
    return platform::json::Record(
        "AnalyticConfigurationObject",
        platform::json::Field("ValidatePurchaseAndroid", &O::ValidatePurchaseAndroid));
}
