// The in-level HUD: the health colours, the slot and in-hand ammunition texts, the no-ammunition
// pop-up across the start sequence and the rewarded refill, the level timer on game time, the
// pause menu and the keys, focus during an advertisement, the counters, the score flyer and the
// small tables (level number, slot ammunition types).

#include <gtest/gtest.h>

#include "InterfacesAdapters/ExitLevel/ExitLevelPresenter.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "Root/Player/Character/PlayerDamageHelper.h"
#include "Shared/GlobalState.h"
#include "Shared/ProcessWideState.h"
#include "platform/engine/Application.h"
#include "platform/render/OffScreenIndicator.h"
#include "src/Root/Player/Hud/HudWorld.h"

namespace corvel::testing::hud {
namespace {

using platform::engine::CursorLockMode;

struct Hud : HudWorld, ::testing::Test {
    void SetUp() override {
        Corvel::Shared::ResetProcessWideState();
        MakeDefault();
        w.RunFor(1.18);  // the weapons are loaded; the start sequence is half way
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with the
        // wrong weapon in hand.
        ASSERT_EQ(wm->currentWeapon.id, "GunGlock");
    }
    void TearDown() override { Corvel::Shared::ResetProcessWideState(); }
    glm::vec4 BarColour() const { return hud->healthBarImage->color; }
};

// ---- health

TEST_F(Hud, HealthColoursFollowTheTable) {
    // The rows sit on both sides of the borders: 20 is still low and 21 normal, 100 still normal
    // and 101 above. The bar's value is health / 100 without an upper cut, so 200 gives 2.0.
    struct Case {
        int health;
        glm::vec4 colour;
    } cases[] = {{0, Low}, {20, Low}, {21, Normal}, {100, Normal}, {101, Above}, {200, Above}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        hud->HealthChange(c.health);
        EXPECT_EQ(BarColour(), c.colour);
        EXPECT_FLOAT_EQ(hud->healthBar->Value(), static_cast<float>(c.health) / 100.0f);
        EXPECT_EQ(TextOf(hud->healthText), "HP: " + std::to_string(c.health));
    }
}

TEST_F(Hud, ThePlayersHealthEventsReachTheBarAndInvincibilityShowsTheFourthColour) {
    health->health = 15;
    // Adding nothing still raises the health event, which carries the 15 written straight into the
    // field to the HUD.
    health->AddHealth(0);
    EXPECT_EQ(TextOf(hud->healthText), "HP: 15");
    EXPECT_EQ(BarColour(), Low);
    health->SetHUDInvincible(true);
    EXPECT_EQ(BarColour(), Invincible) << "whatever the health";
    EXPECT_EQ(TextOf(hud->healthText), "HP: 15") << "value and text unchanged";
    // Written without an event, so the 150 reaches the HUD only when invincibility ends: the
    // health is sent again and the colour is chosen anew from the table.
    health->health = 150;
    health->SetHUDInvincible(false);
    EXPECT_EQ(BarColour(), Above);
    EXPECT_EQ(TextOf(hud->healthText), "HP: 150");
}

TEST_F(Hud, ADisabledHudListensToNothing) {
    hud->SetEnabled(false);
    EXPECT_FALSE(hud->ListenersSet());
    health->health = 42;
    // Raised while the HUD is off. The same call after enabling does change the text, which shows
    // that the listeners made the difference.
    health->SetHUDHealth();
    wm->SetHUDSlot(2, "Unknown", AmmoType::Sniper);
    EXPECT_NE(TextOf(hud->healthText), "HP: 42");
    hud->SetEnabled(true);
    EXPECT_TRUE(hud->ListenersSet());
    health->SetHUDHealth();
    EXPECT_EQ(TextOf(hud->healthText), "HP: 42");
}

TEST_F(Hud, AHitShowsTheFlashAndPointsAtTheAttackerForASecondOfGameTime) {
    auto& flashObject = w.Create("Flash", &canvas->GetTransform());
    auto& flash = flashObject.AddComponent<PlayerDamageHelper>();
    flash.damageIndicator = &Widget<platform::ui::Image>("FlashImage");
    auto& indicator = w.Add<platform::render::OffScreenIndicator>("Indicators");
    // The HUD was enabled before the flash and the indicator existed. Emptying its helper and
    // enabling it again makes it pick up both.
    hud->SetEnabled(false);
    hud->damageIndicatorHelper = {};
    hud->SetEnabled(true);
    auto& attacker = w.Create("Attacker").GetTransform();
    health->PlayerDamageIndicatorEvent.Raise(&attacker);
    EXPECT_TRUE(indicator.HasIndicator(attacker));
    EXPECT_TRUE(flash.isActive);
    // 0.9 s is inside the indicator's second, and the next run ends at 1.1 s, past it.
    w.RunFor(0.9);
    EXPECT_TRUE(indicator.HasIndicator(attacker));
    w.RunFor(0.2);
    EXPECT_FALSE(indicator.HasIndicator(attacker));
}

// ---- slots and ammunition texts

TEST_F(Hud, TheEquippedSlotsShowTheirIconsCountsAndTheSelectedFrame) {
    const char* ids[] = {"GunGlock", "AK47", "Winchester94", "GrenadeLauncher", "Axe", "Magnum44"};
    // The counts belong to the ammunition type and not to the weapon: slots 0 and 5 both use Gun
    // and show the same 30. The axe shows 0.
    const int counts[] = {30, 90, 15, 20, 0, 30};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto slot = static_cast<std::size_t>(i);
        auto& icon = *hud->weaponSlotIcon[slot];
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
        ASSERT_NE(icon.GetSprite(), nullptr);
        EXPECT_EQ(icon.GetSprite()->Name(), std::string(ids[i]) + "Icon");
        EXPECT_FALSE(hud->weaponSlotEmptyIcon[slot]->GetGameObject().ActiveSelf());
        // The button sits on the icon's parent, so the slot's clickable part is reached through
        // the transform.
        EXPECT_TRUE(icon.GetTransform()
                        .Parent()
                        ->GetGameObject()
                        .GetComponent<platform::ui::Button>()
                        ->Interactable());
        EXPECT_TRUE(hud->weaponSlotAmmo[slot]->GetGameObject().ActiveSelf());
        EXPECT_EQ(TextOf(hud->weaponSlotAmmo[slot]), std::to_string(counts[i]));
        EXPECT_EQ(hud->weaponSlotOutline[slot]->color, i == 0 ? Selected : Frame);
    }
    hud->ChangeActiveWeapon(1);
    Swap();
    EXPECT_EQ(wm->currentWeapon.id, "AK47");
    // Both slots are checked, because the selection has to leave the old frame as well as reach
    // the new one.
    EXPECT_EQ(hud->weaponSlotOutline[1]->color, Selected);
    EXPECT_EQ(hud->weaponSlotOutline[0]->color, Frame);
}

TEST_F(Hud, ASlotAboveTheWidgetsOnlyChangesTheZoomButtonAndAnUnknownIconLeavesTheSlotBlank) {
    wm->currentWeapon.canZoom = true;
    // The widgets cover slots 0 to 5, so 6 and 7 must not be used as an index into them. The zoom
    // button follows the weapon in hand and not the id passed, which is why the log line names
    // GunGlock.
    wm->SetHUDSlot(6, "AK47", AmmoType::Rifle);
    EXPECT_TRUE(hud->uiZoomButton->ActiveSelf());
    wm->currentWeapon.canZoom = false;
    wm->SetHUDSlot(7, "AK47", AmmoType::Rifle);
    EXPECT_FALSE(hud->uiZoomButton->ActiveSelf());
    EXPECT_TRUE(lines.Has("Weapon GunGlock zoom ability: False"));

    // An id without an icon clears the sprite but leaves the icon object active, so the slot
    // counts as filled and looks blank.
    wm->SetHUDSlot(4, "Unknown", AmmoType::Melee);
    EXPECT_EQ(hud->weaponSlotIcon[4]->GetSprite(), nullptr);
    EXPECT_TRUE(hud->weaponSlotIcon[4]->GetGameObject().ActiveSelf());
}

TEST_F(Hud, AmmunitionChangesAndPickupsRefreshEveryActiveSlot) {
    s.inventory.ammo[AmmoType::Gun] = 17;
    // The event carries 0 and the text becomes 17, so the number is read from the inventory and
    // not from the event.
    wm->ammoChangeEvent.Raise(0, AmmoType::Gun);
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[0]), "17");
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[5]), "17") << "the other pistol slot too";
    EXPECT_TRUE(lines.Has("Setting ammo text for slot 0, ammo type Gun, value 17"));
    s.inventory.ammo[AmmoType::Rifle] = 120;
    s.inventory.ammo[AmmoType::Sniper] = 3;
    // Gun is passed, yet the rifle and sniper slots are refreshed.
    hud->SetWeaponSlotAmmoTextPickup(AmmoType::Gun);  // the type given is not read
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[1]), "120");
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[2]), "3");
    // A slot marked inactive is skipped: the store goes to 9 and the text stays at 3.
    wm->staticWeaponsActive[2] = false;
    s.inventory.ammo[AmmoType::Sniper] = 9;
    hud->SetWeaponSlotAmmoTextPickup(AmmoType::Sniper);
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[2]), "3") << "an empty slot keeps its text";
}

