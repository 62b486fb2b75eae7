// The crosshair's colours from the player's aim assist, its search for the player and its
// unsubscribing; the head-shot banner's 1000 ms show with one "headshot" per hit, its one look for
// the weapon manager 1000 ms after enabling.

#include <gtest/gtest.h>

#include "Root/Player/Enemies/HeadShotHelper.h"
#include "Root/Player/Hud/CrosshairHelper.h"
#include "common/ControllerDoubles.h"
#include "platform/ui/Image.h"

namespace corvel::testing::companions {
namespace {

using corvel::testing::player::ControllerWorld;
using corvel::testing::player::PlayerWorld;
using ZQ::Scripts::Root::Player::CrosshairHelper;
using ZQ::Scripts::Root::Player::HeadShotHelper;
using Color = platform::render::Color;

const Color Idle{1, 1, 1, 1};
const Color InRange{1, 1, 0, 1};
const Color OnTarget{1, 0, 0, 1};
const Color Untouched{0, 0, 0, 0};

struct CrosshairWorld : ControllerWorld {
    CrosshairHelper* helper = nullptr;
    platform::ui::Image* image = nullptr;

    CrosshairWorld() {
        auto& go = w.Create("Crosshair");
        go.SetActive(false);
        image = &go.AddComponent<platform::ui::Image>();
        image->color = Untouched;
        helper = &go.AddComponent<CrosshairHelper>();
        helper->crosshair = image;
        helper->colors = {Idle, InRange, OnTarget};
        go.SetActive(true);
    }
};

TEST(Crosshair, TheCentreOnAnEnemyWinsOverTheAssistRangeAndNothingInRangeGivesTheFirstColour) {
    CrosshairWorld a;
    a.BuildController();
    a.w.RunFor(0.15);  // the second look finds the player
    struct Case {
        bool inRange, onTarget;
        Color expected;
    };
    for (const Case& c : {Case{true, false, InRange}, Case{false, false, Idle}, Case{true, true, OnTarget},
                          Case{false, true, OnTarget}, Case{false, false, Idle}}) {
        a.controller->aimAssistEvent.Raise(c.inRange, c.onTarget);
        EXPECT_EQ(a.image->color, c.expected) << c.inRange << " " << c.onTarget;
    }
}

TEST(Crosshair, LooksForThePlayerEveryTenthOfASecondAndStopsListeningWhenDisabled) {
    CrosshairWorld a;  // frames of 0.02 s
    a.w.RunFor(0.33);
    a.BuildController();
    a.w.Step();  // 0.34 s: the look at 0.3 s found nothing
    EXPECT_EQ(a.controller->aimAssistEvent.Count(), 0u);
    a.w.RunFor(0.1);  // the one at 0.4 s finds the player
    EXPECT_EQ(a.controller->aimAssistEvent.Count(), 1u);
    a.controller->aimAssistEvent.Raise(true, false);
    EXPECT_EQ(a.image->color, InRange);

    a.helper->SetEnabled(false);
    EXPECT_EQ(a.controller->aimAssistEvent.Count(), 0u);
    a.controller->aimAssistEvent.Raise(true, true);
    EXPECT_EQ(a.image->color, InRange);

    a.helper->SetEnabled(true);  // found at once this time, and listening once only
    a.w.Step();
    EXPECT_EQ(a.controller->aimAssistEvent.Count(), 1u);
    a.controller->aimAssistEvent.Raise(false, true);
    EXPECT_EQ(a.image->color, OnTarget);
}

TEST(Crosshair, DisabledWhileStillSearchingItNeverSubscribesLater) {
    CrosshairWorld a;
    a.w.RunFor(0.15);
    a.helper->SetEnabled(false);
    a.BuildController();
    a.w.RunFor(0.5);
    EXPECT_EQ(a.controller->aimAssistEvent.Count(), 0u);
}

struct BannerWorld : PlayerWorld {
    platform::engine::GameObject* banner = nullptr;
    HeadShotHelper* helper = nullptr;

    // frames of 0.05 s; the banner starts shown, as authored in a layout
    explicit BannerWorld(bool withWeapons = true) : PlayerWorld(0.05f) {
        if (withWeapons)
            Build({}, {corvel::testing::player::Row("Unarmed", Corvel::Shared::AmmoType::Melee, 0)});
        auto& go = w.Create("HeadShotBanner");
        go.SetActive(false);  // enabled once its banner is set, as a loaded scene does
        banner = &w.Create("Text", &go.GetTransform());
        helper = &go.AddComponent<HeadShotHelper>();
        helper->text = banner;
        go.SetActive(true);
    }
    int HeadshotSounds() const {
        int n = 0;
        for (const auto& key : s.audio.sfx)
            n += key == "headshot" ? 1 : 0;
        return n;
    }
};

TEST(HeadShotBanner, EachHitPlaysTheSoundOnceAndTheBannerHidesOneSecondAfterTheFirst) {
    BannerWorld a;
    a.w.Step();
    EXPECT_FALSE(a.banner->ActiveSelf()) << "hidden when enabled";
    a.w.RunFor(0.9);  // not listening yet
    a.wm->headShotEvent.Raise();
    EXPECT_FALSE(a.banner->ActiveSelf());
    EXPECT_EQ(a.HeadshotSounds(), 0);
    a.w.RunFor(0.2);  // past 1000 ms: listening

    a.wm->headShotEvent.Raise();
    EXPECT_TRUE(a.banner->ActiveSelf());
    EXPECT_EQ(a.HeadshotSounds(), 1);
    a.w.RunFor(0.5);
    a.wm->headShotEvent.Raise();  // overlapping: its own wait
    EXPECT_EQ(a.HeadshotSounds(), 2);
    a.w.RunFor(0.45);
    EXPECT_TRUE(a.banner->ActiveSelf()) << "950 ms after the first";
    a.w.RunFor(0.1);
    EXPECT_FALSE(a.banner->ActiveSelf()) << "1000 ms after the first hides it";
    a.wm->headShotEvent.Raise();
    EXPECT_TRUE(a.banner->ActiveSelf());
    EXPECT_EQ(a.HeadshotSounds(), 3);
}

TEST(HeadShotBanner, TheBannerCountsRealTimeSoAPausedGameStillHidesIt) {
    BannerWorld a;
    a.w.RunFor(1.1);
    a.w.Loop().SetTimeScale(0.0f);
    a.wm->headShotEvent.Raise();
    a.w.RunFor(1.05);
    EXPECT_FALSE(a.banner->ActiveSelf());
}

TEST(HeadShotBanner, LooksForTheWeaponManagerOnceAndStopsListeningWhenDisabled) {
    BannerWorld late(false);
    late.w.RunFor(1.1);
    late.Build({}, {corvel::testing::player::Row("Unarmed", Corvel::Shared::AmmoType::Melee, 0)});
    late.w.RunFor(2.0);
    EXPECT_EQ(late.wm->headShotEvent.Count(), 0u)
        << "a weapon manager that came late is not looked for again";

    BannerWorld a;
    a.w.RunFor(1.1);
    ASSERT_EQ(a.wm->headShotEvent.Count(), 1u);
    a.helper->SetEnabled(false);
    EXPECT_EQ(a.wm->headShotEvent.Count(), 0u);
    a.wm->headShotEvent.Raise();
    EXPECT_EQ(a.HeadshotSounds(), 0);
}

}  // namespace
}  // namespace corvel::testing::companions
