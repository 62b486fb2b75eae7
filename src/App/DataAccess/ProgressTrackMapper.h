#pragma once

// Turns an authored progress-list entry (achievement or daily mission) into the family's mission
// record. A reward entry becomes RewardData(id, type, "", amount, false): Currency gives the
// currency's name and "Currency", Ammo the ammunition type's name and "Ammo", Other "" and
// "Other", any other kind "" and "". The entry's own id and first-time flag are not used; the
// title is not copied. Stateless.

#include "App/Services/ProgressTrack/ProgressTrackProperties.h"
#include "Shared/EnumTraits.h"

namespace Corvel::App::DataAccess {

template <class Record>
Record ParseTrackDefinition(const Services::ProgressTrack::ProgressTrackProperties& definition) {
    using Definition = Services::ProgressTrack::ProgressTrackProperties;
    Record record(definition._id);
    record._icon = definition._icon;
    record._description = definition._description;
    record._repetitions = definition._repetitionsLimit;
    record._completed = definition._completedLimit;
    for (const auto& reward : definition.rewards) {
        switch (reward.type) {
            case Definition::rewardType::Currency:
                record.setReward(Shared::EnumToText(reward.currency), "Currency", "", reward.amount);
                break;
            case Definition::rewardType::Ammo:
                record.setReward(Shared::EnumToText(reward.ammo), "Ammo", "", reward.amount);
                break;
            case Definition::rewardType::Other:
                record.setReward("", "Other", "", reward.amount);
                break;
            default:
                record.setReward("", "", "", reward.amount);
                break;
        }
    }
    return record;
}

}  // namespace Corvel::App::DataAccess
