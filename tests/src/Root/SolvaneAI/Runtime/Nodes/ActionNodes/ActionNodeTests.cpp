// The action leaves on an agent in a small world: what each reads, writes and answers.

#include <gtest/gtest.h>

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "Root/SolvaneAI/Runtime/Components/BossSpawner.h"
#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/AttackPlayer.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/ConditionalBool.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/FindPlayerGO.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsAIAwake.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsMyHealth.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsObjectNull.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsWithinSight.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/LivesLeft.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/Logger.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/LookAtTarget.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/MoveToPosition.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/NavMeshMoveToTarget.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/NavMeshPickRandomPosition.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetAnimatorInt.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetBool.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetObjectVariable.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SpawnAction.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/WaitTime.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/WaitTimeAndFail.h"
#include "Root/SolvaneAI/Runtime/Variables/BoolVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/ObjectVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/Vector3Variable.h"
#include "platform/animation/AnimatorController.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"
#include "src/Root/SolvaneAI/TreeTestKit.h"

namespace corvel::testing::ai {
namespace {

using namespace SolvaneAI::Runtime;
using namespace SolvaneAI::Runtime::Nodes;
using namespace SolvaneAI::Runtime::Nodes::ActionNodes;

// Receives "GetDamageMessage" as the player's health would.
class DamageReceiver final : public platform::engine::Behaviour {
public:
    // Holds a copy of each message in order of arrival, so a test can check both how many came and
    // what each carried.
    std::vector<DamageInfo> received;
    void GetDamageMessage(DamageInfo info) { received.push_back(info); }
    // Binds the name to the handler so that a message sent by name finds it. The base class
    // declares its own messages first; leaving that call out would drop them.
    void DeclareMessages(platform::engine::MessageBinder& m) override {
        Behaviour::DeclareMessages(m);
        m.On("GetDamageMessage", &DamageReceiver::GetDamageMessage);
    }
};

// Adds a variable of type V under the key and returns it with its full type. The blackboard takes
// ownership, so the reference is good only as long as the blackboard lives. Call it before
// Ready(), which builds the dictionary that keys are looked up in.
template <typename V>
V& Variable(Blackboard& b, const std::string& key) {
    auto v = std::make_unique<V>();
    v->key = key;
    return static_cast<V&>(b.AddVariable(std::move(v)));
}

// Adds an animator to the owner that the base world supplies. The controller holds the parameters
// and layers the nodes touch, and its "Aim" layer starts at weight 0, so a node that raises the
// weight leaves a visible trace.
struct AgentWorld : OwnerWorld {
    platform::animation::Animator& animator = owner->AddComponent<platform::animation::Animator>();
    AgentWorld() {
        animator.SetRuntimeAnimatorController(platform::animation::AnimatorController::FromJsonText(
            R"({"parameters": [{"name": "Fire", "type": "trigger"}, {"name": "Aiming", "type": "bool"},
                               {"name": "State", "type": "int"}],
                "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]},
                           {"name": "Aim", "weight": 0, "defaultState": "Idle", "states": [{"name": "Idle"}]}]})",
            "agent"));
    }
    // Builds the key dictionary before handing the blackboard to the node, so the node's keys can
    // be resolved. When a test has several nodes, the others may be given the blackboard directly,
    // since the dictionary is already there.
    template <typename N>
    void Ready(N& node) {
        blackboard->InitDictionary();
        node.SetBlackboard(blackboard.get());
    }
};

TEST(AttackPlayer, SendsOneDamageMessagePerEvaluationWithTheAttackerAndAimsOnce) {
    AgentWorld w;
    auto& player = w.world.Create("Player");
    auto& receiver = player.AddComponent<DamageReceiver>();
    Variable<Variables::ObjectVariable>(*w.blackboard, "Player").val = &player;
    AttackPlayer node;
    node._target.SetKey("Player");
    w.Ready(node);

    EXPECT_EQ(node.Evaluate(), State::Success);
    // The node finishes within one evaluation, so each call is a complete run and sends its own
    // message.
    EXPECT_EQ(node.Evaluate(), State::Success);
    ASSERT_EQ(receiver.received.size(), 2u);
    EXPECT_EQ(receiver.received[0].damage, 10);
    EXPECT_EQ(receiver.received[0].attacker.Get(), &w.owner->GetTransform());
    EXPECT_TRUE(w.animator.GetBool("Aiming"));
    EXPECT_FLOAT_EQ(w.animator.GetLayerWeight(w.animator.GetLayerIndex("Aim")), 1.0f);

    // With the target gone the node fails and sends nothing; the count below stays at 2.
    w.blackboard->GetVariable<Variables::ObjectVariable>("Player")->SetValue(nullptr);
    EXPECT_EQ(node.Evaluate(), State::Failure);
    EXPECT_EQ(receiver.received.size(), 2u);
}

