#pragma once

// A small world to draw: a main camera at the origin looking along +z (60 degrees, the default
// lens), full ambient light so that a colour shows as it is, and short ways to add shapes and
// UI objects under one root canvas.

#include <gtest/gtest.h>

#include <string>

#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::screen::testing {

class ScreenFixture : public ::testing::Test {
protected:
    explicit ScreenFixture(glm::vec2 screen = {640.0f, 480.0f}) {
        w->App().SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        w->Module<ui::CanvasSystem>().SetScreenSize(screen);
        auto& settings = w->Module<render::RenderSettings>();
        settings.ambientLight = glm::vec4(1.0f);
        settings.ambientIntensity = 1.0f;
        engine::GameObject& eye = w.Create("Main Camera");
        eye.SetTag(render::Camera::MainCameraTag);
        camera = &eye.AddComponent<render::Camera>();
        canvas = &w.Add<ui::Canvas>("Canvas");
    }

    // A renderer of `color` (none: a material without a colour) on an object at `position`.
    render::MeshRenderer& Renderer(const std::string& name, glm::vec3 position,
                                   std::optional<glm::vec4> color = std::nullopt) {
        engine::GameObject& go = w.Create(name);
        go.GetTransform().SetPosition(position);
        auto& renderer = go.AddComponent<render::MeshRenderer>();
        auto material = std::make_shared<render::Material>(name + "Paint");
        if (color) material->SetColor(*color);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    // A centred rectangle of `size` at `position` (anchored) under parent (the canvas by default).
    ui::RectTransform& Ui(const std::string& name, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f},
                          ui::RectTransform* parent = nullptr) {
        engine::Transform* p = parent != nullptr ? &parent->GetTransform() : &canvas->GetTransform();
        engine::GameObject& go = w.Create(name, p);
        ui::RectTransform& rt = ui::RectTransform::Ensure(go);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    engine::testing::TestWorld w;
    render::Camera* camera = nullptr;
    ui::Canvas* canvas = nullptr;
};

}  // namespace platform::screen::testing
