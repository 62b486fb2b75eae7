#pragma once

// A preference record (LocalConfigurationGateway, key "AdvanceSettings"), stored in the extended JSON
// form, e.g. {"VisualEffects":true,"PerformanceMode":true}. Built whole by its constructor; members
// read-only.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class AdvanceSettings final : public IDataTransferObject {
public:
    bool VisualEffects = false;
    bool PerformanceMode = false;

    AdvanceSettings() = default;
    AdvanceSettings(bool visualEffects, bool performanceMode)
        : VisualEffects(visualEffects), PerformanceMode(performanceMode) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::AdvanceSettings>() {
    using R = Corvel::App::Services::Server::Gateway::AdvanceSettings;
    return platform::json::Record("AdvanceSettings",
                                  platform::json::ReadOnlyProperty("VisualEffects", &R::VisualEffects),
                                  platform::json::ReadOnlyProperty("PerformanceMode", &R::PerformanceMode))
        .BuiltByConstructor();
}
