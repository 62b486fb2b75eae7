// The weapon store as a player meets it, on the real data layer and the embedded backend service:
// opening the store over the whole catalogue (the list by price, one box per store weapon made from
// its template with its presenter and controller, the six slots, the sort cascade and the selected
// box), and one purchase with cubes (balance test, subtraction, grant, box refresh and re-sort).
// Logging in, the preload and the templates are made once, outside the timing.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "App/DataAccess/WeaponStoreService.h"
#include "App/Services/Instantiator/WeaponBoxFactory.h"
#include "App/Services/Instantiator/WeaponInstantiator.h"
#include "App/Services/WeaponStore/WeaponStoreUpdater.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/Reward/RewardService.h"
#include "Domain/UseCases/WeaponStore/WeaponStoreUseCase.h"
#include "Installers/Registration/RegisterStoreComponents.h"
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenter.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/WeaponStore/WeaponBoxSolvaneView.h"
#include "View/UI/WeaponStore/WeaponSlotStoreView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using corvel::testing::dataaccess::DataAccessWorld;
namespace dd = Corvel::Domain::DataAccess;
namespace inst = Corvel::App::Services::Instantiator;
namespace ws = Corvel::InterfacesAdapters::WeaponStore;
using Refs = Corvel::Shared::InjectionReferences;

// The use case's constructor asks for a purchase service. This one finishes at once and reports
// every product purchase as failed; the benchmark below pays in cubes instead.
class NoPurchases final : public Corvel::Domain::UseCases::IAP::IIAPService {
public:
    platform::async::Task<> Initialize() override { co_return; }
    platform::async::Task<bool> PurchaseProduct(std::string) override { co_return false; }
    void RestorePurchases() override {}
};

// Nothing opens a window here.
class NoWindows final : public Corvel::Domain::Services::WindowService::IWindowService {
public:
    void ShowWindow(std::type_index) override {}
    void BackButton() override {}
    void CloseWindow() override {}
    void CloseAllWindow() override {}
    void CloseWindow(std::type_index) override {}
    void OverrideBackButton(Corvel::Domain::Services::WindowService::IHideView&) override {}
    // Both queries answer false, so code that asks finds no window shown and none in focus.
    bool AnyWindowShow() const override { return false; }
    bool IsFocus(std::type_index) const override { return false; }
    void SetDefaultWindowType(std::type_index, Corvel::Domain::Services::WindowService::IShowView&) override {
    }
    void AddShowType(std::type_index, Corvel::Domain::Services::WindowService::IShowView&) override {}
    void RemoveShowType(std::type_index) override {}
    void AddHideType(std::type_index, Corvel::Domain::Services::WindowService::IHideView&) override {}
    void RemoveHideType(std::type_index) override {}
};

// The player and the two box templates, made once.
struct Menu {
    // The order matters to the data: login and preload come first, then the local weapon data is
    // filled from the title data's initial weapons, and only then are weapons and cubes granted.
    Menu() {
        world.Login();
        world.Preload();
        world.Resolve<dd::ILocalDataAccess>().RestoreDataWeapon(
            world.Resolve<dd::ITitleDataAccess>().GetInitialWeapons());
        world.Resolve<dd::IInventoryDataAccess>().InitWeapons();
        // A local service is enough, since each grant is awaited before the constructor goes on.
        Corvel::Domain::Services::Reward::RewardService rewards{
            Wallet(), Weapons(), world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()};
        world.Await(rewards.RewardWeapon(
            {"GunGlock", "AK47", "Winchester70", "GrenadeLauncher", "Axe", "BrowningHiPower"}));
        // This has to pay for all the purchases of BM_BuyWithCubes: over its 200 iterations it
        // leaves 10,000 cubes for each, besides any starting balance.
        world.Await(Wallet().AddCurrency(Corvel::Shared::CurrencyName::Cube, 2000000));
        // The store's component types are registered before the templates are given their views.
        Corvel::Root::Installers::RegisterStoreComponents(world.World().Registry());
        auto& box = world.World().CreateGameObject("WeaponBox");
        box.AddComponent<Corvel::View::UI::WeaponStore::WeaponBoxSolvaneView>();
        auto& slot = world.World().CreateGameObject("WeaponSlot");
        slot.AddComponent<Corvel::View::UI::WeaponStore::WeaponSlotStoreView>();
        templates = inst::WeaponBoxTemplates{box, slot};
        Corvel::Shared::GameDefault::GameStatus = 1;
    }
    dd::ICurrencyDataAccess& Wallet() { return world.Resolve<dd::ICurrencyDataAccess>(Refs::Currency); }
    dd::IWeaponDataAccess& Weapons() { return world.Resolve<dd::IWeaponDataAccess>(Refs::Weapon); }
    auto& Bus() {
        return world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>();
    }

    // Declared before the templates, so it is built first and destroyed last; the template objects
    // are created in this world.
    DataAccessWorld world;
    inst::WeaponBoxTemplates templates;
};

