/*
 * Registers the box, sphere and capsule colliders, the rigidbody and the character controller with
 * the engine's component registry, tying each stored field name to a member. Most fields go
 * through Checked, which swaps the field's reader for one that tests the value with a small rule
 * function before setting it. A rule answers with an empty string for a good value and with the
 * reason otherwise, and that reason goes to the read context's Fail.
 */
#include "platform/physics/Registration.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/ComponentFields.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::physics {

namespace detail {

// Reads write straight into the members and run no setter, so the rules here have to repeat the
// setters' limits. Rigidbody::SetMass and SetConstraints hold the same conditions as the checks on
// "mass" and "constraints"; change both sides together.
struct FieldAccess {
    // A field whose value must pass `problem` (which answers "" for a good value) before it is set.
    template <typename T, typename C, typename M>
    static void Checked(engine::ComponentTypeBuilder<T>& builder, std::string name, M C::*member,
                        std::function<std::string(const M&)> problem) {
        builder.Field(name, member);
        // Field must run first: it adds the entry that is then found at the back of the list and
        // given its new reader.
        engine::FieldInfo& field = builder.Info().fields.back();
        // The lambda is kept in the field and outlives this call, so it captures the member
        // pointer and the rule by value.
        field.read = [member, problem](engine::Component& c, const engine::Json& j,
                                       engine::FieldReadContext& ctx) {
            // Reading goes into a local, so the rule sees the value before the component does.
            M value{};
            engine::detail::ReadValue(j, value, ctx);
            const std::string why = problem(value);
            if (!why.empty()) ctx.Fail(why);
            // The member may belong to a base class of T, as with Collider::_center on a
            // BoxCollider; the pointer still applies to a T.
            static_cast<T&>(c).*member = value;
        };
    }

    static std::string Length(const float& v) {
        // Zero passes, while NaN and both infinities fail at isfinite.
        return std::isfinite(v) && v >= 0.0f
                   ? ""
                   : "must be a finite length, not negative, got " + std::to_string(v);
    }
    static std::string Size(const glm::vec3& v) {
        for (int i = 0; i < 3; ++i)
            if (!Length(v[i]).empty()) return "every edge must be a finite length, not negative";
        return "";
    }
    static std::string Point(const glm::vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? "" : "must be finite";
    }

    template <typename T>
    static void Common(engine::ComponentTypeBuilder<T>& b) {
        b.Field("isTrigger", &Collider::_isTrigger);
        // The rule is wrapped by hand because M cannot be deduced through std::function from a
        // plain function or a lambda.
        Checked<T>(b, "center", &Collider::_center, std::function<std::string(const glm::vec3&)>(Point));
    }

    static void Register(engine::ComponentRegistry& registry) {
        using Len = std::function<std::string(const float&)>;
        using Vec = std::function<std::string(const glm::vec3&)>;

        auto box = registry.Register<BoxCollider>("BoxCollider");
        Common(box);
        Checked<BoxCollider>(box, "size", &BoxCollider::_size, Vec(Size));

        auto sphere = registry.Register<SphereCollider>("SphereCollider");
        Common(sphere);
        Checked<SphereCollider>(sphere, "radius", &SphereCollider::_radius, Len(Length));

        auto capsule = registry.Register<CapsuleCollider>("CapsuleCollider");
        Common(capsule);
        Checked<CapsuleCollider>(capsule, "radius", &CapsuleCollider::_radius, Len(Length));
        Checked<CapsuleCollider>(capsule, "height", &CapsuleCollider::_height, Len(Length));
        Checked<CapsuleCollider>(capsule, "direction", &CapsuleCollider::_direction,
                                 std::function<std::string(const int&)>([](const int& d) {
                                     // The value is an axis index, so 2 passes and 3 is refused.
                                     return d >= 0 && d <= 2
                                                ? std::string()
                                                : "must be 0 (x), 1 (y) or 2 (z), got " + std::to_string(d);
                                 }));

        auto body = registry.Register<Rigidbody>("Rigidbody");
        // Unlike a length, a mass of 0 is refused: Rigidbody::AddForce divides by it.
        Checked<Rigidbody>(body, "mass", &Rigidbody::_mass, Len([](const float& m) {
                               return std::isfinite(m) && m > 0.0f
                                          ? std::string()
                                          : "must be finite and above 0, got " + std::to_string(m);
                           }));
        body.Field("useGravity", &Rigidbody::_useGravity).Field("isKinematic", &Rigidbody::_isKinematic);
        Checked<Rigidbody>(
            body, "constraints", &Rigidbody::_constraints,
            std::function<std::string(const RigidbodyConstraints&)>([](const RigidbodyConstraints& k) {
                const auto bits = static_cast<std::uint32_t>(k);
                // Masking with the inverse of FreezeAll leaves just the unknown bits, so 0 and
                // every combination of bits within FreezeAll pass.
                return (bits & ~static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll)) == 0
                           ? std::string()
                           : "holds bits that name no axis: " + std::to_string(bits);
            }));

        auto controller = registry.Register<CharacterController>("CharacterController");
        // The controller takes its centre from Collider but skips Common, so no "isTrigger" field
        // is registered for it here.
        Checked<CharacterController>(controller, "center", &Collider::_center, Vec(Point));
        Checked<CharacterController>(controller, "radius", &CharacterController::_radius, Len(Length));
        Checked<CharacterController>(controller, "height", &CharacterController::_height, Len(Length));
        Checked<CharacterController>(controller, "slopeLimit", &CharacterController::_slopeLimit,
                                     Len([](const float& d) {
                                         // Both ends count: 0 and 180 pass, 180.5 fails.
                                         return std::isfinite(d) && d >= 0.0f && d <= 180.0f
                                                    ? std::string()
                                                    : "must lie in 0..180 degrees, got " + std::to_string(d);
                                     }));
        Checked<CharacterController>(controller, "stepOffset", &CharacterController::_stepOffset,
                                     Len(Length));
    }
};

}  // namespace detail

void RegisterPhysicsComponents(engine::ComponentRegistry& registry) {
    detail::FieldAccess::Register(registry);
}

}  // namespace platform::physics
