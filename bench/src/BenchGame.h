#pragma once

// The whole game for a benchmark: a fresh data folder, a loop on virtual time and a game session
// on the shipped content, stepped at 1/60 s with the session's pending work done before each step.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "Installers/GameSession.h"
#include "common/TempDir.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace corvel::bench {

struct BenchGame {
    explicit BenchGame(const char* folder) : data(folder) {}
    void Start() {
        session.emplace(loop, Corvel::Root::Installers::GameSessionOptions{CORVEL_CONTENT_DIR, data.Path(),
                                                                           std::nullopt, "0.1.100"});
    }

    platform::engine::World& World() { return session->World(); }
    void Step() {
        session->WaitForWork();
        loop.Step(1.0 / 60.0);
    }
    // Steps until `done` holds; throws `what` after `seconds` of virtual time.
    void Until(const std::function<bool()>& done, const std::string& what, double seconds = 60.0) {
        if (!loop.RunUntil(
                [&] {
                    session->WaitForWork();
                    return done();
                },
                seconds))
            throw std::runtime_error(what);
    }

    corvel::testing::TempDir data;
    platform::loop::MainLoop loop;
    std::optional<Corvel::Root::Installers::GameSession> session;
};

}  // namespace corvel::bench