// One store screen's parts, as the menu scene's installer makes them.
struct Store {
    // Wires the parts by hand and records every object the model announces, for Clear to destroy
    // later. The subscriptions are made here, before a caller runs Initialize, so no box placed
    // during opening is missed.
    explicit Store(Menu& m)
        : presenter(model, windows, m.Bus(), m.world.Debug()),
          factory(m.templates, presenters, controllers, m.world.Resolve<dd::IIconDataAccess>(Refs::Icon),
                  windows, m.world.Debug(), m.Weapons(), m.Bus(), m.world.World()),
          instantiator(factory),
          service(instantiator, m.Weapons(), presenter, m.world.Resolve<dd::IIconDataAccess>(Refs::Icon),
                  presenters),
          updater(m.Bus(), presenters),
          rewards(m.Wallet(), m.Weapons(),
                  m.world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()),
          useCase(m.Weapons(), service, m.world.Resolve<dd::IInventoryDataAccess>(), m.Bus(), m.Wallet(),
                  rewards, purchases, m.world.Debug(),
                  m.world.Resolve<Corvel::Domain::Services::Reward::IEconomyJournal>()) {
        placed = model.SetOnColumn->Subscribe([this](const auto& data) { objects.push_back(data.first); });
        slots = model.SetOnInventory->Subscribe(
            [this](platform::engine::GameObject* o) { objects.push_back(o); });
    }
    // The use case, the updater and the factory are shut down while all the members are still
    // alive; the members themselves are then destroyed in reverse order of declaration.
    ~Store() {
        useCase.Dispose();
        updater.Dispose();
        factory.LateDispose();
    }

    // Members are constructed in the order declared here, whatever the initialiser list says. Most
    // parts take others from above: the factory takes the presenters and controllers, the
    // instantiator the factory, the service the instantiator and presenter, and the use case the
    // service, rewards and purchases. Moving one above what it takes would hand it an object not
    // yet constructed.
    NoWindows windows;
    ws::WeaponStoreViewModel model;
    inst::WeaponBoxPresenters presenters;
    inst::WeaponBoxControllers controllers;
    ws::WeaponStorePresenter presenter;
    inst::WeaponBoxFactory factory;
    inst::WeaponInstantiator instantiator;
    Corvel::App::DataAccess::WeaponStoreService service;
    Corvel::App::Services::WeaponStore::WeaponStoreUpdater updater;
    Corvel::Domain::Services::Reward::RewardService rewards;
    NoPurchases purchases;
    Corvel::Domain::UseCases::WeaponStore::WeaponStoreUseCase useCase;
    std::vector<platform::engine::GameObject*> objects;
    // Declared after the vector that their callbacks fill, so they are destroyed before it.
    platform::reactive::Disposable placed, slots;
};

// Takes a store off the shared world and leaves the pointer null. The list is copied first because
// it dies with the store; the store goes next, so its parts shut down while their objects still
// exist. One frame is run after the objects are destroyed, before the caller goes on.
void Clear(Menu& m, std::unique_ptr<Store>& store) {
    std::vector<platform::engine::GameObject*> objects = store->objects;
    store.reset();
    for (auto* o : objects)
        m.world.World().Destroy(*o);
    m.world.RunFrames(1);
}

// Every pass opens a new store on the same menu. Construction, Initialize and the start task are
// timed; the check and the clearing up are not.
void BM_OpenStoreOverTheCatalogue(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) {
        auto store = std::make_unique<Store>(menu);
        store->useCase.Initialize();
        menu.world.Pump(*store->useCase.StartTask());
        state.PauseTiming();
        // Compared before Clear, because the service that holds the boxes goes with the store. The
        // answer is kept so that a failed build is cleared away too before the loop ends.
        const bool built = store->service.GetAllWeaponBoxes().size() ==
                           Corvel::Shared::GameDefault::GetStoreWeapons().size();
        Clear(menu, store);
        if (!built) {
            // SkipWithError does not leave the loop by itself, so the break is needed.
            state.SkipWithError("the store was not built");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStoreOverTheCatalogue)->Unit(benchmark::kMillisecond);

// One store serves the whole run, so each purchase starts from the balance and weapon data the
// previous one left. The store is opened before the loop, which leaves only the purchases timed.
void BM_BuyWithCubes(benchmark::State& state) {
    Menu menu;
    auto store = std::make_unique<Store>(menu);
    store->useCase.Initialize();
    menu.world.Pump(*store->useCase.StartTask());
    for (auto _ : state) {
        // The awaited result is false when a purchase is refused; the run is then reported as an
        // error, and Clear still runs after the loop.
        if (!menu.world.Await(store->useCase.BuyWeapon("Axe", Corvel::Shared::CurrencyName::Cube))) {
            state.SkipWithError("the purchase was refused");
            break;
        }
    }
    Clear(menu, store);
}
// The count is fixed because every iteration spends cubes. Left to itself the library would choose
// the count from the time taken, and a fast machine could run past the balance granted in Menu.
BENCHMARK(BM_BuyWithCubes)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