TEST_F(Hud, TheSlotTextsAreRefreshedOneASecondApartFiveSecondsAfterTheSetUp) {
    ASSERT_GT(setupFinishedAt, 0.0);
    // Changed without an event, so only the timed refresh can bring the new numbers to the texts.
    s.inventory.ammo[AmmoType::Gun] = 11;
    s.inventory.ammo[AmmoType::Rifle] = 77;
    // Runs until t seconds after the end of the set-up, on the real-time clock. The 20 s limit
    // keeps a condition that isn't met from looping on.
    auto runTo = [&](double t) {
        w.RunUntil([&] { return w.Loop().RealTime() >= setupFinishedAt + t; }, 20.0);
    };
    runTo(5.9);
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[0]), "30");
    // The log line is written before the text changes: at 5.9 s it is there while slot 0 still
    // shows 30. The text follows by 6.1 s, and slot 1 comes a second after it.
    EXPECT_TRUE(lines.Has("Refreshing ammo text for slot 0, ammo type Gun"));
    runTo(6.1);
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[0]), "11");
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[1]), "90");
    runTo(7.1);
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[1]), "77");
    EXPECT_TRUE(lines.Has("Updating ammo slot text 1: Rifle 77"));
}

TEST_F(Hud, TheInHandCountShowsClipAndRestOrThePoolForSpecialWeapons) {
    // Special weapons show the pool alone, here 12. Others show the clip and the rest of the
    // total, so 30 of 120 gives 30/90, and the pickup event uses that form even for a special
    // weapon: 12 - 3 = 9.
    wm->currentWeapon.ammoType = AmmoType::Special;
    wm->currentAmmoEvent.Raise(3, 12, true, 6);
    EXPECT_EQ(TextOf(hud->ammoCounterText), "12");
    wm->currentAmmoPickupEvent.Raise(3, 12, true, 6);
    EXPECT_EQ(TextOf(hud->ammoCounterText), "3/9") << "the pickup text always has both parts";
    wm->currentWeapon.ammoType = AmmoType::Rifle;
    wm->currentAmmoEvent.Raise(30, 120, false, 30);
    EXPECT_EQ(TextOf(hud->ammoCounterText), "30/90");
}

