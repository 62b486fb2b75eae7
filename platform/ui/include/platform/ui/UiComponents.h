#pragma once

// Registers the UI components and their authored fields, so screens can be authored in scene
// files. Type names: "RectTransform", "Canvas", "CanvasGroup", "Image", "Text", "Button", "Toggle",
// "ToggleGroup", "Slider", "ScrollRect", "Mask", "HorizontalLayoutGroup", "VerticalLayoutGroup",
// "GridLayoutGroup", "ContentSizeFitter". Colours are [r, g, b, a] arrays of 0..1; enums their
// numbers; sprites a name string (a headless sprite of that name) or null; events (onClick,
// onValueChanged) engine event connections. Methods connections may call: Button "Press",
// Slider "SetValue" (float), Text "SetText" (string), Image "SetFillAmount" (float).
//
// Registering twice into one registry throws std::logic_error (the registry's rule).

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::ui {

void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace platform::ui
