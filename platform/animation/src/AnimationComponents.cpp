#include "platform/animation/AnimationComponents.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerError.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace platform::engine {

// The controller field is read as its document: a scene that names a bad controller fails to load
// with the object and field named, instead of leaving an animator that plays nothing.
template <>
struct FieldCodec<animation::AnimatorControllerFile> {
    static void Read(const Json& j, animation::AnimatorControllerFile& out, FieldReadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a controller path string");
        animation::AnimatorControllerFile value;
        value.path = j.get<std::string>();
        if (!value.path.empty()) {
            try {
                value.controller =
                    ctx.GetWorld().Module<animation::AnimatorSystem>().LoadController(value.path);
            } catch (const animation::AnimatorControllerError& e) {
                ctx.Fail(e.what());
            }
        }
        out = std::move(value);
    }
    static void Write(const animation::AnimatorControllerFile& v, Json& out, FieldWriteContext&) {
        out = v.path;
    }
};

}  // namespace platform::engine

namespace platform::animation {

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
    registry.Register<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed);
}

void RegisterAnimationAssets(engine::AssetSystem& assets) {
    assets.RegisterType("AnimatorController", false, [](const engine::AssetSource& source) {
        // Reads the text again rather than the parsed document: one reader, one set of checks.
        const std::string file = source.file.string();
        auto controller =
            AnimatorController::FromJsonText(source.bytes != nullptr ? *source.bytes : std::string(), file);
        return std::shared_ptr<engine::Asset>(
            std::make_shared<AnimatorControllerAsset>(std::move(controller)));
    });
}

}  // namespace platform::animation
