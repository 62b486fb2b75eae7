#pragma once

// Sits on a slider and remembers whether the player holds it. A press marks it held; a release
// clears the mark only when the slider has been moved to DeadThreshold or more, so letting go
// near the bottom of the range leaves it marked. Nothing reads the mark and no signal is sent;
// the signal bus is kept for the screens that build on it.
//
// The slider is the authored `_slider`, or, when none is authored, the one on the same object
// (taken at Awake). Loop thread only.

#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"

namespace Corvel::App::FormSlider {

class SliderRelease final : public platform::engine::Behaviour,
                            public platform::ui::IPointerDownHandler,
                            public platform::ui::IPointerUpHandler {
public:
    static constexpr float DeadThreshold = 0.12f;

    void Configure(Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService);
    void Awake() override;

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;

    bool IsDown() const { return _isDown; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SliderRelease>& f);

private:
    platform::engine::ObjectRef<platform::ui::Slider> _slider;
    Domain::Services::EventDispatcher::IEventDispatcherService* _eventDispatcherService =
        nullptr;  // app-wide
    bool _isDown = false;
};

}  // namespace Corvel::App::FormSlider

template <>
struct platform::di::Inject<Corvel::App::FormSlider::SliderRelease> {
    using ConfigureArgs = di::Args<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>;
};
