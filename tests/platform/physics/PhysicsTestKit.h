/*
 * Gives each test its own TestWorld and fills it through builders that create an object, place it,
 * add a collider, shape it and return a reference to that component for further changes. Queries
 * go through Physics(), which looks up the scene of the same world on each call, and simulation
 * advances only through Step(). TriggerLog is a component that turns trigger callbacks into text
 * lines, kept in call order.
 */
#pragma once

// Small builders for physics tests: a world on virtual time stepped at the fixed step, and objects
// with one collider placed in it.

#include <string>
#include <vector>

#include "engine_testkit/TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerReceiver.h"

namespace platform::physics::testing {

// A world stepped in frames of exactly one fixed step, so each Step() is one physics step.
class PhysicsWorld {
public:
    PhysicsWorld() : _w(engine::testing::TestWorld::Options{.dt = 0.02f}) {}

    engine::World& World() { return _w.GetWorld(); }
    engine::testing::TestWorld& Test() { return _w; }
    PhysicsScene& Physics() { return PhysicsScene::Of(_w.GetWorld()); }
    void Step(int frames = 1) { _w.Step(frames); }

    // The position is set after parenting and is in world space: a child placed at z 8 under a
    // parent at z 10 sits at world z 8.
    engine::GameObject& Object(const std::string& name, const glm::vec3& at,
                               engine::Transform* parent = nullptr) {
        engine::GameObject& go = _w.Create(name, parent);
        go.GetTransform().SetPosition(at);
        return go;
    }
    // Adds no Rigidbody, so the box is static geometry until a test adds one.
    BoxCollider& Box(const std::string& name, const glm::vec3& at, const glm::vec3& size = glm::vec3(1.0f),
                     bool trigger = false) {
        auto& c = Object(name, at).AddComponent<BoxCollider>();
        c.SetSize(size);
        c.SetIsTrigger(trigger);
        return c;
    }
    SphereCollider& Sphere(const std::string& name, const glm::vec3& at, float radius = 0.5f,
                           bool trigger = false) {
        auto& c = Object(name, at).AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return c;
    }

private:
    engine::testing::TestWorld _w;
};

// Writes what it hears as "<object>:<event>:<other>".
class TriggerLog final : public engine::Behaviour, public ITriggerReceiver {
public:
    explicit TriggerLog(std::vector<std::string>* out = nullptr) : _out(out) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    std::vector<std::string> heard;

private:
    void Write(const char* what, Collider& other) {
        std::string line = Name() + ":" + what + ":" + other.Name();
        heard.push_back(line);
        if (_out != nullptr) _out->push_back(line);
    }
    // Optional and not owned. Several logs can share one vector to record the order of events
    // across objects, and it must outlive them.
    std::vector<std::string>* _out;
};

}  // namespace platform::physics::testing
