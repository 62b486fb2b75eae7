#pragma once

// IRewardBoxDataAccess of a reward list. Building reward boxes is not part of the game yet: its one
// operation fails with a not-implemented error, and the service is bound nowhere.

#include <stdexcept>
#include <vector>

#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/IRewardBoxDataAccess.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class RewardBoxService final : public Domain::DataAccess::IRewardBoxDataAccess {
public:
    explicit RewardBoxService(Domain::DataAccess::IIconDataAccess& iconDataAccess)
        : _iconDataAccess(iconDataAccess) {}

    platform::async::Task<Entities::RewardBox> AddRewardBox(const Entities::RewardItem& item) override;

private:
    [[maybe_unused]] Domain::DataAccess::IIconDataAccess& _iconDataAccess;  // held, not used
    std::vector<Entities::RewardBox> _storeWeaponBoxes;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::RewardBoxService> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess,
                                                     Corvel::Shared::InjectionReferences::Icon>>;
};
