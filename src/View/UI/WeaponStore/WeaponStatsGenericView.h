#pragma once

// The store grid's compact stats panel: the selected weapon's title, icon, lock badge, damage,
// fire-rate and range bars, its price (cubes, or the store's localized price for a weapon sold as
// a store product) and the three modifier prices. Title, image and the price texts are optional.

#include "InterfacesAdapters/IAP/IIAPStrategy.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponStatsGenericView final : public View {
public:
    template <class T>
    using Ref = platform::engine::ObjectRef<T>;

    Ref<platform::ui::Slider> _damageSlider, _rangeSlider, _fireRateSlider;
    Ref<platform::ui::Text> priceText, _titleText, priceM1Text, priceM2Text, priceM3Text;
    Ref<platform::engine::GameObject> _lock;
    Ref<platform::ui::Image> _weaponImage;
    Ref<platform::engine::GameObject> _priceIcon;

    void Configure(InterfacesAdapters::WeaponStore::WeaponPopUpViewModel& viewModel,
                   InterfacesAdapters::IAP::IIAPStrategy& iapStrategy);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponStatsGenericView>& f);

private:
    void ShowPrice(const std::pair<int, std::string>& price);

    InterfacesAdapters::WeaponStore::WeaponPopUpViewModel* _viewModel = nullptr;
    InterfacesAdapters::IAP::IIAPStrategy* _iapStrategy = nullptr;
};

}  // namespace Corvel::View::UI::WeaponStore

template <>
struct platform::di::Inject<Corvel::View::UI::WeaponStore::WeaponStatsGenericView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponPopUpViewModel,
                                             Corvel::InterfacesAdapters::IAP::IIAPStrategy>;
};
