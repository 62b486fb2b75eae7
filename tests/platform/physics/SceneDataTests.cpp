// Physics components authored in scene documents: a level's colliders, bodies and controller are
// read with their fields and take part at once; bad values are refused naming their place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "PhysicsTestKit.h"
#include "common/TempDir.h"
#include "platform/engine/Errors.h"
#include "platform/physics/Registration.h"

namespace platform::physics::testing {
namespace {

using engine::testing::TestWorld;
using ::testing::HasSubstr;

// Writes scene documents and a catalog into a temporary directory and builds a world that reads
// them. Since w is null until then, a test must call Write() before anything else.
class SceneData : public ::testing::Test {
protected:
    // Names are pasted into file names and JSON unescaped, so they must be plain words. The map
    // sorts them, so the catalog lists the scenes by name.
    void Write(const std::map<std::string, std::string>& scenes) {
        std::filesystem::create_directories(content.Path() / "scenes");
        std::string catalog = R"({"scenes": [)";
        for (const auto& [name, document] : scenes) {
            // Only the still empty list ends in a bracket, so each entry but the first gets a
            // comma in front.
            if (catalog.back() != '[') catalog += ", ";
            catalog += R"({"name": ")" + name + R"(", "file": "scenes/)" + name + R"(.json"})";
            // The temporary stream closes at the end of the statement, so the document is fully on
            // disk before the world is built.
            std::ofstream(content.Path() / ("scenes/" + name + ".json")) << document;
        }
        std::ofstream(content.Path() / "catalog.json") << catalog + "]}";
        // The setup callback registers the physics component types, so the loader can resolve the
        // type names used in the documents.
        w = std::make_unique<TestWorld>(
            TestWorld::Options{.contentRoot = content.Path(), .dt = 0.02f, .setup = [](engine::World& world) {
                                   RegisterPhysicsComponents(world.Registry());
                               }});
    }
    corvel::testing::TempDir content{"corvel-physics-scene"};
    // Declared after content and therefore destroyed before it, so the world is gone when its
    // directory is removed.
    std::unique_ptr<TestWorld> w;
};

// The ground's top is at y 0. The pillar's capsule stands upright from y 0 to 6, since its centre
// is raised by half its height. The constraints value 112 reads back as FreezeRotation, and the
// crate's box has no fields, so it keeps its defaults.
constexpr const char* Level = R"({"objects": [
    {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "fields": {"size": [50, 1, 50]}}]},
    {"name": "Pickup", "position": [0, 1, 5],
     "components": [{"type": "SphereCollider", "fields": {"radius": 0.75, "isTrigger": true}}]},
    {"name": "Pillar", "position": [0, 0, 10], "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 1, "height": 6, "direction": 1, "center": [0, 3, 0]}}]},
    {"name": "Crate", "position": [5, 3, 0], "components": [
        {"type": "Rigidbody", "fields": {"mass": 4, "useGravity": true, "isKinematic": false, "constraints": 112}},
        {"type": "BoxCollider"}]},
    {"name": "Player", "position": [-5, 0.01, 0], "components": [
        {"type": "CharacterController", "fields": {"center": [0, 1, 0], "radius": 0.4, "height": 1.8,
                                                  "slopeLimit": 50, "stepOffset": 0.25}}]},
    {"name": "Off", "position": [0, 1, 20], "components": [{"type": "BoxCollider", "enabled": false}]}
]})";

