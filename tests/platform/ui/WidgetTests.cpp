// Widgets driven as a player drives them: buttons and their tints, toggles and groups, sliders,
// scroll views, images and their materials.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::ui::testing {
namespace {

using testing::UiFixture;

// Drives widgets by pointer input at screen points, or through their setters, and reads back
// values, tints, anchors and recorded callbacks. The fixture's 800 x 600 screen puts an object
// made without a position at its centre, (400, 300), which is where the literal coordinates come
// from. ScrollViews adds a ready-made scroll view, whose tests also step the world because
// gliding, springing back and reporting a move take place over frames. The last test uses no input
// and covers fill, materials and sprites.
class Widgets : public UiFixture {};

TEST_F(Widgets, AButtonTintsByStateAndClicksOnlyWhileInteractable) {
    auto& image = MakeWith<Image>("Play", {100, 40});
    // No target graphic is set, so the button tints the image on its own object.
    auto& button = image.GetGameObject().AddComponent<Button>();
    ColorBlock colors;
    colors.normalColor = {0.5f, 0.5f, 0.5f, 1};
    colors.pressedColor = {0.2f, 0.2f, 0.2f, 1};
    colors.highlightedColor = {0.6f, 0.6f, 0.6f, 1};
    colors.selectedColor = {0.4f, 0.4f, 0.4f, 1};
    colors.disabledColor = {0.1f, 0.1f, 0.1f, 0.5f};
    colors.colorMultiplier = 2.2f;
    colors.fadeDuration = 0.25f;
    button.SetColors(colors);
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    EXPECT_EQ(button.CurrentTint(), glm::vec4(1, 1, 1, 1)) << "0.5 x 2.2 is clamped to 1";
    EXPECT_EQ(image.Tint(), button.CurrentTint());
    EXPECT_FLOAT_EQ(image.TintFadeDuration(), 0.25f);
    driver.Press({400, 300});
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // The pressed grey times the multiplier, 0.2 x 2.2 = 0.44, stays below the clamp.
    EXPECT_NEAR(image.Tint().r, 0.44f, 1e-6f);
    driver.Release({400, 300});
    EXPECT_EQ(clicks, 1);
    // The pointer is still over the button, but being selected takes precedence over being
    // highlighted.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(image.color, glm::vec4(1.0f)) << "the authored colour is kept apart from the tint";

    button.SetInteractable(false);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    // Switching the button off also gives up its selection in the event system.
    EXPECT_EQ(Events().CurrentSelectedGameObject(), nullptr);
    driver.Click(image.GetGameObject());
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(true);
    auto& group = MakeWith<CanvasGroup>("Group");
    image.GetRectTransform().SetParent(&group.GetTransform());
    // A plain field with no setter, so the button has to take the group into account when it is
    // asked or clicked. Its own flag stays true here.
    group.interactable = false;
    driver.Click(image.GetGameObject());
    EXPECT_EQ(clicks, 1) << "a canvas group above forbids it";
    EXPECT_FALSE(button.IsInteractable());
    // Allowed again first, so that the disabled component is the only thing left to stop the
    // click.
    group.interactable = true;
    button.SetEnabled(false);
    driver.Click(image.GetGameObject());
    EXPECT_EQ(clicks, 1) << "a disabled button hears nothing";
}

TEST_F(Widgets, TogglesInAGroupKeepOneOnAndNotifyEveryChange) {
    auto& group = MakeWith<ToggleGroup>("Group", {300, 100});
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Centres at -100, 0 and 100 with a width of 50 keep the toggles apart, so a click reaches
        // just one of them.
        auto& img =
            MakeWith<Image>("T" + std::to_string(i), {50, 50}, {-100.0f + 100.0f * static_cast<float>(i), 0},
                            group.GetGameObject().GetComponent<RectTransform>());
        auto& t = img.GetGameObject().AddComponent<Toggle>();
        t.SetGroup(&group);
        // The index is captured by value because the callback runs after the loop has ended; the
        // list is captured by reference and outlives the clicks.
        t.onValueChanged.Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    auto& check =
        MakeWith<Image>("Check", {10, 10}, {}, toggles[0]->GetGameObject().GetComponent<RectTransform>());
    toggles[0]->SetGraphic(&check);
    EXPECT_FALSE(check.IsEnabled());
    w.Step();  // the group starts: its first toggle is turned on
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(check.IsEnabled()) << "the check mark shows while on";
    driver.Click(toggles[2]->GetGameObject());
    // "0+" comes from the group's start. The click on the third toggle then reports the old one
    // going off before the new one going on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    driver.Click(toggles[2]->GetGameObject());
    EXPECT_TRUE(toggles[2]->IsOn()) << "the one toggle on cannot be switched off";
    group.allowSwitchOff = true;
    driver.Click(toggles[2]->GetGameObject());
    EXPECT_FALSE(group.AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    // The last entry is still from switching off the third toggle: turning on the second without
    // notice added nothing.
    EXPECT_EQ(changes.back(), "2-");
}

TEST_F(Widgets, ASliderClampsRoundsAndNotifiesOnlyOnChange) {
    auto& slider = MakeWith<Slider>("Slider", {200, 20});
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
    struct Case {
        float set;
        float expected;
    };
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    // The order matters: NaN comes right after -1, when the value is already 0, so five sets give
    // only four notifications.
    for (const Case& c : {Case{3.4f, 3.4f}, Case{12, 10}, Case{-1, 0}, Case{NAN, 0}, Case{INFINITY, 10}}) {
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.set;
    }
    EXPECT_EQ(seen, (std::vector<float>{3.4f, 10, 0, 10})) << "NaN gave the minimum, already the value";
    slider.SetWholeNumbers(true);
    slider.SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    slider.SetValueWithoutNotify(2);
    EXPECT_FLOAT_EQ(seen.back(), 7);
    // The silent set to 2 in the range 0 to 10 gives 0.2, while the last value announced remains
    // 7.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.2f);
}

TEST_F(Widgets, DraggingAcrossTheSlideAreaMovesTheValueAndTheHandleFollows) {
    auto& slider = MakeWith<Slider>("Slider", {200, 20});
    RectTransform& area =
        Make("Handle Slide Area", {0, 0}, {}, slider.GetGameObject().GetComponent<RectTransform>());
    // Stretched over the slider with no extra size, the area is 200 wide, from x 300 to 500, so a
    // handle anchor is a fraction of the slider's width.
    area.SetAnchorMin({0, 0});
    area.SetAnchorMax({1, 1});
    RectTransform& handle = Make("Handle", {20, 0}, {}, &area);
    MakeWith<Image>("Fill Area", {}, {}, &area);
    slider.GetGameObject().AddComponent<Image>();
    handle.GetGameObject().AddComponent<Image>();
    // The handle is placed as soon as it is assigned, at 0 for the starting value.
    slider.SetHandleRect(&handle);
    EXPECT_EQ(handle.AnchorMin().x, 0.0f);

    // The points are fractions of the slider's rect, so the drag runs from x 350 to x 450 and ends
    // at three quarters of the range.
    driver.Drag(slider.GetGameObject(), {0.25f, 0.5f}, {0.75f, 0.5f}, 5);
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5f);
    EXPECT_NEAR(handle.AnchorMin().x, 0.75f, 1e-5f);
    EXPECT_NEAR(handle.Position().x, 300 + 150, 1e-3f);

    // Grabbing the handle off its centre keeps the offset: no jump at the press.
    driver.Press(handle.LocalToScreen({5, 0}));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5f);
    // 50 of the 200 units is a quarter of the range, which takes 0.75 to 0.5. The release point is
    // worked out afresh, since the handle has moved along with the pointer.
    driver.MoveTo(handle.LocalToScreen({5, 0}) + glm::vec2(-50, 0));
    driver.Release(handle.LocalToScreen({5, 0}));
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-5f);
}

