/*
 * Awaits the platform's web client and repacks its response, so a caller sees no platform web
 * type.
 */
#include "App/Services/Host/WebClientRequests.h"

#include <utility>

#include "platform/web/IWebClient.h"

namespace Corvel::App::Services::Host {

platform::async::Task<Domain::Services::Host::WebAnswer> WebClientRequests::GetAsync(std::string url,
                                                                                     int timeoutMs) {
    platform::web::WebResponse response = co_await _client.GetAsync(std::move(url), timeoutMs);
    // Succeeded is asked before the body and error are moved out; a braced list evaluates left to
    // right.
    co_return Domain::Services::Host::WebAnswer{response.Succeeded(), std::move(response.body),
                                                std::move(response.error)};
}

}  // namespace Corvel::App::Services::Host
