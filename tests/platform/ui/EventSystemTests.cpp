// The event system: raycast order and filters, and the pointer events that feeding calls produce.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace platform::ui::testing {
namespace {

using testing::UiFixture;

// Writes every pointer event it receives into a shared log as "<object>.<event>".
class Recorder final : public engine::Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Set by Pointers::Record right after the component is added. Note dereferences it without a
    // check, so it must be set before the first event arrives.
    std::vector<std::string>* log = nullptr;
    int lastClickCount = 0;
    void Note(const char* what) { log->push_back(Name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    // Keeps the count besides the log entry, because the log text does not tell a single click
    // from a double one.
    void OnPointerClick(PointerEventData& e) override {
        lastClickCount = e.clickCount;
        Note("click");
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Shared helpers for the pointer tests. Recorders made through Record write into one log, so the
// order of events across several objects can be compared as one list.
class Pointers : public UiFixture {
protected:
    // Positions are offsets from the centre of the parent. On the 800 x 600 screen an image at (0,
    // 0) directly under the canvas therefore covers (400, 300), the point most tests press.
    Image& Target(const std::string& name, glm::vec2 size, glm::vec2 position,
                  RectTransform* parent = nullptr) {
        return MakeWith<Image>(name, size, position, parent);
    }
    Recorder& Record(engine::GameObject& go) {
        auto& r = go.AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    // Keeps the order of RaycastAll, so the first name is the topmost hit.
    std::vector<std::string> Names(glm::vec2 p) {
        std::vector<std::string> out;
        for (const RaycastResult& r : Events().RaycastAll(p))
            out.push_back(r.gameObject->Name());
        return out;
    }
    std::vector<std::string> log;
};

TEST_F(Pointers, RaycastsListTopmostFirstBySortOrderThenHierarchy) {
    Image& back = Target("Back", {400, 400}, {0, 0});
    Target("Child", {50, 50}, {0, 0}, &back.GetRectTransform());
    Target("Front", {100, 100}, {0, 0});
    auto& overlayCanvas = w.Add<Canvas>("Overlay");
    // The sorting order outranks the hierarchy: Popup comes before everything on the fixture's
    // canvas, and Floor, at -1, after it.
    overlayCanvas.sortingOrder = 5;
    Target("Popup", {20, 20}, {0, 0}, &overlayCanvas.GetRectTransform());
    auto& underCanvas = w.Add<Canvas>("Under");
    underCanvas.sortingOrder = -1;
    Target("Floor", {800, 600}, {0, 0}, &underCanvas.GetRectTransform());

    // Front is listed before Child because it is a later sibling of Back, and a later sibling lies
    // above the whole subtree of an earlier one.
    EXPECT_EQ(Names({400, 300}), (std::vector<std::string>{"Popup", "Front", "Child", "Back", "Floor"}));
    // 150 pixels right of the centre is inside Back, which reaches 200, but outside Front, Child
    // and Popup.
    EXPECT_EQ(Names({400 + 150, 300}), (std::vector<std::string>{"Back", "Floor"}));
    // Floor starts at x = 0, so a point at -5 misses even the largest image.
    EXPECT_EQ(Names({-5, 300}), std::vector<std::string>{});
}

TEST_F(Pointers, RaycastsSkipWhatGroupsMasksAndFlagsHide) {
    Image& panel = Target("Panel", {200, 200}, {0, 0});
    Image& inside = Target("Inside", {40, 40}, {0, 0}, &panel.GetRectTransform());
    Image& spill = Target("Spill", {40, 40}, {150, 0}, &panel.GetRectTransform());
    panel.GetGameObject().AddComponent<Mask>();
    // Spill covers x from 530 to 570 and would be hit here, but the masked panel ends at x = 500.
    EXPECT_EQ(Names({400 + 150, 300}), std::vector<std::string>{})
        << "outside the mask nothing below it is hit";
    EXPECT_EQ(Names({400, 300}), (std::vector<std::string>{"Inside", "Panel"}));

    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    // A group that does not block raycasts hides its own object and everything below it, so both
    // Inside and Panel drop out.
    group.blocksRaycasts = false;
    EXPECT_EQ(Names({400, 300}), std::vector<std::string>{});
    auto& own = inside.GetGameObject().AddComponent<CanvasGroup>();
    // Inside now takes its answer from its own group, which still blocks raycasts, and the panel's
    // group no longer reaches it.
    own.ignoreParentGroups = true;
    EXPECT_EQ(Names({400, 300}), std::vector<std::string>{"Inside"})
        << "ignoreParentGroups ends the walk upwards";
    // A disabled group has no effect, so Panel can be hit again. Inside is now missing for a
    // different reason, its own raycastTarget flag.
    group.SetEnabled(false);
    inside.raycastTarget = false;
    EXPECT_EQ(Names({400, 300}), std::vector<std::string>{"Panel"});
    panel.SetEnabled(false);
    spill.GetGameObject().SetActive(false);
    EXPECT_EQ(Names({400, 300}), std::vector<std::string>{});
}

TEST_F(Pointers, AClickGoesDownUpAndClickToTheHandlerAboveTheHitWhileEnterAndExitFollowTheChain) {
    Image& panel = Target("Panel", {300, 300}, {0, 0});
    Image& icon = Target("Icon", {50, 50}, {0, 0}, &panel.GetRectTransform());
    // Only the panel records at first, so the click on the icon must travel up to it.
    Record(panel.GetGameObject());
    driver.ClickAt({400, 300});
    EXPECT_EQ(
        log, (std::vector<std::string>{"Panel.enter", "Panel.down", "Panel.up", "Panel.click", "Panel.exit"}))
        << "the icon has no handler: its parent takes the events; a touch stops hovering when lifted";
    EXPECT_FALSE(Events().IsPointerOverGameObject(0));

    log.clear();
    Record(icon.GetGameObject());
    // Pointer -1 is the mouse, which hovers without being pressed. It is also the pointer that
    // IsPointerOverGameObject asks about when called without an id.
    Events().PointerMove(-1, {400, 300});
    // x = 500 is outside the icon, which ends at 425, but inside the panel, which ends at 550.
    // Only the icon gets an exit here; the panel gets no second enter.
    Events().PointerMove(-1, {400 + 100, 300});
    Events().PointerMove(-1, {700, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"Icon.enter", "Panel.enter", "Icon.exit", "Panel.exit"}));
    EXPECT_FALSE(Events().IsPointerOverGameObject());
    Events().PointerMove(-1, {400, 300});
    EXPECT_TRUE(Events().IsPointerOverGameObject()) << "the mouse hovers without a press";
}

TEST_F(Pointers, ADragPastTheThresholdTakesThePressAwayFromTheClick) {
    Image& list = Target("List", {400, 400}, {0, 0});
    Image& item = Target("Item", {100, 100}, {0, 0}, &list.GetRectTransform());
    Recorder& listRec = Record(list.GetGameObject());
    (void)listRec;
    // The button takes the press and the click while the list above it takes the drag. That split
    // lets a press on an item still scroll its list.
    auto& button = item.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    // Five pixels in five steps stay below the threshold of 10, so the press remains a click and
    // no drag begins.
    driver.DragScreen({400, 300}, {400, 305}, 5);
    EXPECT_EQ(clicks, 1) << "a move under the threshold is still a click";
    EXPECT_TRUE(std::find(log.begin(), log.end(), "List.begin") == log.end());

    log.clear();
    driver.DragScreen({400, 300}, {400, 340}, 4);
    EXPECT_EQ(clicks, 1);
    // Four moves of 10 pixels each: the first reaches the threshold and yields both begin and the
    // first drag. There is no List.down, as the press went to the button.
    EXPECT_EQ(log, (std::vector<std::string>{"List.enter", "List.begin", "List.drag", "List.drag",
                                             "List.drag", "List.drag", "List.end", "List.exit"}))
        << "the drag begins at 10 pixels; the button got its up when the drag began";
    EXPECT_FALSE(button.IsPointerDown());
}

TEST_F(Pointers, ClickCountsRiseWithinTheDoubleClickTimeOnRealTime) {
    Recorder& r = Record(Target("Box", {100, 100}, {0, 0}).GetGameObject());
    driver.ClickAt({400, 300});
    w.Step();  // 1/60 s
    driver.ClickAt({400, 300});
    EXPECT_EQ(r.lastClickCount, 2);
    // The pause alone is longer than the double-click time, so the next click starts again at one
    // instead of counting as the third.
    w.RunFor(0.4);
    driver.ClickAt({400, 300});
    EXPECT_EQ(r.lastClickCount, 1);
}

TEST_F(Pointers, ReleasingElsewhereIsNoClickAndPressingSelectsTheSelectable) {
    Image& a = Target("A", {100, 100}, {-200, 0});
    Target("B", {100, 100}, {200, 0});
    auto& button = a.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The pointer travels 400 pixels below. The raised threshold keeps that from becoming a drag,
    // so the missing click can only come from releasing over another object.
    Events().dragThreshold = 1000;
    driver.Press({200, 300});
    // Selection happens on the press, before any release.
    EXPECT_EQ(Events().CurrentSelectedGameObject(), &a.GetGameObject());
    driver.Release({600, 300});
    EXPECT_EQ(clicks, 0);
    // B has an image but no selectable, so the press hits something and still clears the
    // selection.
    driver.ClickAt({600, 300});
    EXPECT_EQ(Events().CurrentSelectedGameObject(), nullptr) << "a press outside every selectable clears it";
}

TEST_F(Pointers, PositionsThatAreNotFiniteAreDropped) {
    Recorder& r = Record(Target("Box", {100, 100}, {0, 0}).GetGameObject());
    (void)r;
    Events().PointerDown(0, {NAN, 300});
    Events().PointerDown(1, {400, INFINITY});
    EXPECT_TRUE(log.empty());
    // A dropped press leaves no entry for its pointer, not even an empty one.
    EXPECT_EQ(Events().PointerState(0), nullptr);
    driver.Press({400, 300});
    // A bad move in the middle of a press is ignored as a whole: the press stays alive and the
    // release still makes a click.
    Events().PointerMove(0, {NAN, NAN});
    driver.Release({400, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"Box.enter", "Box.down", "Box.up", "Box.click", "Box.exit"}));
}

TEST_F(Pointers, ManyShortTouchesKeepTheTableSmallAndStillClick) {
    Recorder& r = Record(Target("Box", {100, 100}, {0, 0}).GetGameObject());
    // A new id for every touch, the pattern that would make the pointer table grow without end if
    // old entries were kept. The pause between touches outlasts the double-click time, so the last
    // click counts as one.
    for (int id = 0; id < 500; ++id) {
        driver.SetPointerId(id);
        driver.ClickAt({400, 300});
        w.Step();
        w.Step();
        w.RunFor(0.31);
    }
    EXPECT_EQ(r.lastClickCount, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Box.click"), 500);
    int tracked = 0;
    for (int id = 0; id < 500; ++id)
        tracked += Events().PointerState(id) != nullptr ? 1 : 0;
    // An upper bound and not an exact count, so it holds however many finished pointers are still
    // remembered.
    EXPECT_LE(tracked, static_cast<int>(EventSystem::MaxTrackedPointers));
}

// Fails on every click, to check that one failing handler does not keep the others on the same
// object from being called.
class Thrower final : public engine::Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

// Feeds a new press from inside a click handler. The log entries around the call show whether that
// press was delivered during the call or put off.
class Refeeder final : public engine::Behaviour, public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(PointerEventData&) override {
        log->push_back("refeeder.click");
        // A different id from the one being clicked, so the new press belongs to a pointer of its
        // own.
        GetWorld().Module<EventSystem>().PointerDown(3, {400, 300});
        log->push_back("refeeder.after");
    }
};

TEST_F(Pointers, AThrowingHandlerIsReportedAndTheOthersStillRunAndHandlersFeedingLaterCallsWait) {
    Image& box = Target("Box", {100, 100}, {0, 0});
    box.GetGameObject().AddComponent<Thrower>();
    auto& refeeder = box.GetGameObject().AddComponent<Refeeder>();
    refeeder.log = &log;
    Record(box.GetGameObject());
    // Empties the list of errors first, so that the count checked below comes from this click
    // alone.
    w.Loop().TakeUnhandledErrors();
    driver.ClickAt({400, 300});
    EXPECT_EQ(w.Loop().TakeUnhandledErrors().size(), 1u);
    // Refeeder.after directly follows refeeder.click, so PointerDown returned without delivering
    // anything. The last Box.enter and Box.down belong to pointer 3 and come after the first
    // pointer has left.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Box.enter", "Box.down", "Box.up", "refeeder.click", "refeeder.after",
                                        "Box.click", "Box.exit", "Box.enter", "Box.down"}))
        << "the press fed from the handler runs after the delivery in progress";
}

// Destroys its own object while the press on it is still being delivered, so the event system must
// not hold on to the object afterwards.
class SelfDestroyer final : public engine::Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { Destroy(GetGameObject()); }
};

TEST_F(Pointers, AnObjectDestroyedByItsOwnHandlerDropsOutOfThePointer) {
    Image& box = Target("Box", {100, 100}, {0, 0});
    box.GetGameObject().AddComponent<SelfDestroyer>();
    driver.Press({400, 300});
    // The pointer goes on after its target is gone; moving and releasing have to cope with a press
    // whose object no longer exists.
    driver.MoveTo({400, 400});
    driver.Release({400, 400});
    w.Step();
    // The entry of the pointer itself survives. Only its reference to the destroyed object is
    // cleared.
    ASSERT_NE(Events().PointerState(0), nullptr);
    EXPECT_EQ(Events().PointerState(0)->pointerPress, nullptr);
    EXPECT_TRUE(Names({400, 300}).empty());
}

}  // namespace
}  // namespace platform::ui::testing
