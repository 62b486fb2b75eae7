// Instantiate (prefabs and live templates) and the object pool, alone and over pooled prefabs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SceneTestComponents.h"
#include "engine_testkit/Journal.h"
#include "engine_testkit/Probe.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine::testing {
namespace {

using namespace scenetest;
using ::testing::ElementsAre;
using testing::Journal;
using testing::Probe;
using testing::TestWorld;

class EngineInstantiate : public ::testing::Test {
protected:
    EngineInstantiate()
        : w({.contentRoot = ENGINE_FIXTURES,
             .setup = [this](World& world) { RegisterSceneTestContent(world, journal); },
             .appInstaller = [](di::Container& c) { c.Bind<IAppLog>().To<AppLog>(); }}) {}
    // Looks the prefab up by name and wraps it as a template, the form Instantiate takes for
    // prefabs and live objects alike.
    ObjectTemplate Prefab(const std::string& name) { return ObjectTemplate(w->Scenes().GetPrefab(name)); }

    // Must stay declared before the world: members are built in this order, and the world's setup
    // hook uses the journal. It also outlives the world, whose components may write to it while
    // being destroyed.
    Journal journal;
    TestWorld w;
};

TEST_F(EngineInstantiate, APrefabCopyAtAPoseUnderAParentWakesThere) {
    GameObject& holder = w.Create("holder");
    holder.GetTransform().SetPosition({100, 0, 0});
    const glm::quat turned = EulerToQuat({0, 90, 0});
    // The given position is in world space even with a parent. With the holder at x = 100 the copy
    // ends at x = 1, so its local x is -99.
    GameObject& enemy = w->Instantiate(Prefab("Enemy"), glm::vec3(1, 2, 3), turned, &holder.GetTransform());
    EXPECT_EQ(enemy.Name(), "Enemy");
    EXPECT_EQ(enemy.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_NEAR(glm::length(enemy.GetTransform().Position() - glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    // A turn of 90 degrees about Y carries the forward axis from +Z to +X.
    EXPECT_NEAR(glm::length(enemy.GetTransform().Forward() - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(enemy.GetComponent<Enemy>()->health, 80);
    EXPECT_TRUE(enemy.ActiveInHierarchy());

    // Each copy is its own: the prefab stays as authored.
    enemy.GetComponent<Enemy>()->health = 1;
    GameObject& second = w->Instantiate(Prefab("Enemy"));
    EXPECT_EQ(second.GetComponent<Enemy>()->health, 80);
    EXPECT_EQ(&second.GetScene(), &w->ActiveScene());
}

TEST_F(EngineInstantiate, ReferencesInsideAPrefabPointIntoTheCopy) {
    GameObject& a = w->Instantiate(Prefab("Bullet"));
    GameObject& b = w->Instantiate(Prefab("Bullet"));
    EXPECT_FALSE(a.ActiveSelf()) << "the bullet prefab is authored inactive";
    // Each copy must refer to its own Projectile. If the reference were taken over unchanged, both
    // pool nodes would steer the same object.
    EXPECT_EQ(a.GetComponent<PoolNode>()->controller.Get(), a.GetComponent<Projectile>());
    EXPECT_EQ(b.GetComponent<PoolNode>()->controller.Get(), b.GetComponent<Projectile>());
    EXPECT_EQ(a.GetComponent<Projectile>()->launches, 0) << "an inactive copy does not wake";
    // Activation is what wakes the copy, so setup that relies on waking has not happened before
    // this point.
    a.SetActive(true);
    EXPECT_EQ(a.GetComponent<Projectile>()->launches, 1);
}

TEST_F(EngineInstantiate, ALiveTemplateCopiesItsSerializedFieldsAndRemapsInnerReferences) {
    GameObject& outside = w.Create("outside");
    GameObject& root = w.Create("Template");
    root.SetTag("Enemy");
    root.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = w.Create("Child", &root.GetTransform());
    child.GetTransform().SetLocalPosition({0, 1, 0});
    Hub& hub = root.AddComponent<Hub>();
    hub.playerDeadMultiplier = 3.5f;  // changed at run time: a serialized field, copied
    hub.aliveEnemies = 7;             // not serialized: the copy starts at the default
    hub.loadout.weapons = {"Axe"};
    // References are remapped by where they point: a target within the copied subtree becomes its
    // counterpart in the copy, while a target outside stays the same object.
    hub.enemiesRoot = &child.GetTransform();                             // inside the template
    hub.spawnPoints = {&outside.GetTransform(), &child.GetTransform()};  // outside and inside
    hub.enemyTemplate = ObjectTemplate(root);                            // the template itself
    hub.SetEnabled(false);
    child.AddComponent<testing::QuietProbe>();  // not a registered type: not copied, reported

    // The quaternion's arguments start with w, so this is the identity rotation.
    GameObject& copy = w->Instantiate(ObjectTemplate(root), glm::vec3(9, 0, 0), glm::quat(1, 0, 0, 0));
    Hub* copied = copy.GetComponent<Hub>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &hub);
    EXPECT_EQ(copy.Tag(), "Enemy");
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(copied->playerDeadMultiplier, 3.5f);
    // 100 is the component's own starting value; the 7 set on the original is run-time state and
    // is left behind.
    EXPECT_EQ(copied->aliveEnemies, 100);
    EXPECT_THAT(copied->loadout.weapons, ElementsAre("Axe"));
    EXPECT_FALSE(copied->IsEnabled());
    Transform* copiedChild = copy.GetTransform().Find("Child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_EQ(copied->enemiesRoot.Get(), copiedChild);
    ASSERT_EQ(copied->spawnPoints.size(), 2u);
    EXPECT_EQ(copied->spawnPoints[0].Get(), &outside.GetTransform());
    EXPECT_EQ(copied->spawnPoints[1].Get(), copiedChild);
    // Without remapping, the copy would keep spawning from the original template and would lose it
    // when the original is destroyed.
    EXPECT_EQ(copied->enemyTemplate.Live(), &copy);
    EXPECT_EQ(copiedChild->GetGameObject().GetComponent<testing::QuietProbe>(), nullptr);
    // The component is skipped with a log entry, and the rest of the object is still copied.
    EXPECT_TRUE(w.Log().Contains("QuietProbe on 'Child' is not a registered component type"));
    // The child's local (0, 1, 0) is doubled by the copied root scale and moved by the root's (9,
    // 0, 0), giving (9, 2, 0).
    EXPECT_NEAR(glm::length(copiedChild->Position() - glm::vec3(9, 2, 0)), 0.0f, 1e-5f);
}

TEST_F(EngineInstantiate, ACopyOfAChildWithoutParentTakesTheChildsPoseInTheWorld) {
    GameObject& parent = w.Create("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(EulerToQuat({0, 90, 0}));
    // X and Z share one scale, and the turns are right angles, so the child's world scale is
    // exactly (1, 3, 2) with no shear. A plain scale vector can then reproduce it on a copy
    // without a parent.
    parent.GetTransform().SetLocalScale({2, 3, 2});
    GameObject& child = w.Create("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 1, 0});
    child.GetTransform().SetLocalRotation(EulerToQuat({0, 90, 0}));
    child.GetTransform().SetLocalScale({0.5f, 1, 1});
    GameObject& grandchild = w.Create("grandchild", &child.GetTransform());
    grandchild.GetTransform().SetLocalPosition({0, 0, 1});
    const Transform& original = child.GetTransform();

    GameObject& copy = w->Instantiate(ObjectTemplate(child));
    const Transform& t = copy.GetTransform();
    EXPECT_EQ(t.Parent(), nullptr);
    EXPECT_NEAR(glm::length(t.Position() - original.Position()), 0.0f, 1e-4f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), original.Rotation())), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(t.LossyScale() - original.LossyScale()), 0.0f, 1e-4f);
    // The child's (1, 1, 0) scaled by (2, 3, 2) is (2, 3, 0), the parent's quarter turn makes that
    // (0, 3, -2), and adding the parent's position gives (10, 3, -2).
    EXPECT_NEAR(glm::length(t.LocalPosition() - glm::vec3(10, 3, -2)), 0.0f, 1e-4f)
        << "the child's local pose would leave the copy at (1, 1, 0)";
    // The subtree keeps its local pose under the copy, so it lands where the original's does.
    const Transform* copiedGrandchild = t.Find("grandchild");
    ASSERT_NE(copiedGrandchild, nullptr);
    EXPECT_EQ(copiedGrandchild->LocalPosition(), glm::vec3(0, 0, 1));
    EXPECT_NEAR(glm::length(copiedGrandchild->Position() - grandchild.GetTransform().Position()), 0.0f,
                1e-4f);

    // Under a parent the copy keeps the original's local pose, relative to its new parent.
    GameObject& holder = w.Create("holder");
    holder.GetTransform().SetLocalPosition({0, 5, 0});
    // This overload names a parent but no pose, so the local pose is taken over and the copy moves
    // with its new parent: it stands at (1, 6, 0) in the world.
    GameObject& held = w->Instantiate(ObjectTemplate(child), &holder.GetTransform());
    EXPECT_NEAR(glm::length(held.GetTransform().LocalPosition() - glm::vec3(1, 1, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(held.GetTransform().LocalScale() - glm::vec3(0.5f, 1, 1)), 0.0f, 1e-5f);
}

TEST_F(EngineInstantiate, AComponentReferenceInsideALiveCopyPointsAtTheCopysComponent) {
    GameObject& bullet = w->Instantiate(Prefab("Bullet"));
    // Makes sure that the live template refers to its own component before it is copied; otherwise
    // the last check would prove nothing about remapping.
    ASSERT_EQ(bullet.GetComponent<PoolNode>()->controller.Get(), bullet.GetComponent<Projectile>());
    GameObject& copy = w->Instantiate(ObjectTemplate(bullet));
    ASSERT_NE(copy.GetComponent<Projectile>(), nullptr);
    EXPECT_EQ(copy.GetComponent<PoolNode>()->controller.Get(), copy.GetComponent<Projectile>());
}

TEST_F(EngineInstantiate, AnEmptyOrDestroyedTemplateIsRefused) {
    EXPECT_THROW(w->Instantiate(ObjectTemplate()), std::invalid_argument);
    GameObject& go = w.Create("gone");
    ObjectTemplate t(go);
    w->Destroy(go);
    // The template reports empty as soon as Destroy is called, with no frame in between, so it
    // cannot be used to copy an object on its way out.
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_THROW(w->Instantiate(t), std::invalid_argument);
}

TEST_F(EngineInstantiate, APrefabRegisteredInCode) {
    // Once registered, the name is found through the same lookup as prefabs from content, and the
    // fields given here override the component's defaults.
    w->Scenes().RegisterPrefab("Crate", nlohmann::ordered_json::parse(R"({"name": "Crate", "tag": "Breakable",
        "components": [{"type": "Enemy", "fields": {"health": 5}}]})"));
    GameObject& crate = w->Instantiate(Prefab("Crate"));
    EXPECT_EQ(crate.Tag(), "Breakable");
    EXPECT_EQ(crate.GetComponent<Enemy>()->health, 5);
}

// ---- the pool itself

struct PoolLog {
    std::vector<std::string> calls;
    // The last number handed out. It is raised before use, so items are 1, 2, 3 in order of
    // creation and the log shows which one was reused.
    int next = 0;
};

// Builds a pool whose four callbacks write to the log. They hold it by reference, so the log must
// outlive the pool; the tests declare it first for that reason.
ObjectPool<int> MakePool(PoolLog& log, std::size_t maxSize, bool check = true) {
    return ObjectPool<int>(
        [&log] {
            log.calls.push_back("create");
            return ++log.next;
        },
        [&log](int& v) { log.calls.push_back("take " + std::to_string(v)); },
        [&log](int& v) { log.calls.push_back("return " + std::to_string(v)); },
        [&log](int& v) { log.calls.push_back("destroy " + std::to_string(v)); }, check, 10, maxSize);
}

TEST(EngineObjectPool, ReuseTheMostRecentlyReturnedAndKeepAtMostMaxIdle) {
    PoolLog log;
    auto pool = MakePool(log, 2);
    const int a = pool.Get();
    const int b = pool.Get();
    const int c = pool.Get();
    EXPECT_EQ(pool.CountActive(), 3u);
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);  // two are idle already: returned, then destroyed
    EXPECT_EQ(pool.CountInactive(), 2u);
    // Three were made and one destroyed. The total covers living items only, not all those ever
    // created.
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.Get(), b) << "last in, first out";
    // A new item goes through the take callback just like a reused one, and an item over the limit
    // is still returned before it is destroyed, so its cleanup on return is not skipped.
    EXPECT_THAT(log.calls, ElementsAre("create", "take 1", "create", "take 2", "create", "take 3", "return 1",
                                       "return 2", "return 3", "destroy 3", "take 2"));
    log.calls.clear();
    // Clear destroys idle items only. Item 2 is out at this moment, so it is not touched and still
    // counts as active.
    pool.Clear();
    EXPECT_THAT(log.calls, ElementsAre("destroy 1"));
    EXPECT_EQ(pool.CountInactive(), 0u);
    EXPECT_EQ(pool.CountActive(), 1u);
}

TEST(EngineObjectPool, ReturningAnIdleItemTwiceIsRefused) {
    PoolLog log;
    auto pool = MakePool(log, 10);
    const int a = pool.Get();
    pool.Release(a);
    // The refusal leaves the pool as it was: had the item been stored twice, two later takers
    // would be given the same one.
    EXPECT_THROW(pool.Release(a), std::invalid_argument);
    EXPECT_EQ(pool.CountInactive(), 1u);
    auto unchecked = MakePool(log, 10, false);
    const int b = unchecked.Get();
    unchecked.Release(b);
    // With the check off a repeated return goes unnoticed, so avoiding it is up to the caller.
    EXPECT_NO_THROW(unchecked.Release(b));
}

TEST(EngineObjectPool, NeedACreateFunctionAndRoom) {
    EXPECT_THROW(ObjectPool<int>(nullptr), std::invalid_argument);
    // An idle maximum of zero is an error and does not mean a pool that keeps nothing.
    EXPECT_THROW(ObjectPool<int>([] { return 0; }, {}, {}, {}, true, 10, 0), std::invalid_argument);
}

TEST_F(EngineInstantiate, AGunReusesPooledBulletsThatComeBackAfterTheirLife) {
    w.LoadScene("Arena");
    Gun* gun = w->FindObjectOfType<Gun>();
    ASSERT_NE(gun, nullptr);
    // A bullet every 0.1 s living 0.5 s: about five in flight, the pool keeps at most three idle.
    w.RunFor(2.0);
    // Remembered so that later counts can be compared with it; the exact number depends on how
    // shots and returns fall within frames, hence the range below.
    const int createdWhileFiring = gun->created;
    EXPECT_GE(createdWhileFiring, 5);
    EXPECT_LE(createdWhileFiring, 7) << "bullets are reused, not made anew for every shot";
    EXPECT_GE(gun->pool->CountActive(), 4u);
    for (Projectile* p : w->FindObjectsOfType<Projectile>())
        EXPECT_GE(p->GetTransform().Position().z, 0.0f);

    gun->firing = false;
    // One second is longer than a bullet's 0.5 s life, so every bullet in flight has come back by
    // the end.
    w.RunFor(1.0);
    EXPECT_EQ(gun->pool->CountActive(), 0u);
    EXPECT_EQ(gun->pool->CountInactive(), 3u);
    // If six were made, for example, three remain idle and three were destroyed.
    EXPECT_EQ(gun->destroyed, createdWhileFiring - 3) << "returns beyond the idle maximum are destroyed";
    // One more frame lets destroyed bullets leave the world before they are counted. The count
    // passes true because idle bullets are inactive and would otherwise be missed.
    w.Step();
    EXPECT_EQ(w->FindObjectsOfType<Projectile>(true).size(), 3u);
    gun->firing = true;
    // At one shot every 0.1 s this span needs at most three bullets, just what the pool has idle,
    // so nothing new should be created.
    w.RunFor(0.25);
    EXPECT_EQ(gun->created, createdWhileFiring) << "idle bullets are taken before new ones are made";
}

}  // namespace
}  // namespace platform::engine::testing