TEST(FindPlayerGO, RunsUntilAnObjectNamedPlayerExistsThenStoresIt) {
    AgentWorld w;
    auto& found = Variable<Variables::ObjectVariable>(*w.blackboard, "Target");
    FindPlayerGO node;
    node.PlayerGO.SetKey("Target");
    w.Ready(node);
    // A missing player gives Running rather than Failure, so a tree waits on this node. The search
    // is repeated at each evaluation, which is how the player created later is found.
    EXPECT_EQ(node.Evaluate(), State::Running);
    EXPECT_EQ(node.Evaluate(), State::Running);
    auto& player = w.world.Create("Player");
    EXPECT_EQ(node.Evaluate(), State::Success);
    EXPECT_EQ(found.Value().Get(), &player);
}

TEST(IsObjectNull, SucceedsWhileTheObjectIsThereAndFailsOnceItIsDestroyed) {
    AgentWorld w;
    auto& thing = w.world.Create("Thing");
    Variable<Variables::ObjectVariable>(*w.blackboard, "Thing").val = &thing;
    IsObjectNull node;
    node._object.SetKey("Thing");
    w.Ready(node);
    // Success means the object exists, the opposite of what the node's name suggests; trees built
    // on it depend on this sense.
    EXPECT_EQ(node.Evaluate(), State::Success);
    // No frame is stepped after this: a stored reference reads as null as soon as its object is
    // destroyed.
    w.world->Destroy(thing);
    EXPECT_EQ(node.Evaluate(), State::Failure);
}

TEST(HealthChecks, CompareTheRatioAndTheLivesByTheirCondition) {
    AgentWorld w;
    w.owner->AddComponent<Components::AIAwakeStatus>().SetAwake(true);
    auto& health = w.owner->AddComponent<Components::AIHealth>();
    health._lives = 0;
    // One frame lets the new components start before damage is dealt.
    w.world.Step();
    using C = IsMyHealth::HealthCondition;
    struct Case {
        float damage;  // taken from a full first bar of 100
        C condition;
        float value;
        State expected;
    };
    // Each damage gives a ratio of 1 - damage / 100. EqualTo has a tolerance: 49.5 leaves 0.505,
    // which counts as 0.5, while 48 leaves 0.52, which does not. 50 leaves exactly 0.5 and shows
    // that LessThanOrEqual includes its bound; 40 and 60 leave 0.6 and 0.4, one on each side.
    const std::vector<Case> cases{
        {49.5f, C::EqualTo, 0.5f, State::Success},
        {48.0f, C::EqualTo, 0.5f, State::Failure},
        {50.0f, C::LessThanOrEqual, 0.5f, State::Success},
        {40.0f, C::LessThanOrEqual, 0.5f, State::Failure},
        {40.0f, C::GreaterThanOrEqual, 0.5f, State::Success},
        {60.0f, C::GreaterThanOrEqual, 0.5f, State::Failure},
    };
    float taken = 0;
    for (const Case& c : cases) {
        // Each pass ends healed with taken at 0, so the difference here is the case's whole
        // damage.
        health.TakeDamage(c.damage - taken, glm::vec3(0));
        taken = c.damage;
        IsMyHealth node;
        node._healthCondition = c.condition;
        node._healthValue = c.value;
        w.Ready(node);
        EXPECT_EQ(node.Evaluate(), c.expected) << "ratio " << health.CurrentHealth();
        taken = c.damage;
        health.TakeDamage(-(c.damage), glm::vec3(0));  // heal back to full for the next case
        taken = 0;
    }

    LivesLeft lives;
    // Uses the same conditions as IsMyHealth but compares the number of lives, not the ratio: 0 <=
    // 0 succeeds, 1 <= 0 fails.
    lives._healthCondition = C::LessThanOrEqual;
    lives._healthValue = 0;
    w.Ready(lives);
    EXPECT_EQ(lives.Evaluate(), State::Success);
    health._lives = 1;
    EXPECT_EQ(lives.Evaluate(), State::Failure);
}