// A 200 x 200 view over content 1000 high, which leaves 800 to scroll. The pointers do not own the
// objects; the fixture's world holds them.
class ScrollViews : public UiFixture {
protected:
    ScrollViews() {
        scroll = &MakeWith<ScrollRect>("Scroll", {200, 200});
        scroll->GetGameObject().AddComponent<Image>();
        scroll->GetGameObject().AddComponent<Mask>();
        viewport = scroll->GetGameObject().GetComponent<RectTransform>();
        content = &Make("Content", {200, 1000}, {}, viewport);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        // With the pivot and anchors at the top, an anchored y of 0 lines up both top edges, and a
        // growing y moves the content up.
        content->SetPivot({0.5f, 1});
        // Set again because the anchors now stretch across the width: the size delta adds to the
        // parent's 200, so 0 gives full width.
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->horizontal = false;
        scroll->onValueChanged.Add([this](glm::vec2 p) { positions.push_back(p); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> positions;
};

TEST_F(ScrollViews, NormalizedPositionMapsTheContentAndSettingItMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "content top at the viewport's top";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800.0f);
    // The position counts from the bottom, so 0.25 leaves (1 - 0.25) x 800 = 600.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600.0f);
    // Lets the earlier moves be reported first, so that the list holds only the last move when it
    // is checked.
    w.Step();
    w.Step();
    scroll->SetVerticalNormalizedPosition(0.5f);
    positions.clear();
    w.Step();
    ASSERT_EQ(positions.size(), 1u) << "a code move is reported in the next late update";
    EXPECT_FLOAT_EQ(positions[0].y, 0.5f);
}

TEST_F(ScrollViews, AClampedDragStopsAtTheEdgesAndInertiaGlidesOnRealTime) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    w.Step();
    driver.DragScreen({400, 250}, {400, 350}, 10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100.0f);
    // 200 down from 100 would end at -100, so the clamp holds it at 0.
    driver.DragScreen({400, 350}, {400, 150}, 10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f) << "clamped at the top";

    // Replaces whatever speed the drags left behind, so the glide starts from a known value.
    scroll->SetVelocity({0, 500});
    w.Loop().SetTimeScale(0.0f);
    w.Step(30);
    EXPECT_GT(content->AnchoredPosition().y, 100.0f) << "glides on real time, also while game time stands";
    EXPECT_LT(scroll->Velocity().y, 500.0f);
    w.RunFor(10.0);
    // The speed must reach exactly zero rather than keep shrinking, or the content would go on
    // creeping after this point.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    const float rest = content->AnchoredPosition().y;
    w.Step(5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, rest);
}

TEST_F(ScrollViews, AnElasticViewSpringsBackAfterADragPastTheEdge) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // Without inertia, the pull back to the edge is the only thing that moves the content after
    // the release.
    scroll->inertia = false;
    w.Step();
    // Separate events keep the pointer down while the overshoot is checked. A 100 unit pull must
    // move the content by less than that.
    Events().PointerDown(0, {400, 300});
    Events().PointerMove(0, {400, 200});
    EXPECT_LT(content->AnchoredPosition().y, 0.0f);
    EXPECT_GT(content->AnchoredPosition().y, -100.0f) << "resistance past the edge";
    Events().PointerUp(0, {400, 200});
    w.RunFor(2.0);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(Widgets, ImagesClampTheirFillAndOwnTheirMaterial) {
    auto& a = MakeWith<Image>("A");
    auto& b = MakeWith<Image>("B");
    for (const auto& [set, expected] :
         std::vector<std::pair<float, float>>{{0.3f, 0.3f}, {2, 1}, {-1, 0}, {NAN, 0}}) {
        a.SetFillAmount(set);
        EXPECT_FLOAT_EQ(a.FillAmount(), expected);
    }
    EXPECT_NE(a.GetMaterial(), b.GetMaterial());
    auto copy = std::make_shared<Material>(*a.GetMaterial());
    // The image shares this material rather than copying it, so the edits made through `copy`
    // below show up in the image, while the other image keeps its own.
    a.SetMaterial(copy);
    copy->EnableKeyword("OVERLAY_ON");
    copy->SetFloat("_GreyscaleBlend", 1);
    const int overlay = Material::PropertyToID("_OverlayTex");
    EXPECT_EQ(overlay, Material::PropertyToID("_OverlayTex"));
    EXPECT_EQ(Material::PropertyName(overlay), "_OverlayTex");
    // Written by id here and read back by name further down: both must lead to the same property.
    copy->SetTextureOffset(overlay, {0.25f, 0.25f});
    EXPECT_TRUE(a.GetMaterial()->IsKeywordEnabled("OVERLAY_ON"));
    EXPECT_FALSE(b.GetMaterial()->IsKeywordEnabled("OVERLAY_ON"));
    EXPECT_FLOAT_EQ(a.GetMaterial()->GetFloat(Material::PropertyToID("_GreyscaleBlend")), 1);
    EXPECT_EQ(a.GetMaterial()->GetTextureOffset("_OverlayTex"), glm::vec2(0.25f));
    copy->DisableKeyword("OVERLAY_ON");
    // Disabling a keyword that was never enabled must change nothing.
    copy->DisableKeyword("NEVER_ON");
    EXPECT_TRUE(copy->EnabledKeywords().empty());
    // Null does not leave the image without a material: it falls back to one that can be used.
    a.SetMaterial(nullptr);
    ASSERT_NE(a.GetMaterial(), nullptr);
    auto sprite = std::make_shared<const Sprite>("icon", glm::vec2(64, 64));
    a.SetSprite(sprite);
    // With no override set, the plain sprite is returned. Setting one below leaves the plain
    // sprite in place.
    EXPECT_EQ(a.GetOverrideSprite(), sprite);
    auto pressed = std::make_shared<const Sprite>("pressed");
    a.SetOverrideSprite(pressed);
    EXPECT_EQ(a.GetOverrideSprite(), pressed);
    EXPECT_EQ(a.GetSprite(), sprite);
}

}  // namespace
}  // namespace platform::ui::testing
