/*
 * Waits in a routine for a first-person camera, then attaches this object to its virtual camera
 * with no offset.
 */
#include "Root/Player/Weapons/ScopeHelper.h"

#include "Root/Player/Camera/FirstPersonCamera.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

void ScopeHelper::Start() {
    StartRoutine([this]() -> platform::async::Task<> {
        FirstPersonCamera* camera = nullptr;
        while ((camera = FindObjectOfType<FirstPersonCamera>()) == nullptr)
            co_await platform::async::WaitForSeconds(0.1f);
        // A camera without a virtual camera ends the routine for good, and the object keeps its
        // present parent.
        if (!camera->fpvCamera) co_return;
        FPCameraHolder = &camera->fpvCamera->GetTransform();
        GetTransform().SetParent(FPCameraHolder.Get(), false);
        GetTransform().SetLocalPosition(glm::vec3(0.0f));
        // glm::quat takes w first, so this is the identity rotation; with the zero position it
        // makes the object match the virtual camera exactly.
        GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    });
}

void ScopeHelper::DescribeFields(platform::engine::ComponentTypeBuilder<ScopeHelper>& f) {
    f.Field("isHelperActive", &ScopeHelper::isHelperActive);
}

}  // namespace ZQ::Scripts::Root::Player