TEST(HudTables, SlotAmmunitionTypesAndLevelNumbers) {
    // Shifted by one, because the first entry is for index -1, which gives Gun like slot 0.
    const AmmoType types[] = {AmmoType::Gun,     AmmoType::Gun, AmmoType::Rifle, AmmoType::Sniper,
                              AmmoType::Special, AmmoType::Gun, AmmoType::Gun};
    for (int i = -1; i < 6; ++i)
        EXPECT_EQ(InGameHUDManager::GetAmmoTypeFromStaticSlotIndex(i), types[i + 1]) << i;
    // Only a whole number after "Level" counts: trailing letters fail, as does a value too large
    // for int, while a leading zero and a minus sign are accepted.
    struct Case {
        const char* scene;
        bool ok;
        int number;
    } cases[] = {{"Level1", true, 1},   {"Level12", true, 12}, {"Level07", true, 7},
                 {"LevelX", false, 0},  {"Level", false, 0},   {"Main", false, 0},
                 {"Level1b", false, 0}, {"Level-3", true, -3}, {"Level99999999999", false, 0}};
    for (const auto& c : cases) {
        // Starts at -1 so that a failed parse has to write the 0 itself.
        int n = -1;
        EXPECT_EQ(InGameHUDManager::LevelNumberOf(c.scene, n), c.ok) << c.scene;
        EXPECT_EQ(n, c.number) << c.scene;
    }
    // Minutes run on past 59 with no hours part: 6000 s are 100 minutes.
    const char* times[][2] = {
        {"0", "00:00"}, {"59", "00:59"}, {"60", "01:00"}, {"61", "01:01"}, {"6000", "100:00"}};
    for (const auto& t : times)
        EXPECT_EQ(InGameHUDManager::FormatTime(std::stoi(t[0])), t[1]);
}

