// The path-to-goal line: it appears on the hub's pathfind events and the HUD's path button, holds
// exactly the corners of the walkable path round a wall, goes after its (whole) seconds, stays
// empty without a path, and shows the current step text again on the button.

#include <gtest/gtest.h>

#include "Root/Player/Missions/MissionGoalVisualFeedback.h"
#include "Root/Player/Missions/MissionVisualFeedback.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/render/LineRenderer.h"
#include "src/Root/Player/Hud/HudWorld.h"

namespace corvel::testing::hud {
namespace {

using platform::nav::NavBox;

// Adds to the HUD world a small walkable level, one goal that can be reached and one that cannot.
// The goal component and the text component both listen to the same hub, so one event moves the
// line and the mission index together.
struct GoalLine : HudWorld, ::testing::Test {
    MissionGoalVisualFeedback* goal = nullptr;
    MissionVisualFeedback* texts = nullptr;
    platform::render::LineRenderer* line = nullptr;
    platform::engine::Transform* behindWall = nullptr;
    platform::engine::Transform* offMesh = nullptr;
    platform::engine::GameObject* body = nullptr;

    void SetUp() override {
        // a 20 x 20 floor and a wall at x = 0 from z = -10 to 5: the way across goes round its end
        auto& level = w.Create("Ground");
        // Inactive until the boxes are set, so that the surface has its geometry by the time it is
        // enabled.
        level.SetActive(false);
        level.AddComponent<platform::nav::NavMeshSurface>().boxes = {NavBox{{0.0f, -0.5f, 0.0f},
                                                                            {20.0f, 1.0f, 20.0f},
                                                                            {1.0f, 0.0f, 0.0f, 0.0f},
                                                                            platform::nav::areas::Walkable},
                                                                     NavBox{{0.0f, 1.5f, -2.5f},
                                                                            {1.0f, 3.0f, 15.0f},
                                                                            {1.0f, 0.0f, 0.0f, 0.0f},
                                                                            platform::nav::areas::Walkable}};
        level.SetActive(true);
        MakeDefault();
        body = &w.Create("PlayerBody");
        // Player and goal both stand at z = -5 on opposite sides of the wall, so the straight way
        // is blocked and the path must bend round the end at z = 5.
        body->GetTransform().SetPosition({-5, 0, -5});
        behindWall = &w.Create("Goal0").GetTransform();
        behindWall->SetPosition({5, 0, -5});
        offMesh = &w.Create("Goal1").GetTransform();
        // The floor reaches only 10 units from the origin on each axis, so no path can end here.
        offMesh->SetPosition({50, 0, 50});
        auto& textObject = w.Create("MissionTexts", &canvas->GetTransform());
        texts = &textObject.AddComponent<MissionVisualFeedback>();
        texts->missionStepAloneText = &Widget<platform::ui::Text>("Step", &textObject);
        // The hub object is already live, so it is switched off while the component is added and
        // on again once its targets and line are there to be found.
        hub->GetGameObject().SetActive(false);
        goal = &hub->GetGameObject().AddComponent<MissionGoalVisualFeedback>();
        // The order matters: the index sent with a pathfind event picks the entry, 0 for the goal
        // behind the wall and 1 for the one off the floor.
        goal->target = {behindWall, offMesh};
        line = &w.Create("Line", &hub->GetTransform()).AddComponent<platform::render::LineRenderer>();
        hub->GetGameObject().SetActive(true);
        w.RunFor(1.5);                         // found everything and subscribed
        goal->player = &body->GetTransform();  // this level's player has no controller to find
    }
};

TEST_F(GoalLine, APathfindEventDrawsThePathCornersForItsWholeSeconds) {
    hub->missionPathfindEvent.Raise(0, "ActivateObjectByID");
    EXPECT_EQ(texts->missionIndex, 0);
    EXPECT_TRUE(goal->isActive);
    w.Step();
    platform::nav::NavMeshPath expected;
    // The expected corners come from a separate query between the same two points, so the test
    // does not depend on how the mesh places its corners.
    ASSERT_TRUE(w->Module<platform::nav::NavMesh>().CalculatePath(
        body->GetTransform().Position(), behindWall->Position(), platform::nav::AllAreas, expected));
    ASSERT_GE(expected.Corners().size(), 3u) << "round the wall";
    EXPECT_EQ(line->Positions(), expected.Corners());
    // The line is still up after 2.9 s and gone 0.2 s later, which brackets a showing time of 3 s.
    w.RunFor(2.9);
    EXPECT_EQ(line->Positions(), expected.Corners());
    w.RunFor(0.2);
    EXPECT_FALSE(goal->isActive);
    EXPECT_EQ(line->PositionCount(), 0);
}

// A failed path does not cancel the showing: it stays active and the mission index moves on, only
// the line has no points.
TEST_F(GoalLine, ATargetOffTheMeshDrawsNothingAndMovesTheMissionIndex) {
    hub->missionPathfindEvent.Raise(1, "next");
    w.Step();
    EXPECT_TRUE(goal->isActive);
    EXPECT_EQ(texts->missionIndex, 1);
    EXPECT_EQ(line->PositionCount(), 0);
    // There are just two targets, so index 7 has no entry and must leave the line empty instead of
    // reading past the list.
    hub->missionPathfindEvent.Raise(7, "beyond the authored targets");
    w.Step();
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(GoalLine, ThePathButtonShowsTheLineAndTheCurrentStepAgain) {
    texts->missionStepAloneText->SetText("Find the key");
    texts->missionStepAloneText->GetGameObject().SetActive(false);
    // No event came before this, so the button uses the first target, and it also brings back the
    // step text that was hidden above.
    hud->ShowPathTarget();
    w.Step();
    EXPECT_GE(line->PositionCount(), 3);
    EXPECT_TRUE(texts->missionStepAloneText->GetGameObject().ActiveSelf());
    // The key does the same as the button and starts a showing of full length, which is still
    // running when the next one begins.
    Tap(platform::input::Key::I);
    EXPECT_TRUE(goal->isActive);
    goal->timeShowingPath = 0.9f;  // cut to 0 s
    // Two waits now run at once. The new one lasts 0 s and ends first, and it clears the one
    // shared flag although the older wait has time left.
    goal->EnablePath();
    w.Step(2);
    EXPECT_FALSE(goal->isActive) << "the shortest wait switches the line off for both";
}

}  // namespace
}  // namespace corvel::testing::hud
