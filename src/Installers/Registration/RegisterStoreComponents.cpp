/*
 * Registers the weapon store's views as scene components, each under its plain class name. The
 * using-directive stays inside the function, so the store's names are not opened up to the rest of
 * the namespace.
 */
#include "Installers/Registration/RegisterStoreComponents.h"

#include "View/UI/WeaponStore/WeaponBoxSolvaneView.h"
#include "View/UI/WeaponStore/WeaponBoxTessikStyleView.h"
#include "View/UI/WeaponStore/WeaponBoxView.h"
#include "View/UI/WeaponStore/WeaponPopUpView.h"
#include "View/UI/WeaponStore/WeaponSlotStoreView.h"
#include "View/UI/WeaponStore/WeaponStatsGenericView.h"
#include "View/UI/WeaponStore/WeaponStoreSolvaneView.h"
#include "View/UI/WeaponStore/WeaponStoreTessikStyleView.h"
#include "View/UI/WeaponStore/WeaponStoreView.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterStoreComponents(platform::engine::ComponentRegistry& registry) {
    using namespace View::UI::WeaponStore;
    // The weapon box and the store screen each come in three forms: Solvane, TessikStyle and one
    // with no suffix of that kind. All six are registered, and distinct strings keep the forms
    // apart. A further form needs its own line for the box and for the store.
    registry.Register<WeaponBoxSolvaneView>("WeaponBoxSolvaneView");
    registry.Register<WeaponSlotStoreView>("WeaponSlotStoreView");
    registry.Register<WeaponStoreSolvaneView>("WeaponStoreSolvaneView");
    registry.Register<WeaponPopUpView>("WeaponPopUpView");
    registry.Register<WeaponStatsGenericView>("WeaponStatsGenericView");
    registry.Register<WeaponBoxTessikStyleView>("WeaponBoxTessikStyleView");
    registry.Register<WeaponStoreTessikStyleView>("WeaponStoreTessikStyleView");
    registry.Register<WeaponBoxView>("WeaponBoxView");
    registry.Register<WeaponStoreView>("WeaponStoreView");
}

}  // namespace Corvel::Root::Installers
