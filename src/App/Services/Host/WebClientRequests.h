#pragma once

// Domain's web requests over the platform's web client: its response read as an answer (succeeded
// when the client's result is a success).

#include <string>

#include "Domain/Services/Host/IWebRequests.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform::web {
class IWebClient;
}

namespace Corvel::App::Services::Host {

class WebClientRequests final : public Domain::Services::Host::IWebRequests {
public:
    explicit WebClientRequests(platform::web::IWebClient& client) : _client(client) {}

    platform::async::Task<Domain::Services::Host::WebAnswer> GetAsync(std::string url,
                                                                      int timeoutMs) override;

private:
    platform::web::IWebClient& _client;
};

}  // namespace Corvel::App::Services::Host

template <>
struct platform::di::Inject<Corvel::App::Services::Host::WebClientRequests> {
    using Args = platform::di::Args<platform::web::IWebClient>;
};
