/*
 * Walks the game from start-up to the level selector, and on to quitting when the options ask for
 * it, mainly by touching what the screen shows. Road awaits the steps one after another on the
 * world's loop; each names itself through Begin, and taps are paired with waits until the game's
 * own data or scene shows their effect. A step that cannot go on throws, and Road turns that into
 * the failure text that Succeeded and Failure report. The order matters, since a step begins on
 * the screen where the one before it ended.
 */
#include "RoadBot.h"

#include <algorithm>
#include <stdexcept>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/DataAccess/IWeaponStoreDataAccess.h"
#include "Fingers.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "Trace.h"
#include "View/UI/IAP/IAPWeaponPromoView.h"
#include "View/UI/LevelSelector/LevelComponent.h"
#include "View/UI/WeaponStore/WeaponBoxSolvaneView.h"
#include "View/UI/WeaponStore/WeaponSlotStoreView.h"
#include "View/UI/WeaponStore/WeaponStoreSolvaneView.h"
#include "platform/async/Waits.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"

namespace corvel::bot {

namespace eng = platform::engine;
namespace da = Corvel::Domain::DataAccess;
using Corvel::Shared::InjectionReferences;
using platform::async::Task;

namespace {

// Down and Up in Tap must name the same finger, or the touch would never be lifted.
constexpr int TapFinger = 1;
// Bounds the saving-up loop in BuyAndEquipWeapon, so that a price the advertisements cannot reach
// ends the run instead of looping on.
constexpr int MaxFreeCubeAds = 12;
constexpr const char* MenuScene = "Main";
constexpr const char* LevelSelectorScene = "LevelSelector_Tessik";

// Thrown by the steps for whatever keeps them from going on. Road catches it as a std::exception
// and keeps its text, so the message should read well after the step's name and a colon.
class RoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Parent/Name" for the trace.
std::string PathOf(const eng::GameObject& object) {
    // A root object has no parent and is given by its name alone.
    const eng::Transform* parent = object.GetTransform().Parent();
    return parent == nullptr ? object.Name() : parent->GetGameObject().Name() + "/" + object.Name();
}

// Compares scene names without regard to case. The four-iterator std::equal also compares lengths,
// so "Level1" and "Level10" differ instead of matching on the shared prefix.
bool SameScene(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char may hold for bytes outside ASCII.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// The world is held by reference and must outlive the bot; the fingers and the trace belong to the
// bot and are lent to the LevelPilot while it plays.
RoadBot::RoadBot(eng::World& world, std::FILE* trace, RoadOptions options)
    : _world(world),
      _trace(std::make_unique<Trace>(trace, world.Loop())),
      _fingers(std::make_unique<Fingers>(world)),
      _options(std::move(options)) {}

// Defined here, where Fingers.h and Trace.h are included, because a unique_ptr can only delete a
// complete type.
RoadBot::~RoadBot() = default;

// Keeps the task in _road, where Done looks for it; until this runs the bot counts as not done.
void RoadBot::Start() {
    _road = Road();
}

// Also true after a failed step, because Road catches the error and runs to its end. Ask Succeeded
// to tell the two apart.
bool RoadBot::Done() const {
    return _road.Valid() && _road.IsCompleted();
}

// All three conditions count: _finished is set after a failure too, so _failure must be empty as
// well, and a cancelled road leaves without setting _finished.
bool RoadBot::Succeeded() const {
    return Done() && _finished && _failure.empty();
}

std::string RoadBot::Failure() const {
    return _failure;
}

// The name stays in _result.reached until the next step begins, so after a failure it tells which
// step stopped, and Road puts it in front of the error's text.
void RoadBot::Begin(const std::string& step) {
    _result.reached = step;
    _trace->Say("-- " + step);
}

// Reads the balance afresh at each call, so it can be polled to see a payment arrive. Gives -1
// when there is no application container or no cube entry; as boxes on sale cost more than 0, no
// weapon counts as affordable then.
int RoadBot::Cubes() {
    auto* app = _world.Scenes().ApplicationContainer();
    if (app == nullptr) return -1;
    auto& wallet = app->Resolve<da::ICurrencyDataAccess>(InjectionReferences::Currency);
    const auto cubes = wallet.GetCurrency(Corvel::Shared::CurrencyName::Cube);
    return cubes ? cubes->Amount : -1;
}

Task<> RoadBot::Frames(int frames) {
    co_await platform::async::WaitFrames(frames, _world.Loop());
}

// Tests the condition before waiting, so one that already holds costs no frame, and once more
// before giving up at the deadline. The deadline runs on real time, not game time. The arguments
// are taken by value because the coroutine keeps using them across frames; what the condition
// captures by reference lives in the awaiting caller, which is suspended meanwhile.
Task<> RoadBot::Until(std::function<bool()> done, std::string what, double seconds) {
    const double deadline = _world.Loop().RealTime() + seconds;
    while (!done()) {
        if (_world.Loop().RealTime() > deadline)
            throw RoadError("waited " + std::to_string(static_cast<int>(seconds)) + " s for " + what);
        co_await platform::async::NextFrame(_world.Loop());
    }
}

// Waits until the button is on screen, reachable by a touch at its centre (nothing above it takes
// the touch), interactable and at rest (a window sliding in moves its buttons), then taps it: a
// finger down in one frame, up in the next, as short a touch as a player's tap.
Task<> RoadBot::Tap(eng::GameObject* button, std::string what) {
    // Callers hand over the result of a search unchecked; a button that was not found becomes an
    // error that names it here.
    if (button == nullptr) throw RoadError("no " + what + " to tap");
    // The wait spans frames in which the game may destroy the button, so it is looked up through
    // the reference each time and not through the raw pointer.
    eng::ObjectRef<eng::GameObject> ref(button);
    const auto& app = _world.App();
    const ScreenRect screen{{0.0f, 0.0f},
                            {static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight())}};
    std::optional<ScreenRect> last;
    int still = 0;
    const double deadline = _world.Loop().RealTime() + _options.stepSeconds;
    for (;;) {
        eng::GameObject* go = ref.Get();
        if (go == nullptr) throw RoadError(what + " went away before it could be tapped");
        const std::optional<ScreenRect> rect = ScreenRectOf(*go);
        const auto* selectable = go->GetComponent<platform::ui::Selectable>();
        // Only the centre has to lie on the screen, as that is the point touched; a button partly
        // cut off by the edge still qualifies.
        const bool onScreen = rect && rect->Center().x >= screen.min.x && rect->Center().y >= screen.min.y &&
                              rect->Center().x <= screen.max.x && rect->Center().y <= screen.max.y;
        // The order of the tests matters: onScreen implies that rect has a value, so the centre is
        // read only after it. An object without a Selectable counts as interactable.
        const bool ready = go->ActiveInHierarchy() && onScreen &&
                           (selectable == nullptr || selectable->IsInteractable()) &&
                           _fingers->Reaches(*go, rect->Center());
        // Counts frames in a row in which the button is ready and has not moved since the frame
        // before. A button ready from the first look gives 0, 1, 2 and is tapped on the third; any
        // move or unready frame starts again from 0.
        still = ready && last == rect ? still + 1 : 0;
        last = rect;
        if (still >= 2) break;
        // Comes after the check for rest, so a button that settles in the very frame the time runs
        // out is still tapped.
        if (_world.Loop().RealTime() > deadline) {
            // Picks the first obstacle that holds, from the most basic on. If none does, the
            // button is shown, on screen and interactable, so rect has a value below and the
            // object under the touch is the useful thing to report.
            std::string why = !go->ActiveInHierarchy() ? "it is not shown"
                              : !onScreen              ? "it is off the screen"
                              : (selectable != nullptr && !selectable->IsInteractable())
                                  ? "it is not interactable"
                                  : "";
            if (why.empty()) {
                const eng::GameObject* top = _fingers->TopHit(rect->Center());
                why = top == nullptr ? "a touch there reaches nothing"
                                     : "a touch there reaches " + PathOf(*top);
            }
            throw RoadError("could not tap " + what + ": " + why);
        }
        co_await platform::async::NextFrame(_world.Loop());
    }
    // The loop ends only on a ready frame, so last holds a rectangle. The point is copied so that
    // the finger goes up where it went down even if the button moves on being pressed.
    const glm::vec2 at = last->Center();
    _trace->Say("taps " + what + " [" + PathOf(*ref.Get()) + "] at " + Describe(at));
    _fingers->Down(TapFinger, at);
    // The finger has to stay down over a frame, since pressing and lifting within the same one
    // would leave the game no frame with the touch held. The wait after the lift lets a frame pass
    // before the caller looks for the effect.
    co_await platform::async::NextFrame(_world.Loop());
    _fingers->Up(TapFinger, at);
    co_await platform::async::NextFrame(_world.Loop());
}

// Runs the steps in the order a player meets them. Errors end here and are kept as text, so
// whoever watches the bot learns of them through Done, Succeeded and Failure and not from an
// exception.
Task<> RoadBot::Road() {
    try {
        co_await StartUp();
        co_await ClaimDailyReward();
        co_await CloseOffers();
        co_await BuyAndEquipWeapon();
        co_await StartLevel();
        co_await PlayLevel();
        co_await ContinueToLevelSelector();
        // Without this option the road ends on the level selector with the game still running.
        if (_options.quit) co_await GoHomeAndQuit();
        _result.cubesAtEnd = Cubes();
        _trace->Say("road complete: " + std::to_string(_result.cubesAtEnd) + " cubes at the end");
    } catch (const platform::async::OperationCanceledException&) {
        // Cancellation is passed on and not written down as a failure; this handler stands before
        // the general one so that it gets the exception first.
        throw;
    } catch (const std::exception& error) {
        // An error can arrive between a finger's down and its up, so whatever is still pressed is
        // released before the bot stops.
        _fingers->LiftAll();
        // With a step limit of 30 seconds, an unpaid reward would read "daily reward: waited 30 s
        // for the daily reward to be paid".
        _failure = _result.reached + ": " + error.what();
        _trace->Say("stops: " + _failure);
    }
    // Reached after success and after a caught failure alike.
    _finished = true;
}

Task<> RoadBot::StartUp() {
    Begin("start-up");
    // A level the game does not have is refused before anything is played.
    if (!_options.level.empty() && !_world.Scenes().HasScene(_options.level))
        throw RoadError("the game has no level " + _options.level);
    platform::ui::UiTestDriver finder(_world);
    // Waits for the menu; a start button on the loading screen (shown when the start-up asks for a
    // tap to go on) is tapped when it shows.
    bool tappedStart = false;
    // One deadline covers the whole loading, twice a usual step's time; the start button's tap has
    // its own limit within it.
    const double deadline = _world.Loop().RealTime() + _options.stepSeconds * 2;
    // Both must hold in the same frame: the scene being active is not enough while the game status
    // has another value, nor the other way round.
    while (
        !(Corvel::Shared::GameDefault::GameStatus == 1 && _world.Scenes().ActiveSceneName() == MenuScene)) {
        if (_world.Loop().RealTime() > deadline) throw RoadError("the main menu never came up");
        eng::GameObject* start = finder.Find("Windows/Loading/StartButton");
        // The button may stay visible for some frames after its tap, and the flag keeps it from
        // being tapped again.
        if (!tappedStart && start != nullptr && start->ActiveInHierarchy()) {
            _trace->Say("sees the loading screen's start button");
            co_await Tap(start, "the start button");
            tappedStart = true;
        }
        co_await platform::async::NextFrame(_world.Loop());
    }
    _result.cubesAtMenu = Cubes();
    _trace->Say("sees the main menu; " + std::to_string(_result.cubesAtMenu) + " cubes");
}

Task<> RoadBot::ClaimDailyReward() {
    Begin("daily reward");
    platform::ui::UiTestDriver finder(_world);
    eng::GameObject* window = finder.Find("Windows/DailyReward");
    if (window == nullptr) throw RoadError("the game has no daily reward window");
    // The menu opens it by itself on the first menu of a run, once a day's reward is due.
    const double deadline = _world.Loop().RealTime() + 5.0;
    while (!IsShown(window) && _world.Loop().RealTime() < deadline)
        co_await platform::async::NextFrame(_world.Loop());
    // The loop ends either on the window or on the deadline, so the window is asked again. Its
    // absence is no failure: the balance is noted and the road goes on.
    if (!IsShown(window)) {
        _trace->Say("sees no daily reward window: today's reward was claimed already");
        _result.cubesAfterDailyReward = Cubes();
        co_return;
    }
    // Read before the tap, as the payment may arrive during the frames the tap itself takes.
    const int before = Cubes();
    _trace->Say("sees the daily reward window");
    co_await Tap(finder.Find("Windows/DailyReward/Claim"), "the daily reward's claim button");
    // Waits for both the closed window and a changed balance, so the amount noted next includes
    // the reward and the window no longer covers the menu.
    co_await Until([&] { return !IsShown(window) && Cubes() != before; }, "the daily reward to be paid",
                   _options.stepSeconds);
    _result.cubesAfterDailyReward = Cubes();
    _trace->Say("claimed the daily reward: cubes " + std::to_string(before) + " -> " +
                std::to_string(_result.cubesAfterDailyReward));
}

Task<> RoadBot::CloseOffers() {
    Begin("offers");
    // The first menu of a run offers a weapon promotion; it may be sliding in still.
    co_await Frames(40);
    for (auto* promo : _world.FindObjectsOfType<Corvel::View::UI::IAP::IAPWeaponPromoView>()) {
        eng::GameObject& window = promo->GetGameObject();
        // The search may also return promotions that are not on show; tapping one of those would
        // wait out the time limit and fail the run.
        if (!IsShown(&window)) continue;
        _trace->Say("sees the weapon promotion " + window.Name());
        // A window without a Close child passes nullptr, which Tap reports as a missing button.
        co_await Tap(window.GetTransform().Find("Close")
                         ? &window.GetTransform().Find("Close")->GetGameObject()
                         : nullptr,
                     "the promotion's close button");
        eng::ObjectRef<eng::GameObject> ref(&window);
        co_await Until([ref] { return !IsShown(ref.Get()); }, "the promotion to close", _options.stepSeconds);
    }
}

Task<> RoadBot::BuyAndEquipWeapon() {
    Begin("weapon store");
    platform::ui::UiTestDriver finder(_world);
    co_await Tap(finder.Find("MainMenu/Footer/WeaponStore"), "the footer's weapon store button");
    auto* store = _world.FindObjectOfType<Corvel::View::UI::WeaponStore::WeaponStoreSolvaneView>(true);
    if (store == nullptr) throw RoadError("the menu has no weapon store");
    co_await Until([store] { return store->IsOut(); }, "the weapon store to show", _options.stepSeconds);
    _trace->Say("sees the weapon store");

    auto& scene = *_world.Scenes().ActiveSceneContainer();
    auto& app = *_world.Scenes().ApplicationContainer();
    auto& boxes = scene.Resolve<da::IWeaponStoreDataAccess>();
    auto& weapons = app.Resolve<da::IWeaponDataAccess>(InjectionReferences::Weapon);
    auto& inventory = app.Resolve<da::IInventoryDataAccess>();

    // The dearest weapon the cubes pay for, not owned yet and sold for cubes (the first in the grid
    // of equal price). When the cubes pay for none, the cheapest such weapon, and free cubes from the
    // store's advertisement button until they pay for it.
    auto forSale = [&] {
        // Built anew at each call from the boxes and the weapons owned at that moment. Empty
        // boxes, those marked IAP and those without a positive price are left out.
        std::vector<std::shared_ptr<Corvel::Entities::StoreWeaponBox>> sale;
        for (const auto& box : boxes.GetAllWeaponBoxes())
            if (box && !box->IsIAP && box->Price > 0 && !weapons.UserWeaponContains(box->WeaponID))
                sale.push_back(box);
        return sale;
    };
    std::string offer;
    for (const auto& box : forSale())
        offer += (offer.empty() ? "" : ", ") + box->WeaponID + " " + std::to_string(box->Price);
    _trace->Say("sees the weapons on sale for cubes: " + offer);
    std::shared_ptr<Corvel::Entities::StoreWeaponBox> choice;
    // The strict comparison keeps the earlier box at equal prices. With 500 cubes and prices 200,
    // 450, 450 and 900, the first 450 is chosen.
    for (const auto& box : forSale())
        if (box->Price <= Cubes() && (!choice || box->Price > choice->Price)) choice = box;
    if (!choice) {
        // Here too the strict comparison lets the first of equally cheap boxes win.
        for (const auto& box : forSale())
            if (!choice || box->Price < choice->Price) choice = box;
        if (!choice) throw RoadError("the store sells no weapon for cubes that the player lacks");
        _trace->Say(std::to_string(Cubes()) + " cubes buy none of them; saves up for " + choice->WeaponID +
                    " (" + std::to_string(choice->Price) + ")");
        // The balance is read again before each round, so the loop stops as soon as the price is
        // covered. If 120 cubes are lacking and each advertisement pays 50, three are watched.
        for (int ad = 0; Cubes() < choice->Price; ++ad) {
            // Checked before the tap, so the error comes only when the full number of
            // advertisements has been watched and the balance is still short.
            if (ad == MaxFreeCubeAds)
                throw RoadError("the free cubes did not add up to " + choice->WeaponID + "'s price");
            const int before = Cubes();
            co_await Tap(finder.Find("MainMenu/WeaponStore/FreeCubes"), "the store's free cubes button");
            co_await Until([&] { return Cubes() != before; }, "the advertisement's cubes",
                           _options.stepSeconds);
            _trace->Say("watched an advertisement: cubes " + std::to_string(before) + " -> " +
                        std::to_string(Cubes()));
        }
    }
    // Balance, name and price are fixed before buying, because the purchase is checked against
    // them: from 500 cubes, a weapon at 450 must leave exactly 50.
    const int cubes = Cubes();
    const std::string weapon = choice->WeaponID;
    const int price = choice->Price;
    _trace->Say("chooses " + weapon + " for " + std::to_string(price) + " of its " + std::to_string(cubes) +
                " cubes");
    _result.cubesBeforePurchase = cubes;

    // The instance ID ties the chosen data entry to the view that draws it. If no view carries it,
    // the pointer stays null and Tap reports the box as missing.
    eng::GameObject* boxObject = nullptr;
    for (auto* view : _world.FindObjectsOfType<Corvel::View::UI::WeaponStore::WeaponBoxSolvaneView>(true))
        if (view->BoxInstanceID() == choice->InstanceID) boxObject = &view->GetGameObject();
    co_await Tap(boxObject, "the " + weapon + " box");
    co_await Tap(finder.Find("MainMenu/WeaponStore/Buy"), "the store's buy button");
    // Ownership and payment are awaited together, so the balance recorded afterwards already has
    // the price taken off.
    co_await Until([&] { return weapons.UserWeaponContains(weapon) && Cubes() == cubes - price; },
                   "the purchase of " + weapon, _options.stepSeconds);
    _result.weaponBought = weapon;
    _result.weaponPrice = price;
    _result.cubesAfterPurchase = Cubes();
    _trace->Say("bought " + weapon + ": cubes " + std::to_string(cubes) + " -> " +
                std::to_string(_result.cubesAfterPurchase));

    // Equips it in the first inventory slot (the weapon the player holds at a level's start).
    const auto slots = boxes.GetAllInventoryWeaponBoxes();
    // Covers both an empty list and a null first entry, since the slot's instance ID is read from
    // it below.
    if (slots.empty() || !slots.front()) throw RoadError("the store shows no inventory slots");
    eng::GameObject* slotObject = nullptr;
    for (auto* view : _world.FindObjectsOfType<Corvel::View::UI::WeaponStore::WeaponSlotStoreView>(true))
        if (view->BoxInstanceID() == slots.front()->InstanceID) slotObject = &view->GetGameObject();
    // The store selects another weapon after a sale: the new one is tapped again, then the slot.
    _trace->Say("sees " + slots.front()->WeaponID + " in the first slot");
    co_await Tap(boxObject, "the " + weapon + " box");
    co_await Tap(slotObject, "the first inventory slot");
    // The inventory's own list of equipped weapons is the proof that the two taps worked; the slot
    // number is looked up only once the weapon is in it.
    co_await Until(
        [&] {
            const auto equipped = inventory.GetEquippedUserWeapons();
            return std::find(equipped.begin(), equipped.end(), weapon) != equipped.end();
        },
        weapon + " to be equipped", _options.stepSeconds);
    _result.equippedSlot = inventory.GetSlotFromWeaponId(weapon);
    _trace->Say("equipped " + weapon + " in slot " + std::to_string(_result.equippedSlot));

    // The store is closed again because StartLevel carries on from the menu's footer.
    co_await Tap(finder.Find("MainMenu/WeaponStore/Close"), "the store's close button");
    co_await Until([store] { return !store->GetGameObject().ActiveInHierarchy(); },
                   "the weapon store to close", _options.stepSeconds);
}

Task<> RoadBot::StartLevel() {
    Begin("level start");
    auto& titleData = _world.Scenes().ApplicationContainer()->Resolve<da::ITitleDataAccess>();
    _result.level = _options.level;
    // Supplies the default level, its first entry, and the position by which the level's button is
    // found later.
    const auto order = titleData.GetLevelOrder();
    if (order.empty()) throw RoadError("the title data has no level order");
    if (_result.level.empty()) _result.level = order.front();
    // The level selector's buttons follow the title's level order.
    int levelIndex = -1;
    // Stops at the first match, so a level listed twice gets its earlier position; -1 remains when
    // none matches.
    for (std::size_t i = 0; i < order.size() && levelIndex < 0; ++i)
        if (SameScene(order[i], _result.level)) levelIndex = static_cast<int>(i);
    if (levelIndex < 0) throw RoadError("the title's level order has no level " + _result.level);
    platform::ui::UiTestDriver finder(_world);
    co_await Tap(finder.Find("MainMenu/Footer/Play"), "the footer's play button");
    const std::string level = _result.level;
    // The play button may lead to the selector or directly into the level, so either scene ends
    // the wait and the branch below handles whichever came.
    co_await Until(
        [&] {
            const std::string& scene = _world.Scenes().ActiveSceneName();
            return SameScene(scene, level) || SameScene(scene, LevelSelectorScene);
        },
        "the level selector or " + level, _options.stepSeconds);
    if (SameScene(_world.Scenes().ActiveSceneName(), LevelSelectorScene)) {
        _trace->Say("sees the level selector");
        co_await Frames(10);
        eng::GameObject* own = nullptr;
        // LevelIndex counts from 0 like the position in the level order, while the trace counts
        // from 1: index 2 is reported as level 3. The first button with the index is taken, and
        // none at all makes Tap throw.
        for (auto* button : _world.FindObjectsOfType<Corvel::View::UI::LevelSelector::LevelComponent>())
            if (button->LevelIndex() == levelIndex && own == nullptr) own = &button->GetGameObject();
        co_await Tap(own, "level " + std::to_string(levelIndex + 1) + "'s button");
        co_await Tap(finder.Find("LevelSelector/Play"), "the level selector's play button");
        co_await Until([&] { return SameScene(_world.Scenes().ActiveSceneName(), level); }, level,
                       _options.stepSeconds);
    } else {
        _trace->Say("goes straight to " + level + ", the first level of a new player");
    }
    _trace->Say("sees " + level);
}

Task<> RoadBot::PlayLevel() {
    Begin("level " + _result.level);
    // The pilot borrows the bot's world, fingers and trace, and lives in this coroutine's frame
    // until Play has finished.
    LevelPilot pilot(_world, *_fingers, *_trace);
    // Stored before it is judged, so the kills, samples and state hash of an uncompleted level
    // still reach the result.
    _result.levelRun = co_await pilot.Play(_options.levelSeconds);
    if (!_result.levelRun.completed) throw RoadError("the level did not end with the reward screen");
}

Task<> RoadBot::ContinueToLevelSelector() {
    Begin("reward screen");
    platform::ui::UiTestDriver finder(_world);
    // What the reward screen pays: its total, and the balance it leaves when the player goes on.
    std::string total = "?";
    // Read before the continue tap, because that tap leaves the scene the reward screen belongs
    // to. The text is only for the trace, so a missing one leaves "?" and fails nothing.
    if (auto* text = finder.Find<platform::ui::Text>("LevelRig/RewardScreen/MissionComplete/TotalScore"))
        total = text->GetText();
    const int before = Cubes();
    // Gives nullptr while the reward screen is not shown; PlayLevel only lets the road get here
    // after a completed level.
    eng::GameObject* next = LevelPilot::RewardContinueButton(_world);
    co_await Tap(next, "the reward screen's continue button");
    co_await Until([&] { return SameScene(_world.Scenes().ActiveSceneName(), LevelSelectorScene); },
                   "the level selector", _options.stepSeconds);
    _trace->Say("the reward screen showed a total of " + total + "; cubes " + std::to_string(before) +
                " -> " + std::to_string(Cubes()));
    _trace->Say("sees the level selector");
}

Task<> RoadBot::GoHomeAndQuit() {
    Begin("quit");
    platform::ui::UiTestDriver finder(_world);
    co_await Tap(finder.Find("LevelSelector/Home"), "the level selector's home button");
    co_await Until([&] { return _world.Scenes().ActiveSceneName() == MenuScene; }, "the main menu",
                   _options.stepSeconds);
    _trace->Say("sees the main menu; " + std::to_string(Cubes()) + " cubes");
    co_await Frames(40);  // the footer settles
    eng::GameObject* quit = finder.Find("MainMenu/Footer/Quit");
    // A button that is absent and one that exists but is hidden are treated alike.
    if (quit != nullptr && IsShown(quit)) {
        co_await Tap(quit, "the footer's quit button");
    } else {
        // A touch build shows no quit button: its player leaves by closing the app, which the
        // device reports to the game as the platform's quit (as Ctrl-C does here).
        _trace->Say("sees no quit button (a touch build has none): closes the game as the device would");
        _world.App().Quit();
    }
    // Both ways of leaving are confirmed by the same sign, the application reporting that it is
    // quitting.
    co_await Until([&] { return _world.App().IsQuitting(); }, "the game to quit", _options.stepSeconds);
    _trace->Say("the game is quitting");
}

}  // namespace corvel::bot
