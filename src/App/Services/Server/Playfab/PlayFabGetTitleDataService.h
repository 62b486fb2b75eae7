#pragma once

// The title data read (IGetDataService, bound under TitleData 511; see BackendDataRead): the
// answer's key -> text map as it stands. A failure is logged as "GetTitleData error: " and the
// backend's error report.

#include <exception>
#include <string>

#include "App/Services/Server/Playfab/BackendDataRead.h"

namespace Corvel::App::Services::Server::Playfab {

// The title data store as its read sees it.
struct TitleDataRead {
    TitleDataRead() = delete;

    using Request = platform::backend::GetTitleDataRequest;
    using Answer = platform::backend::TitleDataResult;
    static platform::async::Task<Answer> Send(platform::backend::BackendClient& client,
                                              const Request& request);
    static DataResult ToResult(Answer answer);
    static std::string FailureText(const std::exception& error);
};

class PlayFabGetTitleDataService final : public BackendDataRead<TitleDataRead> {
public:
    using BackendDataRead::BackendDataRead;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabGetTitleDataService> {
    using Args = Corvel::App::Services::Server::Playfab::PlayFabGetTitleDataService::InjectArgs;
};
