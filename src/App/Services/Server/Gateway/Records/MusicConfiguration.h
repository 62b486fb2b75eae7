#pragma once

// A preference record (LocalConfigurationGateway, key "MusicConfiguration"), stored in the extended JSON
// form, e.g. {"MusicActive":true}. Built whole by its constructor; members read-only.
// MusicActive: music on.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class MusicConfiguration final : public IDataTransferObject {
public:
    bool MusicActive = false;

    MusicConfiguration() = default;
    explicit MusicConfiguration(bool musicActive) : MusicActive(musicActive) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::MusicConfiguration>() {
    using R = Corvel::App::Services::Server::Gateway::MusicConfiguration;
    return platform::json::Record("MusicConfiguration",
                                  platform::json::ReadOnlyProperty("MusicActive", &R::MusicActive))
        .BuiltByConstructor();
}