TEST_F(Hud, AnActiveSceneWithoutANumberGivesLevelZeroAndSaysSo) {
    EXPECT_EQ(hud->GetLevelNumber(), 0);
    EXPECT_TRUE(lines.Has("Error parsing level number"));
}

// ---- the no-ammunition pop-up

TEST_F(Hud, DuringTheStartSequenceUpdatesLeaveThePopupAloneButANoAmmunitionEventOpensIt) {
    ASSERT_FALSE(hud->CanUpdateAmmoPopup());
    EXPECT_FALSE(PopupShown()) << "hidden at start";
    s.inventory.ammo[AmmoType::Gun] = 0;
    // The store is empty, but the update is held back until the start sequence ends, so the popup
    // stays closed.
    wm->InvokeCurrentAmmoEvent(true);
    EXPECT_FALSE(PopupShown());
    // Opened by hand to test the other direction: with 30 in the store an update would hide it, if
    // updates were allowed yet.
    hud->ammoPopup->SetActive(true);
    s.inventory.ammo[AmmoType::Gun] = 30;
    wm->InvokeCurrentAmmoEvent(true);
    EXPECT_TRUE(PopupShown()) << "not hidden either";
    hud->ammoPopup->SetActive(false);
    // Locked first, so that the release by the no-ammunition event can be seen. That event doesn't
    // wait for the start sequence.
    w->App().SetCursorLockState(CursorLockMode::Locked);
    wm->noAmmoEvent.Raise(AmmoType::Gun);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(w->App().CursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(w->App().CursorVisible());
    // 1.18 + 0.85 = 2.03 s, just past the two seconds after which updates are allowed.
    w.RunFor(0.85);
    EXPECT_TRUE(hud->CanUpdateAmmoPopup()) << "two seconds after the start";
}

TEST_F(Hud, AfterTheStartSequenceAnEmptyStoreShowsThePopupAndARefillHidesIt) {
    w.RunFor(0.85);
    s.inventory.ammo[AmmoType::Gun] = 0;
    // Locked beforehand to tell the two ways apart: this check opens the popup without touching
    // the cursor, the no-ammunition event frees it.
    w->App().SetCursorLockState(CursorLockMode::Locked);
    wm->InvokeCurrentAmmoEvent(false);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(w->App().CursorLockState(), CursorLockMode::Locked) << "the check leaves the cursor alone";
    s.inventory.ammo[AmmoType::Gun] = 5;
    wm->InvokeCurrentAmmoPickupEvent();
    EXPECT_FALSE(PopupShown());
    // The melee store is empty too, so the popup is hidden because of the weapon's type and not
    // because of a count.
    s.inventory.ammo[AmmoType::Melee] = 0;
    wm->currentWeapon.ammoType = AmmoType::Melee;
    hud->ammoPopup->SetActive(true);
    wm->InvokeCurrentAmmoEvent(false);
    EXPECT_FALSE(PopupShown()) << "a melee weapon in hand hides it";
    // The second call starts from a hidden popup, where an empty store would open it for a
    // firearm.
    wm->InvokeCurrentAmmoEvent(false);
    EXPECT_FALSE(PopupShown()) << "and never shows it";
}

TEST_F(Hud, ClosingThePopupWithAnEmptyStoreShowsItAgainAtOnce) {
    w.RunFor(0.85);
    s.inventory.ammo[AmmoType::Gun] = 0;
    wm->noAmmoEvent.Raise(AmmoType::Gun);
    // Closing locks the cursor and then asks for an update, which opens the popup again without
    // freeing the cursor.
    hud->CloseAmmoPopup();
    EXPECT_TRUE(PopupShown()) << "the update that the close asks for finds the store empty";
    EXPECT_EQ(w->App().CursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(w->App().CursorVisible());
}

TEST_F(Hud, TheRewardedRefillOutcomes) {
    w.RunFor(0.85);
    s.inventory.ammo[AmmoType::Gun] = 0;
    wm->noAmmoEvent.Raise(AmmoType::Gun);
    // The key asks for an advertisement for the type in hand; the outcome arrives later through
    // the stored callback.
    Tap(platform::input::Key::F);
    ASSERT_EQ(ad.asked, std::vector<AmmoType>{AmmoType::Gun});
    EXPECT_TRUE(lines.Has("Opening ammo ad"));
    EXPECT_TRUE(lines.Has("current ammo type Gun"));

    ad.callback(RewardedAdStatus::Error);
    EXPECT_TRUE(PopupShown()) << "an error leaves it open";
    // Cancel closes the popup like the close button does, so the popup left on screen is one that
    // the update has opened again.
    ad.callback(RewardedAdStatus::Cancel);
    EXPECT_TRUE(PopupShown()) << "cancelled: closed, and shown again by the empty store";

    hud->ShowAmmoAds();
    // The store has to be filled before Ok is reported: the close runs the update, and an empty
    // store would open the popup again.
    s.inventory.ammo[AmmoType::Gun] = 40;  // what the advertisement pays
    ad.callback(RewardedAdStatus::Ok);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(lines.Has("Rewarded Ammo status: Ok"));
    EXPECT_TRUE(lines.Has("Rewarded Ammo status: Error"));
    EXPECT_TRUE(lines.Has("Rewarded Ammo status: Cancel"));
}

TEST_F(Hud, AnAdvertisementReportingAfterTheHudIsGoneChangesNothing) {
    hud->ShowAmmoAds();
    // Copied before the HUD is destroyed, as an advertisement service would still hold it. Calling
    // it must not reach into the destroyed HUD.
    auto callback = ad.callback;
    w->Destroy(*canvas);
    w.Step();
    EXPECT_NO_THROW(callback(RewardedAdStatus::Ok));
}

TEST_F(Hud, AScoreInFlightWhenTheHudGoesEndsWithIt) {
    hud->ScoreAddEvent.Raise(30, glm::vec3(0), false);
    // At 0.5 s the score is still on its flight of about 1.5 s. The 2.5 s after the destruction
    // cover the rest of the flight and the count-up, so a leftover of either would run here and
    // play "coins".
    w.RunFor(0.5);
    w->Destroy(*canvas);
    w.Step();
    EXPECT_NO_THROW(w.RunFor(2.5));
    EXPECT_EQ(s.audio.Count("coins"), 0) << "no count-up without the HUD";
}

// ---- timer and pause

TEST_F(Hud, TheTimerCountsGameSecondsAndStandsStillWhilePaused) {
    // the HUD started at 0; the timer shows 00:00 at 1 s and steps once a second after that
    EXPECT_EQ(TextOf(hud->levelTimer), "00:00");
    w.RunFor(0.75);  // 1.95 s
    EXPECT_EQ(TextOf(hud->levelTimer), "00:00");
    w.RunFor(0.1);  // 2.05 s
    EXPECT_EQ(TextOf(hud->levelTimer), "00:01");
    EXPECT_EQ(hub->timeLeft, 1);
    hud->PauseGame();
    // Game time stands still for these 5 s. After resuming, the next tick is due at 3 s of game
    // time, and 2.05 + 1.0 passes it.
    w.RunFor(5.0);
    EXPECT_EQ(hud->remainingSeconds, 1);
    hud->ResumeGame();
    w.RunFor(1.0);
    EXPECT_EQ(hud->remainingSeconds, 2);
    EXPECT_EQ(TextOf(hud->levelTimer), "00:02");
    EXPECT_EQ(hub->timeLeft, 2);
}

TEST_F(Hud, ACountdownStopsAtZero) {
    // The countdown works on the same field that the level timer counts up in, so the start value
    // is set before it begins.
    hud->remainingSeconds = 2;
    hud->StartCountdown();
    w.RunFor(1.01);
    EXPECT_EQ(TextOf(hud->levelTimer), "00:01");
    // About 4 s have then run on a start value of 2, so the count has to stop at 0 and not go
    // below it.
    w.RunFor(3.0);
    EXPECT_EQ(hud->remainingSeconds, 0);
    EXPECT_EQ(hub->timeLeft, 0);
    EXPECT_TRUE(lines.Has("Time is up!"));
}

TEST_F(Hud, PauseResumeAndTheEscapeKey) {
    // The clock is then at 4.18 s, and since the timer shows 00:00 at 1 s, it stands at 00:03.
    w.RunFor(3.0);
    int closes = 0;
    hud->OnPausePopupCloseEvent.Add([&] { ++closes; });
    Tap(platform::input::Key::Escape);
    EXPECT_TRUE(hud->pauseMenu->ActiveSelf());
    EXPECT_EQ(w.Loop().TimeScale(), 0.0f);
    EXPECT_EQ(w->App().CursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(w->App().CursorVisible());
    // The pause menu has its own counter and timer widgets, which must agree with those of the
    // level.
    EXPECT_EQ(TextOf(hud->enemiesCounterPause), "7");
    EXPECT_EQ(TextOf(hud->pauseTimer), "00:03");
    EXPECT_EQ(TextOf(hud->levelTimer), "00:03");
    Tap(platform::input::Key::Escape);
    EXPECT_TRUE(hud->pauseMenu->ActiveSelf()) << "Escape while open does nothing";
    EXPECT_EQ(closes, 0);

    // Resuming is what closes the menu. It undoes the whole pause: time scale, cursor lock and
    // cursor visibility, and it raises the close event once.
    hud->ResumeGame();
    EXPECT_FALSE(hud->pauseMenu->ActiveSelf());
    EXPECT_EQ(w.Loop().TimeScale(), 1.0f);
    EXPECT_EQ(w->App().CursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(w->App().CursorVisible());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(lines.Has("Closing pause menu"));
}

TEST_F(Hud, RestartHomeAndSettings) {
    hud->PauseGame();
    hud->RestartLevel();
    // The restart must lift the pause itself, or the reloaded level would begin with time standing
    // still.
    EXPECT_EQ(w.Loop().TimeScale(), 1.0f);
    EXPECT_EQ(loader.reloads, (std::vector<std::pair<bool, bool>>{{true, false}}));
    hud->ReturnHome();
    hud->OpenSettings();
    // Both calls open a window and nothing else, and the list also fixes their order.
    EXPECT_EQ(windows.shown, (std::vector<std::type_index>{
                                 typeid(Corvel::InterfacesAdapters::ExitLevel::ExitLevelPresenter),
                                 typeid(Corvel::InterfacesAdapters::Settings::SettingsPresenter)}));
    EXPECT_TRUE(lines.Has("Returning home"));
    EXPECT_TRUE(lines.Has("Opening settings"));
    // The flag is inverted: true means that the button can't be pressed.
    hud->UpdatePauseButtonInteraction(true);
    EXPECT_FALSE(hud->uiPauseButton->GetComponent<platform::ui::Button>()->Interactable());
    hud->UpdatePauseButtonInteraction(false);
    EXPECT_TRUE(hud->uiPauseButton->GetComponent<platform::ui::Button>()->Interactable());
    EXPECT_TRUE(lines.Has("Updating pause button interaction: True"));
}

TEST_F(Hud, LosingFocusPausesUnlessAnAdvertisementIsShowing) {
    w->App().SetFocus(false);
    EXPECT_TRUE(hud->pauseMenu->ActiveSelf());
    w->App().SetFocus(true);
    EXPECT_TRUE(hud->pauseMenu->ActiveSelf()) << "regaining focus leaves the menu open";
    EXPECT_EQ(w.Loop().TimeScale(), 0.0f);
    hud->ResumeGame();

    // Set by hand in place of a running advertisement. Losing focus then leaves the menu closed,
    // and regaining it resumes the game and clears the flag.
    Corvel::Shared::GlobalState::IsShowingAd = true;
    w->App().SetFocus(false);
    EXPECT_FALSE(hud->pauseMenu->ActiveSelf()) << "the advertisement has the screen";
    w->App().SetFocus(true);
    EXPECT_FALSE(hud->pauseMenu->ActiveSelf());
    EXPECT_EQ(w.Loop().TimeScale(), 1.0f) << "resumed";
    EXPECT_FALSE(Corvel::Shared::GlobalState::IsShowingAd) << "and the flag is cleared";
}

// ---- counters, crouch, path

TEST_F(Hud, TheCountersMirrorTheHubAndTheCubes) {
    // Passes the end of the start sequence, which fills the enemies counter.
    w.RunFor(0.85);
    EXPECT_EQ(TextOf(hud->enemiesCounter), "7") << "shown by the start sequence";
    // The field is set before the event because the event carries no number; the HUD reads it from
    // the hub.
    hub->aliveEnemies = 3;
    hub->enemyDownEvent.Raise();
    EXPECT_EQ(TextOf(hud->enemiesCounter), "3");
    // Ten single cubes have to add up alike in the collector, the hub and the text.
    for (int i = 0; i < 10; ++i)
        cubes->CubesCollectEvent.Raise(1);
    EXPECT_EQ(cubes->cubesCollected, 10);
    EXPECT_EQ(hub->cubes, 10);
    EXPECT_EQ(TextOf(hud->cubesCounter), "10");
    EXPECT_EQ(TextOf(hud->collectiblesCounter), "Collectibles: 0/0");
    hub->OnCollectibleMissionEvent.Raise(false);
    EXPECT_FALSE(hud->collectiblesCounter->GetGameObject().ActiveSelf());
    hub->OnCollectibleMissionEvent.Raise(true);
    hub->OnCollectiblePickedEvent.Raise(2, 5);
    EXPECT_TRUE(hud->collectiblesCounter->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(hud->collectiblesCounter), "Collectibles: 2/5");
}

TEST_F(Hud, TheCrouchButtonIsHiddenAtStartAndEveryChangeIsAnnounced) {
    std::vector<bool> told;
    hud->playerCrouchChangeEvent.Add([&](bool v) { told.push_back(v); });
    hud->SetCrouchButton(true);
    EXPECT_TRUE(hud->crouchButton->ActiveSelf());
    hud->SetCrouchButton(false);
    EXPECT_FALSE(hud->crouchButton->ActiveSelf());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    int paths = 0;
    hud->OnShowPathToTargetEvent.Add([&] { ++paths; });
    hud->ShowPathTarget();
    EXPECT_EQ(paths, 1);
}

// ---- score flyer

TEST_F(Hud, TheScoreFliesIntoTheCounterAndCountsUp) {
    EXPECT_FALSE(hud->scoreCounter->GetGameObject().ActiveSelf()) << "hidden until the first score";
    EXPECT_EQ(TextOf(hud->scoreCounter), "0");
    // Read before the score is raised, as the end point that the flight is measured against.
    const glm::vec3 target = hud->scoreCounter->GetTransform().Position();
    hud->ScoreAddEvent.Raise(50, glm::vec3(100, 0, 0), true);
    auto& flyer = *hud->scoreFlyer;
    EXPECT_TRUE(hud->scoreCounter->GetGameObject().ActiveSelf());
    EXPECT_TRUE(flyer.GetGameObject().ActiveSelf());
    EXPECT_EQ(flyer.GetText(), "50");
    EXPECT_EQ(flyer.color, HeadShot);
    EXPECT_EQ(flyer.GetTransform().LocalScale(), glm::vec3(2.0f));
    // Read right after the raise and before a frame has passed, so it is the starting point of the
    // flight.
    const glm::vec3 start = flyer.GetTransform().Position();
    EXPECT_NE(start, target);
    // About half of the 1.5 s flight: the eased share is 0.5 * 0.5 = 0.25 of the way, and the
    // scale is between its first 2 and its last 1.
    w.RunFor(0.76);
    const float half = flyer.GetTransform().LocalScale().x;
    EXPECT_GT(half, 1.0f);
    EXPECT_LT(half, 2.0f);
    const float travelled =
        glm::length(flyer.GetTransform().Position() - start) / glm::length(target - start);
    EXPECT_NEAR(travelled, 0.25f, 0.05f) << "a quadratic ease-in is a quarter of the way at half time";
    // 1.52 s in all, just past the arrival. The count-up and its sound begin there, and the 0.6 s
    // that follow let it finish.
    w.RunFor(0.76);
    EXPECT_FALSE(flyer.GetGameObject().ActiveSelf()) << "arrived";
    EXPECT_EQ(flyer.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(s.audio.Count("coins") > 0, true);
    w.RunFor(0.6);
    EXPECT_EQ(TextOf(hud->scoreCounter), "50");

    // The second score starts from the 50 shown and ends at 75. The 2.2 s cover both the flight
    // and the count-up.
    hud->ScoreAddEvent.Raise(25, glm::vec3(0), false);
    EXPECT_EQ(flyer.color, Ordinary);
    w.RunFor(2.2);
    EXPECT_EQ(TextOf(hud->scoreCounter), "75") << "counted on from the shown value";
}

}  // namespace
}  // namespace corvel::testing::hud

namespace corvel::testing::hud {
namespace {

// The timed parts on a coarser frame: the same seconds, whatever the step.
struct HudSteps : ::testing::TestWithParam<float> {};

TEST_P(HudSteps, TheTimerAndTheFlyerKeepTheirSecondsAtAnyStep) {
    // Built directly with the frame length under test.
    HudWorld h(GetParam());
    h.MakeDefault();
    auto& w = h.w;
    auto* hud = h.hud;
    // The checks lie 0.1 s behind a tick, which is more than the coarser frame of 0.05 s: at 1.1 s
    // the timer shows 00:00, at 2.1 s 00:01, and after the pause at 4.1 s 00:03.
    w.RunFor(1.1);
    EXPECT_EQ(h.TextOf(hud->levelTimer), "00:00");
    w.RunFor(1.0);
    EXPECT_EQ(h.TextOf(hud->levelTimer), "00:01");
    hud->PauseGame();
    w.RunFor(3.0);
    hud->ResumeGame();
    w.RunFor(2.0);
    EXPECT_EQ(h.TextOf(hud->levelTimer), "00:03");
    hud->ScoreAddEvent.Raise(40, glm::vec3(0), false);
    // 1.4 s is before the arrival at 1.5 s, and the next run ends at 1.6 s, behind it, with room
    // for a coarse frame on both sides.
    w.RunFor(1.4);
    EXPECT_TRUE(hud->scoreFlyer->GetGameObject().ActiveSelf());
    w.RunFor(0.2);
    EXPECT_FALSE(hud->scoreFlyer->GetGameObject().ActiveSelf());
    w.RunFor(0.6);
    EXPECT_EQ(h.TextOf(hud->scoreCounter), "40");
}

INSTANTIATE_TEST_SUITE_P(Frames, HudSteps, ::testing::Values(0.02f, 0.05f));

}  // namespace
}  // namespace corvel::testing::hud
