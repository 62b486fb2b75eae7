/*
 * Describes the UI components to the engine by pairing field and method names with C++ members,
 * and registers the component types under their names. The codecs at the top cover value types
 * used inside those fields, such as colour blocks, paddings and sprites. Fields common to several
 * components come from shared templates, which the DescribeFields functions call with their own
 * builder. Each string is a name that authored data depends on, so a C++ member can be renamed
 * freely while its string must stay the same.
 */
#include "platform/ui/UiComponents.h"

#include "platform/engine/ComponentFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

// Authored forms of the UI value types.
template <>
struct platform::engine::FieldCodec<platform::ui::ColorBlock> {
    // The record is read and written field by field under these names. Selectable's "colors" field
    // has this type, so the names apply to buttons, toggles and sliders alike.
    static void Describe(RecordFields<platform::ui::ColorBlock>& f) {
        using platform::ui::ColorBlock;
        f.Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("selectedColor", &ColorBlock::selectedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier)
            .Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

template <>
struct platform::engine::FieldCodec<platform::ui::RectOffset> {
    // Used by the "padding" field of the row, column and grid layouts.
    static void Describe(RecordFields<platform::ui::RectOffset>& f) {
        using platform::ui::RectOffset;
        f.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

template <>
struct platform::engine::FieldCodec<std::shared_ptr<const platform::ui::Sprite>> {
    static void Read(const Json& j, std::shared_ptr<const platform::ui::Sprite>& out, FieldReadContext& ctx) {
        // Null is a valid value meaning no sprite, and it clears whatever the field held before.
        if (j.is_null()) {
            out.reset();
            return;
        }
        // An empty name is refused, so that null stays the one way to say there is no sprite.
        if (!j.is_string() || j.get_ref<const std::string&>().empty())
            ctx.Fail("a sprite is its name (a non-empty string) or null");
        // A new Sprite is made on each read, so two fields that name the same sprite hold separate
        // objects. Compare them by name, not by pointer.
        out = std::make_shared<const platform::ui::Sprite>(j.get<std::string>());
    }
    static void Write(const std::shared_ptr<const platform::ui::Sprite>& v, Json& out, FieldWriteContext&) {
        // Mirrors Read: the name for a sprite and null for none, so what is written here can be
        // read back.
        out = v ? Json(v->Name()) : Json(nullptr);
    }
};

namespace platform::ui {

// T is the concrete component, while the members belong to Selectable, so one list serves Button,
// Toggle and Slider. A field added here appears in all three, and its name must not clash with one
// they add themselves.
template <typename T>
void Selectable::DescribeSelectableFields(engine::ComponentTypeBuilder<T>& f) {
    f.Field("interactable", &Selectable::_interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::_colors)
        .Field("targetGraphic", &Selectable::_targetGraphic);
}

void Canvas::DescribeFields(engine::ComponentTypeBuilder<Canvas>& f) {
    f.Field("sortingOrder", &Canvas::sortingOrder);
}

void CanvasGroup::DescribeFields(engine::ComponentTypeBuilder<CanvasGroup>& f) {
    f.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void Image::DescribeFields(engine::ComponentTypeBuilder<Image>& f) {
    // "fillAmount" is bound to the stored member, while SetFillAmount is offered as a method that
    // can be called by name.
    f.Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::_sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Text::DescribeFields(engine::ComponentTypeBuilder<Text>& f) {
    // The fields point at the stored members, so loading them does not pass through the setters
    // and marks nothing dirty. SetText, exposed as a method, does both its comparison and its
    // marking.
    f.Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::_text)
        .Field("fontSize", &Text::_fontSize)
        .Field("richText", &Text::_richText)
        .Field("alignment", &Text::_alignment)
        .Field("wordWrapping", &Text::_wordWrapping)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Method("SetText", &Text::SetText);
}

void Button::DescribeFields(engine::ComponentTypeBuilder<Button>& f) {
    // The inherited fields go in first, followed by the button's own.
    DescribeSelectableFields(f);
    f.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Toggle::DescribeFields(engine::ComponentTypeBuilder<Toggle>& f) {
    DescribeSelectableFields(f);
    // "isOn" goes straight into the member, past Set, so loading raises no callback and asks no
    // group. OnEnable and the group's EnsureValidState bring the toggles into line later, and
    // Awake makes the graphic match.
    f.Field("isOn", &Toggle::_isOn)
        .Field("group", &Toggle::_group)
        .Field("graphic", &Toggle::_graphic)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void ToggleGroup::DescribeFields(engine::ComponentTypeBuilder<ToggleGroup>& f) {
    f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Slider::DescribeFields(engine::ComponentTypeBuilder<Slider>& f) {
    DescribeSelectableFields(f);
    // Bounds, rounding and value are stored as authored, in whatever order they arrive, because
    // none of them passes through a setter. Slider::Awake clamps the value once they are all in
    // place.
    f.Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::_value)
        .Field("direction", &Slider::_direction)
        .Field("fillRect", &Slider::_fillRect)
        .Field("handleRect", &Slider::_handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Scrollbar::DescribeFields(engine::ComponentTypeBuilder<Scrollbar>& f) {
    // As with the slider, value and size are stored raw, and Scrollbar::Awake limits them to 0 to
    // 1. The two methods apply the same limit on each call.
    f.Field("value", &Scrollbar::_value)
        .Field("size", &Scrollbar::_size)
        .Field("direction", &Scrollbar::_direction)
        .Field("handleRect", &Scrollbar::_handleRect)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue)
        .Method("SetSize", &Scrollbar::SetSize);
}

void ScrollRect::DescribeFields(engine::ComponentTypeBuilder<ScrollRect>& f) {
    // Content and viewport are set up by the same means as the plain settings, so the whole
    // component can be authored without code.
    f.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

void Mask::DescribeFields(engine::ComponentTypeBuilder<Mask>& f) {
    f.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

namespace {
// The members are named through T, so the two layout classes need only have members with these
// names; where they are declared does not matter. Renaming one in a single class breaks the build
// here.
template <typename T>
void DescribeRowOrColumn(engine::ComponentTypeBuilder<T>& f) {
    f.Field("padding", &T::padding)
        .Field("childAlignment", &T::childAlignment)
        .Field("spacing", &T::spacing)
        .Field("childControlWidth", &T::childControlWidth)
        .Field("childControlHeight", &T::childControlHeight)
        .Field("childForceExpandWidth", &T::childForceExpandWidth)
        .Field("childForceExpandHeight", &T::childForceExpandHeight);
}
}  // namespace

void HorizontalLayoutGroup::DescribeFields(engine::ComponentTypeBuilder<HorizontalLayoutGroup>& f) {
    DescribeRowOrColumn(f);
}
void VerticalLayoutGroup::DescribeFields(engine::ComponentTypeBuilder<VerticalLayoutGroup>& f) {
    DescribeRowOrColumn(f);
}

void GridLayoutGroup::DescribeFields(engine::ComponentTypeBuilder<GridLayoutGroup>& f) {
    // Listed on its own, because the grid has cell and constraint settings and none of the child
    // control or expand fields that DescribeRowOrColumn expects.
    f.Field("padding", &GridLayoutGroup::padding)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void ContentSizeFitter::DescribeFields(engine::ComponentTypeBuilder<ContentSizeFitter>& f) {
    // Each axis has its own fit setting, so one can be fitted without the other.
    f.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// The string is the name a component type is known by in the registry, so changing one affects
// data that refers to it. Selectable is not registered by itself; its fields come in through
// Button, Toggle and Slider. A new UI component needs a line here as well as its DescribeFields.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<Scrollbar>("Scrollbar");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<Mask>("Mask");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace platform::ui