TEST(LookAtTarget, TurnsAboutTheVerticalAxisOnly) {
    AgentWorld w;
    auto& target = w.world.Create("T");
    // Five to the side and ten up: looking straight at it would tilt the agent upwards. With the
    // height ignored, forward becomes (1, 0, 0).
    target.GetTransform().SetPosition(glm::vec3(5, 10, 0));
    Variable<Variables::ObjectVariable>(*w.blackboard, "T").val = &target;
    LookAtTarget node;
    node._target.SetKey("T");
    w.Ready(node);
    EXPECT_EQ(node.Evaluate(), State::Success);
    const glm::vec3 f = w.owner->GetTransform().Forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
    EXPECT_NEAR(f.y, 0.0f, 1e-5f);
}

TEST(WaitNodes, AnswerOnTheFirstTickAtLeastTheirTimeAfterTheirStart) {
    // Two frame lengths, since the frame on which a whole second is reached depends on how the
    // steps add up in floating point.
    for (const float dt : {1.0f / 60.0f, 0.1f}) {
        AgentWorld w;
        WaitTime wait;
        WaitTimeAndFail waitFail;
        w.Ready(wait);
        w.Ready(waitFail);
        w.world.Loop().Step(dt);
        const float start = static_cast<float>(w.world.Loop().GameTime());
        // The first evaluation starts the node's clock, so start is read from the same frame just
        // before it.
        EXPECT_EQ(wait.Evaluate(), State::Running);
        EXPECT_EQ(waitFail.Evaluate(), State::Running);
        for (;;) {
            w.world.Loop().Step(dt);
            // Worked out in float from the same game clock, because at the edge of one second a
            // calculation in double could come out a frame earlier or later.
            const bool due = static_cast<float>(w.world.Loop().GameTime()) - start >= 1.0f;
            EXPECT_EQ(wait.Evaluate(), due ? State::Success : State::Running);
            // Same timing as WaitTime; only the final answer differs.
            EXPECT_EQ(waitFail.Evaluate(), due ? State::Failure : State::Running);
            if (due) break;
        }
    }
}

TEST(MovementNodes, PickOnceWhileTheFlagIsDownThenWalkTillWithin3) {
    AgentWorld w;
    auto& agent = w.owner->AddComponent<platform::nav::NavMeshAgent>();
    (void)agent;
    auto& position = Variable<Variables::Vector3Variable>(*w.blackboard, "Where");
    auto& selected = Variable<Variables::BoolVariable>(*w.blackboard, "Picked");
    NavMeshPickRandomPosition pick;
    pick._desiredPosition.SetKey("Where");
    pick._positionSelected.SetKey("Picked");
    MoveToPosition move;
    move._desiredPosition.SetKey("Where");
    move._positionSelected.SetKey("Picked");
    w.Ready(pick);
    // Ready() above has already built the dictionary, so this node needs only the blackboard.
    move.SetBlackboard(w.blackboard.get());

    EXPECT_EQ(move.Evaluate(), State::Failure);  // no position picked yet
    EXPECT_EQ(pick.Evaluate(), State::Success);  // no mesh here: stays where it is
    // Picking raises the flag, which both blocks another pick and allows the walk to begin.
    EXPECT_TRUE(selected.Value());
    const glm::vec3 picked = position.Value();
    EXPECT_EQ(pick.Evaluate(), State::Failure);  // flag up: nothing changes
    EXPECT_EQ(position.Value(), picked);

    // The agent is still at the origin, so x is the distance. The limit is strict: 2.9 counts as
    // arrived, while exactly 3.0 does not. The animator's "State" follows, 0 on arrival and 1
    // while walking.
    position.SetValue(glm::vec3(2.9f, 0, 0));
    EXPECT_EQ(move.Evaluate(), State::Success);
    EXPECT_EQ(w.animator.GetInteger("State"), 0);
    position.SetValue(glm::vec3(3.0f, 0, 0));
    EXPECT_EQ(move.Evaluate(), State::Running);
    EXPECT_EQ(w.animator.GetInteger("State"), 1);
    EXPECT_TRUE(selected.Value());  // never lowered by the walk
}

