#pragma once

// A world on virtual time with a screen of 800 x 600 and one root canvas, and a short way to make
// UI objects under it.

#include <gtest/gtest.h>

#include <string>

#include "engine_testkit/TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"

namespace platform::ui::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        w->Module<CanvasSystem>().SetScreenSize({800.0f, 600.0f});
        canvas = &w.Add<Canvas>("Canvas");
    }

    // A centred rectangle of `size` at `position` (anchored) under parent (the canvas by default).
    RectTransform& Make(const std::string& name, glm::vec2 size = {100.0f, 100.0f},
                        glm::vec2 position = {0.0f, 0.0f}, RectTransform* parent = nullptr) {
        engine::Transform* p = parent != nullptr ? &parent->GetTransform() : &canvas->GetTransform();
        engine::GameObject& go = w.Create(name, p);
        RectTransform& rt = RectTransform::Ensure(go);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    template <typename T>
    T& MakeWith(const std::string& name, glm::vec2 size = {100.0f, 100.0f}, glm::vec2 position = {0.0f, 0.0f},
                RectTransform* parent = nullptr) {
        return Make(name, size, position, parent).GetGameObject().template AddComponent<T>();
    }

    EventSystem& Events() { return w->Module<EventSystem>(); }

    engine::testing::TestWorld w;
    Canvas* canvas = nullptr;
    UiTestDriver driver{w.GetWorld()};
};

}  // namespace platform::ui::testing
