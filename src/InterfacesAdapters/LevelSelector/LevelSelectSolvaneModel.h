#pragma once

// The level selector's state and the player's actions. Levels carry one index counted from 0 across
// all worlds. SelectLevel starts at 0 and SelectDifficulty at Normal; reactive values replay their
// current value to a new subscriber and notify only on a change, in subscription order, which the
// start order of the screen relies on.

#include <memory>
#include <string>
#include <utility>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/SolvaneLevelDifficulty.h"

namespace Corvel::InterfacesAdapters::LevelSelector {

class LevelSelectSolvaneModel final : public GenericContainers::ViewModel {
    template <class T>
    using Property = std::shared_ptr<platform::reactive::ReactiveProperty<T>>;
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;

public:
    Command<> Close = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<std::string> CreateWorld = std::make_shared<platform::reactive::ReactiveCommand<std::string>>();
    // (level index, unlocked)
    Command<std::pair<int, bool>> CreateLevel =
        std::make_shared<platform::reactive::ReactiveCommand<std::pair<int, bool>>>();
    Command<> Play = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> Initialize = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Property<int> SelectLevel = std::make_shared<platform::reactive::ReactiveProperty<int>>(0);
    Property<int> Points = std::make_shared<platform::reactive::ReactiveProperty<int>>(0);
    Property<int> SelectedWorld = std::make_shared<platform::reactive::ReactiveProperty<int>>(0);
    Property<std::string> MissionText = std::make_shared<platform::reactive::ReactiveProperty<std::string>>();
    Command<> Home = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> ShowAd = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Property<bool> ShowAdButton = std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);
    Property<Shared::SolvaneLevelDifficulty> SelectDifficulty =
        std::make_shared<platform::reactive::ReactiveProperty<Shared::SolvaneLevelDifficulty>>(
            Shared::SolvaneLevelDifficulty::Normal);

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const LevelSelectSolvaneModel&>(other);
        return Close == o.Close && CreateWorld == o.CreateWorld && CreateLevel == o.CreateLevel &&
               Play == o.Play && Initialize == o.Initialize && SelectLevel == o.SelectLevel &&
               Points == o.Points && SelectedWorld == o.SelectedWorld && MissionText == o.MissionText &&
               Home == o.Home && ShowAd == o.ShowAd && ShowAdButton == o.ShowAdButton &&
               SelectDifficulty == o.SelectDifficulty;
    }
};

}  // namespace Corvel::InterfacesAdapters::LevelSelector