TEST(FlagAndValueNodes, ReadAndWriteTheBlackboard) {
    AgentWorld w;
    auto& flag = Variable<Variables::BoolVariable>(*w.blackboard, "Flag");
    auto& from = Variable<Variables::ObjectVariable>(*w.blackboard, "From");
    auto& to = Variable<Variables::ObjectVariable>(*w.blackboard, "To");
    auto& thing = w.world.Create("Thing");
    from.val = &thing;
    ConditionalBool isUp;
    isUp._value = true;
    isUp._bool.SetKey("Flag");
    SetBool raise;
    raise._value = true;
    raise._bool.SetKey("Flag");
    SetObjectVariable copy;
    copy._objectToBeSetted.SetKey("To");
    copy._value.SetKey("From");
    SetAnimatorInt state;
    state._parameterName = "State";
    state._parameterValue = 4;
    Logger logger;
    w.Ready(isUp);
    raise.SetBlackboard(w.blackboard.get());
    copy.SetBlackboard(w.blackboard.get());
    state.SetBlackboard(w.blackboard.get());

    // The flag starts down and the node asks for true, so it fails until SetBool raises the flag.
    EXPECT_EQ(isUp.Evaluate(), State::Failure);
    EXPECT_EQ(raise.Evaluate(), State::Success);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(isUp.Evaluate(), State::Success);
    EXPECT_EQ(copy.Evaluate(), State::Success);
    // The variable now refers to the same object, not to a copy of it.
    EXPECT_EQ(to.Value().Get(), &thing);
    EXPECT_EQ(state.Evaluate(), State::Success);
    EXPECT_EQ(w.animator.GetInteger("State"), 4);
    // The logger was given no blackboard; it answers without one.
    EXPECT_EQ(logger.Evaluate(), State::Success);
}

TEST(OwnerNodes, FailWithoutTheComponentTheyNeed) {
    AgentWorld w;
    IsAIAwake awake;
    SpawnAction spawn;
    IsMyHealth health;
    LivesLeft lives;
    IsWithinSight sight;
    NavMeshMoveToTarget chase;
    // The owner has an animator but none of the components these nodes look for. Each must answer
    // Failure instead of breaking off, so a tree on an incomplete agent can go on.
    std::vector<Node*> nodes{&awake, &spawn, &health, &lives, &sight, &chase};
    // Added so that the two target keys resolve; the variable itself holds no object.
    Variable<Variables::ObjectVariable>(*w.blackboard, "T");
    sight._target.SetKey("T");
    chase._target.SetKey("T");
    w.blackboard->InitDictionary();
    for (Node* n : nodes) {
        n->SetBlackboard(w.blackboard.get());
        EXPECT_EQ(n->Evaluate(), State::Failure) << n->KindName();
    }
}

TEST(SpawnAction, CopiesTheEntrysTemplateAtAChosenSpawnPoint) {
    AgentWorld w;
    auto& spawner = w.owner->AddComponent<Components::BossSpawner>();
    auto& minion = w.world.Create("Minion");
    auto& a = w.world.Create("PointA");
    auto& b = w.world.Create("PointB");
    b.GetTransform().SetPosition(glm::vec3(4, 0, 2));
    spawner._spawnerData.push_back(Components::BossSpawner::SpawnerData{{&a, &b}, minion});
    // With two points, 0.75 * 2 = 1.5, which cuts down to index 1, PointB. A fixed source makes
    // the choice repeatable.
    w.world->Module<AIRandom>().SetSource([] { return 0.75f; });  // the second of two points
    SpawnAction node;
    w.Ready(node);
    EXPECT_EQ(node.Evaluate(), State::Success);
    std::vector<platform::engine::GameObject*> minions;
    // Matches names that begin with "Minion", so a copy is found even if its name has a suffix,
    // and leaves out the template itself.
    for (const auto& go : w.world->Objects())
        if (go->Name().rfind("Minion", 0) == 0 && go.get() != &minion) minions.push_back(go.get());
    ASSERT_EQ(minions.size(), 1u);
    EXPECT_EQ(minions[0]->GetTransform().Position(), glm::vec3(4, 0, 2));
    // The copy takes the spawn point's position but is not attached to it, so moving the point
    // later does not drag the minion along.
    EXPECT_EQ(minions[0]->GetTransform().Parent(), nullptr);
}

