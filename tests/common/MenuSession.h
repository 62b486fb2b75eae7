#pragma once

// A game session on the shipped content and the embedded backend, run on virtual time until the
// menu scene is up: the fixture of the tests that use the menu as a player does.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Installers/GameSession.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"

namespace corvel::testing {

class MenuSession : public ::testing::Test {
protected:
    MenuSession() : data("corvel-menu-session") { Corvel::Shared::GameDefault::GameStatus = 0; }
    ~MenuSession() override { Corvel::Shared::GameDefault::GameStatus = 0; }

    void SetUp() override {
        session.emplace(loop, Corvel::Root::Installers::GameSessionOptions{
                                  CORVEL_CONTENT_DIR, data.Path(), std::nullopt, "0.1.100", &calendar});
        ASSERT_TRUE(loop.RunUntil(
            [&] {
                session->WaitForWork();
                return Corvel::Shared::GameDefault::GameStatus == 1 &&
                       World().Scenes().ActiveSceneName() == "Main";
            },
            60.0))
            << session->FirstSceneError();
    }
    void TearDown() override { session.reset(); }

    platform::engine::World& World() { return session->World(); }
    platform::di::Container& App() { return *World().Scenes().ApplicationContainer(); }
    platform::di::Container& Scene() { return *World().Scenes().ActiveSceneContainer(); }
    Corvel::Domain::Services::WindowService::IWindowService& Windows() {
        return App().Resolve<Corvel::Domain::Services::WindowService::IWindowService>();
    }
    int Cubes() {
        auto& wallet = App().Resolve<Corvel::Domain::DataAccess::ICurrencyDataAccess>(
            Corvel::Shared::InjectionReferences::Currency);
        return wallet.GetCurrency(Corvel::Shared::CurrencyName::Cube)->Amount;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            session->WaitForWork();
            loop.Step(1.0 / 60.0);
        }
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds * 60.0))); }
    template <typename F>
    bool RunUntilTrue(F&& done, double limit) {
        return loop.RunUntil(
            [&] {
                session->WaitForWork();
                return done();
            },
            limit);
    }
    // Loads `scene` through the scene loader with the loading screen (a level takes it down itself
    // unless `autoHide`) and runs until it is active.
    bool Load(const std::string& scene, bool autoHide = false, double limit = 30.0) {
        App()
            .Resolve<Corvel::Domain::UseCases::SceneLoader::ISceneLoader>()
            .LoadLevelWithLoadingScreen(scene, autoHide)
            .Forget();
        return RunUntilTrue([&] { return World().Scenes().ActiveSceneName() == scene; }, limit);
    }

    corvel::testing::TempDir data;
    // The local calendar the game reads (lives, daily rewards): it stands still unless moved.
    platform::loop::ManualCalendarClock calendar{platform::loop::DateTime(2026, 3, 5, 12, 0, 0)};
    platform::loop::MainLoop loop;
    std::optional<Corvel::Root::Installers::GameSession> session;
};

}  // namespace corvel::testing
