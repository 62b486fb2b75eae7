#pragma once

// A preference record (LocalConfigurationGateway, key "SoundConfiguration"), stored in the extended JSON
// form, e.g. {"SoundActive":true}. Built whole by its constructor; members read-only.
// SoundActive: sound effects on.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class SoundConfiguration final : public IDataTransferObject {
public:
    bool SoundActive = false;

    SoundConfiguration() = default;
    explicit SoundConfiguration(bool soundActive) : SoundActive(soundActive) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::SoundConfiguration>() {
    using R = Corvel::App::Services::Server::Gateway::SoundConfiguration;
    return platform::json::Record("SoundConfiguration",
                                  platform::json::ReadOnlyProperty("SoundActive", &R::SoundActive))
        .BuiltByConstructor();
}