TEST(IsWithinSight, StoresTheFirstSeenPlayerAndClearsItAtEveryStart) {
    AgentWorld w;
    auto& vision = w.owner->AddComponent<Components::AIVision>();
    vision.VisionLayerMask = 1u << 3;
    auto& player = w.world.Create("Player");
    player.SetLayer(3);
    player.GetTransform().SetPosition(glm::vec3(0, 0.5f, 4));
    player.AddComponent<platform::physics::SphereCollider>().SetRadius(0.3f);
    auto& seen = Variable<Variables::ObjectVariable>(*w.blackboard, "Seen");
    IsWithinSight node;
    node._target.SetKey("Seen");
    w.Ready(node);
    // The player was placed without a frame being stepped, so its collider must be synced before
    // the scan can find it.
    platform::physics::PhysicsScene::Of(w.world.GetWorld()).SyncTransforms();

    // The node reads the sensor's last list. The test therefore scans by hand before each
    // evaluation; without the second scan the list would still hold the player.
    vision.Scan();
    EXPECT_EQ(node.Evaluate(), State::Success);
    EXPECT_EQ(seen.Value().Get(), &player);
    EXPECT_TRUE(w.animator.GetBool("Aiming"));
    EXPECT_FLOAT_EQ(w.animator.GetLayerWeight(w.animator.GetLayerIndex("Aim")), 1.0f);

    player.GetTransform().SetPosition(glm::vec3(0, 0.5f, -4));  // behind the agent now
    platform::physics::PhysicsScene::Of(w.world.GetWorld()).SyncTransforms();
    vision.Scan();
    EXPECT_EQ(node.Evaluate(), State::Failure);
    EXPECT_EQ(seen.Value().Get(), nullptr);  // cleared when the run started, not set again
    // Losing sight also lowers the aiming flag that the successful run had raised.
    EXPECT_FALSE(w.animator.GetBool("Aiming"));
}

TEST(NavMeshMoveToTarget, SendsTheAgentToTheMeshPointNearestTheTargetAndSucceedsWithin3) {
    AgentWorld w;
    auto& level = w.world.Create("Level");
    // Kept inactive while the box is added, so the surface already has its floor when it is
    // switched on.
    level.SetActive(false);
    // One unit thick and centred at -0.5, so the walkable top lies at height 0. It reaches from
    // -15 to 15 on both axes, which leaves x = 8 well inside.
    level.AddComponent<platform::nav::NavMeshSurface>().boxes.push_back(
        platform::nav::NavBox{{0, -0.5f, 0}, {30, 1, 30}, {1, 0, 0, 0}, 0});
    level.SetActive(true);
    // Added after the level is active, so there is a mesh for the agent to stand on.
    auto& agent = w.owner->AddComponent<platform::nav::NavMeshAgent>();
    auto& target = w.world.Create("T");
    target.GetTransform().SetPosition(glm::vec3(8, 3, 0));  // above the floor: its mesh point is (8, 0, 0)
    Variable<Variables::ObjectVariable>(*w.blackboard, "T").val = &target;
    NavMeshMoveToTarget node;
    node._target.SetKey("T");
    w.Ready(node);

    EXPECT_EQ(node.Evaluate(), State::Running);
    EXPECT_EQ(w.animator.GetInteger("State"), 1);
    EXPECT_NEAR(agent.Destination().x, 8.0f, 0.3f);
    EXPECT_NEAR(agent.Destination().y, 0.0f, 0.3f);
    // Evaluates the node as the frames pass, as a running tree would, and gives up after 10 s of
    // game time.
    EXPECT_TRUE(w.world.RunUntil([&] { return node.Evaluate() == State::Success; }, 10.0));
    EXPECT_EQ(w.animator.GetInteger("State"), 0);
    // Measured to the destination on the mesh, not to the target. The target hangs 3 above the
    // floor, so an agent on the floor could never come closer than 3 to it.
    EXPECT_LT(glm::distance(w.owner->GetTransform().Position(), agent.Destination()), 3.0f);
}

}  // namespace
}  // namespace corvel::testing::ai
