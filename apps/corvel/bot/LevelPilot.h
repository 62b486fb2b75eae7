#pragma once

// The bot's hands in a level: a simple steering player. Each frame it reads where the player and the
// living enemies are, turns toward the nearest enemy by dragging on the HUD's look area, walks toward
// it with the move stick while it is far, and holds the fire button while the crosshair is on it;
// it reloads with the reload button when the clip is empty, changes to the next weapon slot with
// rounds when the weapon has none left, and, if it falls, takes the save-me window's offer. It
// plays until the level's reward screen shows (or the time runs out).
//
// While it plays it samples the level's state every SampleSeconds of game time (player position,
// health, clip and inventory ammunition, kills, cubes, each enemy's position and health, quantised)
// into a running hash: the replay's state hash (StateHash.h).

#include <glm/vec2.hpp>
#include <string>

#include "StateHash.h"
#include "platform/async/Task.h"

namespace platform::engine {
class GameObject;
class World;
}  // namespace platform::engine

namespace corvel::bot {

class Fingers;
class Trace;

struct LevelOutcome {
    bool completed = false;  // the reward screen showed
    double gameSeconds = 0.0;
    int enemiesAtStart = 0;
    int kills = 0;
    int reloads = 0;
    int switches = 0;  // weapon changes
    int revives = 0;
    int health = 0;
    std::string stateHash;  // hex; empty when the level never started
    int samples = 0;
};

class LevelPilot {
public:
    static constexpr double SampleSeconds = 0.5;

    LevelPilot(platform::engine::World& world, Fingers& fingers, Trace& trace);

    platform::async::Task<LevelOutcome> Play(double gameSeconds);

    // The reward screen's continue button once the screen is shown (nullptr before).
    static platform::engine::GameObject* RewardContinueButton(platform::engine::World& world);

private:
    struct Run;     // what the pilot holds for one level: its controls, its fingers and the outcome
    struct Frame;   // what it sees this frame: the player, its weapons and health, the living enemies
    struct Target;  // the enemy it fights this frame and how far the aim is off it

    // Each step below is one thing the pilot does, in the order Play does them; none of them draws
    // anything at random, and each one's calls and waits are those of the frame it runs in.
    platform::async::Task<> WaitForControl(Run& run);
    void FindTouchControls(Run& run);
    void SayWhatItSees(Run& run);
    platform::async::Task<> LearnTheLookArea(Run& run);
    bool LevelIsOver(Run& run, double now, double gameSeconds);
    Frame See(Run& run, double now);
    void Sample(Run& run, const Frame& frame);
    void CountKills(Run& run, const Frame& frame);
    platform::async::Task<> TakeTheSaveMeOffer(Run& run);
    Target FindTheNextGoal(Run& run, const Frame& frame);
    void Aim(Run& run, const Target& target);
    void Walk(Run& run, const Target& target);
    void Shoot(Run& run, const Target& target);
    platform::async::Task<> Reload(Run& run, const Frame& frame);
    platform::async::Task<> ChangeWeapon(Run& run, const Frame& frame);
    void LiftEveryFinger(Run& run);
    void SayHowItEnded(Run& run);
    platform::async::Task<> Tap(glm::vec2 at);

    platform::engine::World& _world;
    Fingers& _fingers;
    Trace& _trace;
};

}  // namespace corvel::bot
