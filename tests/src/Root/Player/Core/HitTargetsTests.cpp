// Which health a hit reaches, by the struck object's tag and the reach of the hit: one table over
// tags, the healths on the object and on its parent, and the four reaches.

#include <gtest/gtest.h>

#include <string>

#include "Root/Player/Core/HitTargets.h"
#include "Root/Player/Core/IBossController.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Behaviour.h"
#include "platform/npcai/NpcHealth.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::player {
namespace {

using HitTargets::Part;
using HitTargets::Reach;

class Boss final : public platform::engine::Behaviour, public IBossController {
public:
    void TakeDamage(int) override {}
};

// The healths a case puts on an object.
enum Has : unsigned { None = 0, Package = 1, Tree = 2, DungeonBoss = 4 };

// Which of the healths the hit should reach.
enum class Reached { Nothing, OwnPackage, ParentPackage, Tree, DungeonBoss };

struct Case {
    Reach reach;
    const char* tag;
    unsigned own;     // Has flags on the struck object
    unsigned parent;  // Has flags on its parent
    bool parentActive;
    Part part;
    Reached reached;
};

const char* Name(Reach r) {
    switch (r) {
        case Reach::Ray:
            return "Ray";
        case Reach::Touch:
            return "Touch";
        case Reach::Contact:
            return "Contact";
        case Reach::Blast:
            return "Blast";
    }
    return "?";
}

TEST(HitTargets, EachReachReadsTheTagItsOwnWayAndChoosesOneHealth) {
    const Case cases[] = {
        // Rays read exact tags; a head reaches the package health up its parents, inactive ones too.
        {Reach::Ray, "Enemy", Package | DungeonBoss, None, true, Part::Body, Reached::OwnPackage},
        {Reach::Ray, "Enemy", DungeonBoss, None, true, Part::Body, Reached::DungeonBoss},
        {Reach::Ray, "Enemy", Tree, None, true, Part::Body, Reached::Nothing},
        {Reach::Ray, "EnemyBoss", Package | Tree, None, true, Part::BehaviourTree, Reached::Tree},
        {Reach::Ray, "EnemyBoss", DungeonBoss, None, true, Part::BehaviourTree, Reached::Nothing},
        {Reach::Ray, "EnemyHead", None, Package, true, Part::Head, Reached::ParentPackage},
        {Reach::Ray, "EnemyHead", None, Package, false, Part::Head, Reached::ParentPackage},
        {Reach::Ray, "EnemyHead", Package, Package, true, Part::Head, Reached::OwnPackage},
        {Reach::Ray, "EnemyHead", DungeonBoss, None, true, Part::Head, Reached::Nothing},
        {Reach::Ray, "Enemy_Soldier", Package, None, true, Part::Other, Reached::Nothing},
        {Reach::Ray, "Breakable", Package, None, true, Part::Other, Reached::Nothing},
        // Blades and beams: the exact "Enemy" and its package health only.
        {Reach::Touch, "Enemy", Package, None, true, Part::Body, Reached::OwnPackage},
        {Reach::Touch, "Enemy", DungeonBoss | Tree, None, true, Part::Body, Reached::Nothing},
        {Reach::Touch, "EnemyHead", None, Package, true, Part::Other, Reached::Nothing},
        {Reach::Touch, "EnemyBoss", Package | Tree, None, true, Part::Other, Reached::Nothing},
        // Contacts read tags as containing the text: the package health first, then a boss tag's tree.
        {Reach::Contact, "EnemyBoss", Package | Tree, None, true, Part::Body, Reached::OwnPackage},
        {Reach::Contact, "EnemyBoss", Tree, None, true, Part::Body, Reached::Tree},
        {Reach::Contact, "BigEnemyBoss", Tree, None, true, Part::Body, Reached::Tree},
        {Reach::Contact, "Enemy", Tree | DungeonBoss, None, true, Part::Body, Reached::Nothing},
        {Reach::Contact, "EnemyHead", None, Package, true, Part::Body, Reached::Nothing},
        {Reach::Contact, "Player", Package, None, true, Part::Other, Reached::Nothing},
        // Blasts as contacts, then the dungeon boss, but never on a boss tag without its tree.
        {Reach::Blast, "Enemy", DungeonBoss, None, true, Part::Body, Reached::DungeonBoss},
        {Reach::Blast, "Enemy", Package | DungeonBoss, None, true, Part::Body, Reached::OwnPackage},
        {Reach::Blast, "EnemyBoss", Tree | DungeonBoss, None, true, Part::Body, Reached::Tree},
        {Reach::Blast, "EnemyBoss", DungeonBoss, None, true, Part::Body, Reached::Nothing},
        {Reach::Blast, "EnemyHead", DungeonBoss, Package, true, Part::Body, Reached::DungeonBoss},
        {Reach::Blast, "Debris", DungeonBoss, None, true, Part::Other, Reached::Nothing},
    };
    platform::engine::testing::TestWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << Name(c.reach) << " on \"" << c.tag << "\" own " << c.own
                                          << " parent " << c.parent << (c.parentActive ? "" : " (inactive)"));
        auto& parent = w.Create("Parent");
        auto& go = w.Create("Struck", &parent.GetTransform());
        go.SetTag(c.tag);
        struct Healths {
            platform::npcai::NpcHealth* package = nullptr;
            SolvaneAI::Runtime::Components::AIHealth* tree = nullptr;
            Boss* boss = nullptr;
        };
        auto put = [](platform::engine::GameObject& on, unsigned has) {
            Healths h;
            if (has & Package) h.package = &on.AddComponent<platform::npcai::NpcHealth>();
            if (has & Tree) h.tree = &on.AddComponent<SolvaneAI::Runtime::Components::AIHealth>();
            if (has & DungeonBoss) h.boss = &on.AddComponent<Boss>();
            return h;
        };
        const Healths own = put(go, c.own);
        const Healths up = put(parent, c.parent);
        parent.SetActive(c.parentActive);

        const HitTargets::Target t = HitTargets::Find(go, c.reach);

        EXPECT_EQ(t.part, c.part);
        platform::npcai::NpcHealth* package = nullptr;
        if (c.reached == Reached::OwnPackage) package = own.package;
        if (c.reached == Reached::ParentPackage) package = up.package;
        EXPECT_EQ(t.package, package);
        EXPECT_EQ(t.behaviourTree, c.reached == Reached::Tree ? own.tree : nullptr);
        EXPECT_EQ(t.dungeonBoss,
                  c.reached == Reached::DungeonBoss ? static_cast<IBossController*>(own.boss) : nullptr);
        w->Destroy(parent);
        w.Step();
    }
}

}  // namespace
}  // namespace corvel::testing::player
