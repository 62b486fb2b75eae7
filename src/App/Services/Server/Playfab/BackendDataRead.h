#pragma once

// A read of one of the backend's key/value stores (IGetDataService), for a Read description that
// gives the store's Request and Answer types and three steps: Send (the client call), ToResult
// (the answer as key -> text) and FailureText (the log line of a failed read, made from the
// backend's error report). A failure is logged and answers an empty Optional.
// Starts its request before it returns and completes exactly once, on the main loop, when the
// backend answers; nothing is retried and no time-out is added. Main thread only.

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "App/Services/Server/Playfab/IGetDataService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Shared/Helpers.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

template <class Read>
class BackendDataRead : public IGetDataService {
public:
    // What the container hands the constructor.
    using InjectArgs =
        platform::di::Args<Domain::Services::Debug::IDebugService, platform::backend::BackendClient>;

    BackendDataRead(Domain::Services::Debug::IDebugService& debugService,
                    platform::backend::BackendClient& client)
        : _debugService(debugService), _client(client) {}

    platform::async::Task<SystemUtilities::Optional<DataResult>> Get(std::vector<std::string> keys) override {
        const typename Read::Request request{std::move(keys)};
        platform::async::Task<typename Read::Answer> call = Read::Send(_client, request);
        try {
            typename Read::Answer result = co_await std::move(call);
            co_return SystemUtilities::Optional<DataResult>(Read::ToResult(std::move(result)));
        } catch (const std::exception& error) {
            _debugService.Log(Shared::Helpers::Red(Read::FailureText(error)));
        }
        co_return SystemUtilities::Optional<DataResult>();
    }

private:
    Domain::Services::Debug::IDebugService& _debugService;
    platform::backend::BackendClient& _client;
};

}  // namespace Corvel::App::Services::Server::Playfab
