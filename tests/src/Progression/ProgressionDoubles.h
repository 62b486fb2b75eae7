/*
 * Lets progression code run without its real neighbours and lets a test see what was asked of
 * them. The recording doubles store a call before they fail or wait, so a refused request can
 * still be checked afterwards. Failure is off by default and is switched on through public fields,
 * which a test sets before it runs the code. Windows differs from the rest: it puts the real
 * window service on top of a real dispatcher and silent audio.
 */
#pragma once

// Stand-ins for the neighbours of the progression screens, each recording what it is asked and
// able to fail on demand: the reward service, analytics, notifications, icons, audio and the
// window service's neighbours.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "Shared/Exceptions.h"
#include "platform/async/TaskCompletionSource.h"

namespace corvel::testing {

// Mute calls are not remembered: both status queries answer true even after MuteSFX(true) or
// MuteMusic(true).
class SilentAudio final : public Corvel::Domain::Services::Audio::IAudioService {
public:
    void PlaySFX(const std::string&) override {}
    void PlaySFXLoop(const std::string&) override {}
    void StopSFXLoop(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    void MuteSFX(bool) override {}
    void MuteMusic(bool) override {}
    void GetSFXStatus(bool& on) override { on = true; }
    void GetMusicStatus(bool& on) override { on = true; }
    void SetDefaults() override {}
};

// A window service with its real rules over silent neighbours.
struct Windows {
    Corvel::App::Services::EventDispatcher::EventDispatcher signals;
    SilentAudio audio;
    Corvel::App::Services::Debug::DebugService debug;
    // Has to stay the last member. It is built from the three above, members are initialised in
    // order of declaration, and in reverse order the service is destroyed before them.
    Corvel::Domain::Services::WindowService::WindowService service{signals, audio, debug};
};

class RewardServiceDouble final : public Corvel::Domain::Services::Reward::IRewardService {
public:
    platform::async::Task<> RewardWeapon(std::vector<std::string> weaponId) override {
        // One entry per call, unlike currencies: a grant of two weapons adds a single list of two
        // ids.
        weapons.push_back(weaponId);
        // Tested before holdWeapon, so with both flags set the grant fails without waiting. The
        // function is a coroutine, so the exception goes to its task and not straight out of the
        // call.
        if (failWeapon) throw std::runtime_error("the weapon grant was refused");
        if (holdWeapon) {
            platform::async::Task<> held = pending.Task();
            // The grant stays unfinished until the test completes pending, which lets it look at
            // the state in between.
            co_await held;
        }
    }
    void RewardCurrency(std::vector<std::pair<Corvel::Shared::CurrencyName, int>> currencyId) override {
        // Flattens the calls: one with two pairs and one with a single pair leave three entries,
        // and the borders between calls are lost.
        for (const auto& pair : currencyId) currencies.push_back(pair);
    }
    std::vector<std::vector<std::string>> weapons;
    std::vector<std::pair<Corvel::Shared::CurrencyName, int>> currencies;
    bool failWeapon = false;
    bool holdWeapon = false;
    platform::async::TaskCompletionSource<> pending;
};

// Two kinds of call: those that pass through Record are stored and obey fail, while the others
// complete at once, leave no entry and succeed even when fail is set.
class AnalyticsDouble final : public Corvel::Domain::UseCases::Analytics::IAnalyticsService {
public:
    struct Event {
        std::string name;
        std::string a;
        std::string b;
        int value = 0;
    };
    platform::async::Task<> SendEvent(std::string e, std::string p, float v) override {
        // The cast cuts off the fraction, so 2.9 is stored as 2.
        return Record({e, p, "", static_cast<int>(v)});
    }
    platform::async::Task<> SendEvent(std::string e, std::string p, int v) override { return Record({e, p, "", v}); }
    platform::async::Task<> SendAdRewardedVideoEvent(std::string, std::string, std::string) override { return Done(); }
    platform::async::Task<> SendAdInterstitialEvent(std::string, std::string, std::string) override { return Done(); }
    platform::async::Task<> SendAdBannerEvent(std::string, std::string, std::string) override { return Done(); }
    platform::async::Task<> SendLevelStartedEvent(std::string, std::string, Corvel::Shared::SolvaneLevelDifficulty) override {
        return Done();
    }
    platform::async::Task<> SendLevelCompletedEvent(std::string area, std::string level,
                                                    Corvel::Shared::SolvaneLevelDifficulty, int score) override {
        // The area goes into a and the level into b. The difficulty is dropped, so a test can't
        // check it here.
        return Record({"LevelCompleted", area, level, score});
    }
    platform::async::Task<> SendLevelFailedEvent(std::string, std::string, Corvel::Shared::SolvaneLevelDifficulty) override {
        return Done();
    }
    platform::async::Task<> SendInAppPurchaseEvent(std::string, float, std::string, std::string, std::string,
                                                   std::string) override {
        return Done();
    }
    void Init(Corvel::Entities::Analytics::AnalyticsConfiguration) override {}

    std::vector<Event> events;
    bool fail = false;

private:
    static platform::async::Task<> Done() { return platform::async::Task<>::CompletedTask(); }
    platform::async::Task<> Record(Event e) {
        // Stored before fail is read, so an event that could not be sent is listed too.
        events.push_back(std::move(e));
        // The error travels in the returned task. Record is no coroutine, so a throw here would
        // leave the Send call itself, and a caller that starts the task without awaiting it would
        // be hit as well.
        if (fail)
            return platform::async::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error("the analytics event could not be sent")));
        return Done();
    }
};

class NotificationDouble final : public Corvel::Domain::UseCases::PushNotifications::INotificationService {
public:
    void Init(Corvel::Entities::PushNotifications::NotificationConfiguration) override {}
    void CreateNotification() override { ++created; }
    int created = 0;
};

// Every id is an icon of that name, except those listed as missing.
class IconsDouble final : public Corvel::Domain::DataAccess::IIconDataAccess {
public:
    // Builds a new 64 by 64 image on each call, so two lookups of one id give different pointers.
    // Compare the images by what they hold.
    std::shared_ptr<const Corvel::Shared::IconImage> GetIcon(std::string_view id) const override {
        for (const auto& m : missing)
            if (m == id) throw Corvel::Shared::KeyNotFoundException(std::string(id));
        return std::make_shared<const Corvel::Shared::IconImage>(std::string(id), 64, 64);
    }
    std::vector<std::string> missing;
};

}  // namespace corvel::testing
