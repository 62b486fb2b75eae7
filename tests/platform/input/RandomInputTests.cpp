/*
 * Runs 1500 frames of seeded random events through two authored assets at once and checks each
 * callback as it arrives. Checking handlers sit on every action, and a few more switch maps on and
 * off from inside callbacks. No particular sequence is expected: the rules are asserted within the
 * handlers, with one flag per action to pair cancels with starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "InputTestKit.h"

namespace platform::input::testing {
namespace {

// Random input on every device, with handlers that disable and enable maps, checked against the
// rules every callback must keep whatever the input: the phase it reports is the action's, its
// time is the frame's, and no action cancels what it never started.
class RandomInput : public InputTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomInput, EveryCallbackKeepsThePhaseRules) {
    // The seed fixes the whole run, so a failing case can be repeated in the same build.
    std::mt19937 rng(GetParam());
    auto touchControls = LoadFile("TouchControls.json");
    auto player = LoadFile("Player.json");
    touchControls->Enable();
    player->Enable();
    input.SetTouchSimulation(GetParam() % 2 == 0);

    // Started sets the flag and only canceled resets it. Performed leaves it alone, so a cancel
    // after a performed call passes too.
    struct Track {
        int open = 0;  // started without a cancel or completion since
    };
    std::map<InputAction*, Track> tracks;
    int callbacks = 0;
    for (auto* asset : {touchControls.get(), player.get()}) {
        for (InputAction* a : asset->Actions()) {
            // The action is captured by value because the loop variable changes, while the
            // counters are shared by reference. The two handlers below that add tracking carry a
            // copy of this check.
            auto check = [&, a](const InputCallbackContext& c) {
                ++callbacks;
                EXPECT_EQ(c.action, a);
                // Holds only if the action changes its phase before it calls its handlers.
                EXPECT_EQ(c.phase, a->Phase()) << a->Name();
                EXPECT_DOUBLE_EQ(c.time, loop.RealTime());
                EXPECT_LE(c.startTime, c.time);
            };
            a->started.Add([&, a, check](const InputCallbackContext& c) {
                check(c);
                tracks[a].open = 1;
            });
            a->performed.Add(check);
            a->canceled.Add([&, a, check](const InputCallbackContext& c) {
                check(c);
                // Pass-through actions are exempt, as they may cancel without a start.
                const bool passThrough = a->Type() == InputActionType::PassThrough;
                EXPECT_TRUE(tracks[a].open == 1 || passThrough)
                    << a->Name() << " canceled what it never started";
                tracks[a].open = 0;
            });
        }
    }
    // Handlers that switch maps on and off while the step runs.
    player->FindAction("Jump")->performed.Add([&](const InputCallbackContext&) { touchControls->Disable(); });
    // Crouch undoes what Jump does, so the touch maps go off and on again during a run instead of
    // staying off after the first jump.
    player->FindAction("Crouch")->performed.Add(
        [&](const InputCallbackContext&) { touchControls->Enable(); });
    // Switches off just the first map of the player asset; EastButton below enables the asset
    // again.
    touchControls->FindAction("ActionButton")->started.Add([&](const InputCallbackContext&) {
        player->ActionMaps()[0]->Disable();
    });
    touchControls->FindAction("EastButton")->started.Add([&](const InputCallbackContext&) {
        player->Enable();
    });

    std::uniform_int_distribution<int> kind(0, 9), coin(0, 1), id(0, 3);
    std::uniform_real_distribution<float> pos(0.0f, 500.0f), axis(-1.0f, 1.0f);
    for (int frame = 0; frame < 1500; ++frame) {
        // Gives 0, 1 or 2 events with odds of 1:2:1, so some frames are empty and others mix two
        // changes.
        const int n = coin(rng) + coin(rng);
        for (int e = 0; e < n; ++e) {
            switch (kind(rng)) {
                case 0:
                    // Four ids drawn without regard to what is down, so repeated begins and moves
                    // or ends of unknown fingers occur as well.
                    touch.QueueBegin(id(rng), {pos(rng), pos(rng)});
                    break;
                case 1:
                    touch.QueueMove(id(rng), {pos(rng), pos(rng)});
                    break;
                case 2:
                    touch.QueueEnd(id(rng), {pos(rng), pos(rng)});
                    break;
                case 3:
                    mouse.QueuePosition({pos(rng), pos(rng)});
                    break;
                case 4:
                    mouse.QueueButton(MouseButton::Left, coin(rng) == 1);
                    break;
                case 5:
                    pad.QueueStick(coin(rng) ? GamepadStick::Left : GamepadStick::Right,
                                   {axis(rng), axis(rng)});
                    break;
                case 6:
                    pad.QueueButton(static_cast<GamepadButton>(id(rng)), coin(rng) == 1);
                    break;
                case 7:
                    keyboard.QueueKey(coin(rng) ? Key::Space : Key::C, coin(rng) == 1);
                    break;
                case 8:
                    keyboard.QueueKey(coin(rng) ? Key::W : Key::Escape, coin(rng) == 1);
                    break;
                // Reached only by 9, the last value kind can give.
                default:
                    mouse.QueueDelta({axis(rng), axis(rng)});
                    break;
            }
        }
        Step();
        // Frame 0 counts too, so the state chosen from the seed lasts a single frame. After that
        // it flips every 97 frames.
        if (frame % 97 == 0) input.SetTouchSimulation(!input.TouchSimulation());
    }
    // All the rules sit in handlers, so a run in which hardly any fired would pass without proving
    // anything.
    EXPECT_GT(callbacks, 500);
}

// Odd and even seeds start with touch simulation off and on, so both are covered.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace platform::input::testing
