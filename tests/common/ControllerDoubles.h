#pragma once

// The services the player controller hands to the components it adds: analytics (with a
// level-start send that completes, fails or never answers), the level loading screen and the
// level data; and a player built with them.

#include <memory>
#include <string>

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Root/Player/Character/PlayerController.h"
#include "common/LevelDataDouble.h"
#include "common/LocalSettingsDouble.h"
#include "common/PlayerWorld.h"
#include "platform/animation/Animator.h"
#include "platform/async/TaskCompletionSource.h"

namespace corvel::testing::player {

// Only the level-start send records anything or can be made to misbehave; the other sends finish
// without a trace, and Init ignores its configuration.
class Analytics final : public Corvel::Domain::UseCases::Analytics::IAnalyticsService {
public:
    enum class Answer { Complete, Fail, Never };
    Answer answer = Answer::Complete;
    std::vector<std::string> areas;
    // Awaited by the level-start send under Answer::Never. Nothing here completes it, so that send
    // stays suspended unless the test does so.
    platform::async::TaskCompletionSource<> pending;

    platform::async::Task<> SendEvent(std::string, std::string, float) override { co_return; }
    platform::async::Task<> SendEvent(std::string, std::string, int) override { co_return; }
    platform::async::Task<> SendAdRewardedVideoEvent(std::string, std::string, std::string) override {
        co_return;
    }
    platform::async::Task<> SendAdInterstitialEvent(std::string, std::string, std::string) override {
        co_return;
    }
    platform::async::Task<> SendAdBannerEvent(std::string, std::string, std::string) override { co_return; }
    platform::async::Task<> SendLevelStartedEvent(std::string area, std::string,
                                                  Corvel::Shared::SolvaneLevelDifficulty) override {
        // Recorded before the answer is looked at, so a send that fails or never finishes still
        // shows up in areas.
        areas.push_back(area);
        // Thrown from a coroutine body, so it passes through the task's promise instead of leaving
        // like an ordinary call's exception.
        if (answer == Answer::Fail) throw std::runtime_error("analytics strategy refused the event");
        if (answer == Answer::Never) co_await pending.Task();
        co_return;
    }
    platform::async::Task<> SendLevelCompletedEvent(std::string, std::string,
                                                    Corvel::Shared::SolvaneLevelDifficulty, int) override {
        co_return;
    }
    platform::async::Task<> SendLevelFailedEvent(std::string, std::string,
                                                 Corvel::Shared::SolvaneLevelDifficulty) override {
        co_return;
    }
    platform::async::Task<> SendInAppPurchaseEvent(std::string, float, std::string, std::string, std::string,
                                                   std::string) override {
        co_return;
    }
    void Init(Corvel::Entities::Analytics::AnalyticsConfiguration) override {}
};

class LoadingScreen final : public Corvel::Domain::Services::WindowService::IHideView {
public:
    // A count rather than a flag, so a test can tell one hide from two.
    int hidden = 0;
    void Hide() override { ++hidden; }
};

struct ControllerWorld : PlayerWorld {
    LocalSettingsDouble settings;
    Analytics analytics;
    LoadingScreen loading;
    LevelDataDouble levels;
    // Null until BuildController has run.
    PlayerController* controller = nullptr;

    // Over the shipped content, whose input asset the controller reads.
    explicit ControllerWorld(float dt = 0.02f) : PlayerWorld(dt, CORVEL_CONTENT_DIR) {
        w.ReadAssetCatalogue();
    }

    // The player object with its controller (and weapon manager), the character model of the list.
    void BuildController(PlayerController::CharacterType type = PlayerController::CharacterType::FirstPerson,
                         bool thirdPersonAllowed = false) {
        auto& model = w.Create("CharacterTemplate");
        model.AddComponent<platform::animation::Animator>();
        model.SetActive(false);
        Build({}, {Row("Unarmed", AmmoType::Melee, 0)});
        // The player stays inactive while the controller is added, configured and filled in, so
        // activation at the end finds the services, character type, camera modes and character
        // list all in place.
        player->SetActive(false);
        controller = &player->AddComponent<PlayerController>();
        controller->Configure(s.debug, settings, analytics, loading, levels);
        controller->characterType = type;
        controller->cameraActiveModes.ThirdPerson = thirdPersonAllowed;
        // Both entries are templates of the same inactive model with the same zero vector, so
        // choosing either gives the same character.
        controller->_charactersList.Characters = {
            Character{platform::engine::ObjectTemplate(model), {0, 0, 0}},
            Character{platform::engine::ObjectTemplate(model), {0, 0, 0}}};
        player->SetActive(true);
    }
};

}  // namespace corvel::testing::player