TEST_F(SceneData, ALevelsCollidersBodiesAndControllerTakePartAsAuthored) {
    Write({{"Level", Level}});
    w->LoadScene("Level");
    PhysicsScene& physics = PhysicsScene::Of(w->GetWorld());
    RaycastHit hit;
    const Ray along{glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    ASSERT_TRUE(physics.Raycast(along, hit));
    EXPECT_EQ(hit.collider->Name(), "Pickup");
    // The pickup's centre at z 5 less its radius of 0.75 gives 4.25, so the ray is stopped by a
    // trigger here.
    EXPECT_NEAR(hit.distance, 4.25f, 1e-3f);
    ASSERT_TRUE(physics.Raycast(along, hit, Infinity, DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->Name(), "Pillar");
    // With triggers ignored, the pillar's side is met at 10 - 1 = 9. The ray's height of 1 is
    // where the capsule's lower cap passes into its straight part, so the full radius applies.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // Starts at z 15, behind the pillar, so the disabled box at z 20 is the only thing that could
    // be hit.
    EXPECT_FALSE(physics.Raycast(Ray{glm::vec3(0, 1, 15), glm::vec3(0, 0, 1)})) << "a disabled collider";
    const engine::LayerMask ground = w->GetWorld().Layers().GetMask({"Ground"});
    // The sphere reaches down to y -0.3, below the ground's top, and the mask admits only the
    // Ground layer.
    EXPECT_TRUE(physics.CheckSphere(glm::vec3(0, 0.2f, 0), 0.5f, ground));

    auto* crate = w->GetWorld().Find("Crate")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(crate->Mass(), 4.0f);
    EXPECT_EQ(crate->Constraints(), RigidbodyConstraints::FreezeRotation);
    // Falling 2.5 from y 3 to the resting height of 0.5 takes about 0.7 s; the rest of the time
    // lets the crate settle.
    w->RunFor(2.0);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f) << "fell and rests on the ground";

    auto* player = w->GetWorld().Find("Player")->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(player->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(player->StepOffset(), 0.25f);
    // The ground must cut this move short; without it the player would end near y -1.
    player->Move(glm::vec3(0, -1, 0));
    EXPECT_TRUE(player->IsGrounded());
    // The capsule's bottom sits at center - height / 2 = 0.1 above the object's origin.
    EXPECT_NEAR(player->GetTransform().Position().y, -0.1f, 0.01f);
}

// One field value that must be refused. The fields text is raw JSON for the component, and field
// is the name the error message must contain.
struct BadField {
    const char* name;
    const char* component;
    const char* fields;
    const char* field;
};

class SceneDataErrors : public SceneData, public ::testing::WithParamInterface<BadField> {};

// Loads a good scene first, so the refusal happens in a world that already runs one. The bad scene
// must then leave no collider behind.
TEST_P(SceneDataErrors, RefuseTheSceneNamingComponentAndField) {
    Write({{"Good", R"({"objects": [{"name": "Survivor"}]})"},
           {"Bad", std::string(R"({"objects": [{"name": "Thing", "components": [{"type": ")") +
                       GetParam().component + R"(", "fields": )" + GetParam().fields + "}]}]}"}});
    w->LoadScene("Good");
    try {
        w->LoadScene("Bad");
        // Reached only when no exception was thrown; it ends the test here.
        FAIL() << "the bad scene loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::string("component '") + GetParam().component + "' field '" +
                                        GetParam().field + "'"));
    }
    w->Step();
    // Survivor has no collider, so a huge sphere over every layer, triggers included, must find
    // nothing. Anything it did find would come from the refused scene.
    EXPECT_FALSE(PhysicsScene::Of(w->GetWorld())
                     .CheckSphere(glm::vec3(0), 100.0f, AllLayers, QueryTriggerInteraction::Collide));
}

// Most cases hold a number outside the field's range, such as an axis of 3 where 0 to 2 are x, y
// and z. The last two have the wrong form: two numbers for a vector of three, and a number in
// place of a boolean.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDataErrors,
    ::testing::Values(BadField{"NegativeSize", "BoxCollider", R"({"size": [1, -2, 1]})", "size"},
                      BadField{"NegativeRadius", "SphereCollider", R"({"radius": -0.5})", "radius"},
                      BadField{"CapsuleAxis", "CapsuleCollider", R"({"direction": 3})", "direction"},
                      BadField{"CapsuleHeight", "CapsuleCollider", R"({"height": -1})", "height"},
                      BadField{"ZeroMass", "Rigidbody", R"({"mass": 0})", "mass"},
                      BadField{"StrayConstraintBits", "Rigidbody", R"({"constraints": 1})", "constraints"},
                      BadField{"SlopeOutOfRange", "CharacterController", R"({"slopeLimit": 181})",
                               "slopeLimit"},
                      BadField{"CenterNotAVector", "BoxCollider", R"({"center": [1, 2]})", "center"},
                      BadField{"TriggerNotABool", "SphereCollider", R"({"isTrigger": 1})", "isTrigger"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::physics::testing
