/*
 * Returns a task that already holds the error, so the caller meets it when awaiting, not at the
 * call itself.
 */
#include "App/DataAccess/RewardBoxService.h"

#include <exception>

namespace Corvel::App::DataAccess {

platform::async::Task<Entities::RewardBox> RewardBoxService::AddRewardBox(const Entities::RewardItem& item) {
    (void)item;
    return platform::async::Task<Entities::RewardBox>::FromException(
        std::make_exception_ptr(std::logic_error("RewardBoxService.AddRewardBox is not implemented")));
}

}  // namespace Corvel::App::DataAccess
