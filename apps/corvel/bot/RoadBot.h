#pragma once

// The bot that plays the game's main road as a new player would, through the touch screen only:
// it waits out the start-up, claims the daily reward, closes the offers that pop up, buys the
// dearest weapon its cubes pay for in the weapon store (saving up with the store's free-cubes
// advertisements when they pay for none) and equips it, starts the first level of the
// title's level order, plays it to the reward screen (LevelPilot), continues to the level selector,
// goes home and quits (with the footer's quit button where the build shows one; a touch build has
// none, and its player closes the app, which the bot does as the device would).
//
// It reads the game's state to decide (where a button is, what the balance is, which weapon a box
// sells, where the enemies are) and acts only by touches (Fingers). Each step says what it sees and
// what it touches on the trace. A step that cannot go on (a button that never becomes reachable, a
// screen that never shows) ends the road with a failure naming what it waited for.
//
// Runs as a task on the world's loop: Start() once the world exists, then step the loop until
// Done(). Loop thread only.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "LevelPilot.h"
#include "platform/async/Task.h"

namespace platform::engine {
class GameObject;
class World;
}  // namespace platform::engine

namespace corvel::bot {

class Fingers;
class Trace;

struct RoadOptions {
    std::string level;            // the level to play; empty: the first of the title's level order
    double stepSeconds = 60.0;    // real seconds a step may wait for what it needs
    double levelSeconds = 240.0;  // game seconds the level may take
    bool quit = true;             // end the road with the footer's quit button
};

// What the road did, for the program's summary and the tests.
struct RoadResult {
    int cubesAtMenu = -1;
    int cubesAfterDailyReward = -1;
    int cubesBeforePurchase = -1;  // after the free cubes, if any
    std::string weaponBought;
    int weaponPrice = 0;
    int cubesAfterPurchase = -1;
    int equippedSlot = -1;
    std::string level;
    LevelOutcome levelRun;
    int cubesAtEnd = -1;
    std::string reached;  // the last step begun
};

class RoadBot {
public:
    RoadBot(platform::engine::World& world, std::FILE* trace, RoadOptions options = {});
    ~RoadBot();
    RoadBot(const RoadBot&) = delete;
    RoadBot& operator=(const RoadBot&) = delete;

    void Start();
    bool Done() const;
    bool Succeeded() const;
    // Why the road stopped (empty while it runs or when it succeeded).
    std::string Failure() const;
    const RoadResult& Result() const { return _result; }

private:
    platform::async::Task<> Road();
    platform::async::Task<> StartUp();
    platform::async::Task<> ClaimDailyReward();
    platform::async::Task<> CloseOffers();
    platform::async::Task<> BuyAndEquipWeapon();
    platform::async::Task<> StartLevel();
    platform::async::Task<> PlayLevel();
    platform::async::Task<> ContinueToLevelSelector();
    platform::async::Task<> GoHomeAndQuit();

    platform::async::Task<> Tap(platform::engine::GameObject* button, std::string what);
    platform::async::Task<> Until(std::function<bool()> done, std::string what, double seconds);
    platform::async::Task<> Frames(int frames);
    void Begin(const std::string& step);
    int Cubes();

    platform::engine::World& _world;
    std::unique_ptr<Trace> _trace;
    std::unique_ptr<Fingers> _fingers;
    RoadOptions _options;
    RoadResult _result;
    platform::async::Task<> _road;
    std::string _failure;
    bool _finished = false;
};

}  // namespace corvel::bot
