/*
 * Holds one flag, false unless the asset sets it, and describes it to the JSON layer through the
 * record at the end.
 */
#pragma once

// The purchase service's configuration asset (editor-made).

#include "platform/json/Describe.h"

namespace Corvel::App::Services::IAP {

class IAPConfigurationObject {
public:
    static constexpr const char* IAP = "Corvel/IAP/Configuration";
    static constexpr const char* FileName = "IAP-Configuration";

    bool _initializeWithCatalog = false;

    void GetInitializeWithCatalog(bool& flag) const { flag = _initializeWithCatalog; }
};

}  // namespace Corvel::App::Services::IAP

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::IAP::IAPConfigurationObject>() {
    using O = Corvel::App::Services::IAP::IAPConfigurationObject;
    // The key is a string of its own: if it changes, assets saved under the old key no longer
    // match.
    return platform::json::Record(
        "IAPConfigurationObject",
        platform::json::Field("_initializeWithCatalog", &O::_initializeWithCatalog));
}
