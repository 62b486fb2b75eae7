#pragma once

// The power-up offer: the offer panel (the power-up's name, its icon, watch and close) and, after a
// full view, the congratulation panel. The icon objects whose names contain the first word of the
// power-up's name show; the others hide.

#include <string>
#include <vector>

#include "InterfacesAdapters/PowerUp/PowerUpAdViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Ads {

class PowerUpAdView final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::engine::GameObject> _buffWindow;
    platform::engine::ObjectRef<platform::engine::GameObject> _congratuationsWindow;
    platform::engine::ObjectRef<platform::ui::Button> _viewAdButton;
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    platform::engine::ObjectRef<platform::ui::Button> _closeButtonCongrats;
    platform::engine::ObjectRef<platform::ui::Text> _powerUpName;
    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> _powerUpIcons;

    void Configure(InterfacesAdapters::PowerUp::PowerUpAdViewModel& viewModel);
    void SetPowerUpName(const std::string& name);
    void ViewAd();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PowerUpAdView>& f);

private:
    InterfacesAdapters::PowerUp::PowerUpAdViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::Ads

template <>
struct platform::di::Inject<Corvel::View::UI::Ads::PowerUpAdView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::PowerUp::PowerUpAdViewModel>;
};
