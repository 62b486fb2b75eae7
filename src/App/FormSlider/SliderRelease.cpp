/*
 * Keeps a held mark from pointer presses and releases, judging each release by the slider's value
 * at that moment. When no slider is authored, Awake has to run first, or a release cannot clear
 * the mark.
 */
#include "App/FormSlider/SliderRelease.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::App::FormSlider {

void SliderRelease::Configure(
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService) {
    _eventDispatcherService = &eventDispatcherService;
}

void SliderRelease::Awake() {
    if (!_slider) _slider = GetComponent<platform::ui::Slider>();
}

void SliderRelease::OnPointerDown(platform::ui::PointerEventData&) {
    _isDown = true;
}

void SliderRelease::OnPointerUp(platform::ui::PointerEventData&) {
    // Without a slider there is no value to compare: the mark stays.
    const platform::ui::Slider* slider = _slider.Get();
    // The bound is inclusive: a release at 0.12 clears the mark, one at 0.05 leaves it set.
    if (slider != nullptr && slider->Value() >= DeadThreshold) _isDown = false;
}

void SliderRelease::DescribeFields(platform::engine::ComponentTypeBuilder<SliderRelease>& f) {
    f.Field("_slider", &SliderRelease::_slider);
}

}  // namespace Corvel::App::FormSlider
