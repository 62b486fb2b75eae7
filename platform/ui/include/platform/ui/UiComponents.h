#pragma once

// The UI components' registration, so screens can be authored in scene files.

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::ui {

// Registers the UI components and their authored fields. Type names: "RectTransform", "Canvas",
// "CanvasGroup", "Image", "Text", "Button", "Toggle", "ToggleGroup", "Slider", "ScrollRect", "Mask",
// "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter". Colours are
// [r, g, b, a] arrays of 0..1; enums their numbers; sprites a name string (a headless sprite of that
// name) or null; events (onClick, onValueChanged) engine event connections. Methods connections may
// call: Button "Press", Slider "SetValue" (float), Text "SetText" (string), Image "SetFillAmount"
// (float).
//
// Registering twice into one registry throws std::logic_error (the registry's rule).
void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace platform::ui
