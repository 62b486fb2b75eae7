/*
 * Supplies the three steps that BackendDataRead is parameterised with for title data: sending the
 * request, converting the answer and wording a failure.
 */
#include "App/Services/Server/Playfab/PlayFabGetTitleDataService.h"

#include <utility>

namespace Corvel::App::Services::Server::Playfab {

platform::async::Task<TitleDataRead::Answer> TitleDataRead::Send(platform::backend::BackendClient& client,
                                                                 const Request& request) {
    return client.GetTitleData(request);
}

DataResult TitleDataRead::ToResult(Answer answer) {
    // The answer was taken by value, so its map can be moved whole without copying entries.
    return DataResult{std::move(answer.Data)};
}

std::string TitleDataRead::FailureText(const std::exception& error) {
    return std::string("GetTitleData error: ") + error.what();
}

}  // namespace Corvel::App::Services::Server::Playfab
