/*
 * Turns view-model events into a carousel on five anchors: boxes take the anchors in order of
 * arrival and later move one anchor at a time when a scroll is asked for. Configure comes first,
 * as it wires the events and stores the pointers that slides and scrolls use. Both run as
 * coroutines kept in _routines; scrolling holds back a second scroll, and _isFading makes a later
 * show or hide wait. _currentIndex is the index of the centred box and goes to the view model when
 * a scroll ends.
 */
#include "View/UI/WeaponStore/WeaponStoreTessikStyleView.h"

#include <glm/geometric.hpp>

#include "SystemUtilities/AssetReferenceExtension.h"
#include "View/UI/ButtonClick.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::WeaponStore {

namespace {

using Box = platform::engine::ObjectRef<platform::engine::GameObject>;

// True within 1e-5 local units, since the squared distance is compared with 1e-10. Both positions
// are local, so the answer only means something when box and anchor share the same parent space.
bool At(const platform::engine::Transform& item, const platform::engine::Transform& target) {
    const glm::vec3 d = item.LocalPosition() - target.LocalPosition();
    return glm::dot(d, d) < 1e-10f;
}

// Scrolls pass empty boxes for places beyond the ends of the list; such calls do nothing.
void Match(const Box& box, const platform::engine::ObjectRef<platform::ui::RectTransform>& anchor) {
    if (!box || !anchor) return;
    if (auto* rt = box->GetComponent<platform::ui::RectTransform>())
        SystemUtilities::AssetReferenceExtension::MatchOther(*rt, *anchor);
}

}  // namespace

// Holds the routine while it runs. Finished ones are dropped on the next call, which keeps the
// list from growing with each slide or scroll.
void WeaponStoreTessikStyleView::Run(platform::async::Task<> routine) {
    std::erase_if(_routines, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    _routines.push_back(std::move(routine));
}

void WeaponStoreTessikStyleView::Configure(InterfacesAdapters::WeaponStore::WeaponStoreViewModel& viewModel,
                                           Transitions::ITransition& fadeIn,
                                           Transitions::ITransition& fadeOut) {
    (void)CancellationToken();
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { Run(SetVisible(visible)); }));
    AddSubscription(viewModel.SetOnColumn->Subscribe([this](const auto& data) { SetOnColumn(data); }));
    AddSubscription(viewModel.WeaponButtons->Subscribe([this](const auto& b) { SetWeaponButtons(b); }));
    AddSubscription(
        viewModel.ModifierButtonVisible->Subscribe([this](const auto& b) { SetModifierButtonVisible(b); }));
    // The names cross over: a ScrollLeft event goes on to index + 1 through MoveRight and
    // ScrollLeft(), a ScrollRight event back to index - 1.
    AddSubscription(viewModel.ScrollLeft->Subscribe([this] { MoveRight(); }));
    AddSubscription(viewModel.ScrollRight->Subscribe([this] { MoveLeft(); }));
    AddSubscription(OnClick(_adCubeButton, [this] { _viewModel->OnAdCubeButtonClicked->Execute(); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->OnCloseButtonClicked->Execute(); }));
    AddSubscription(OnClick(_purchaseButton, [this] {
        if (!scrolling) _viewModel->OnPurchaseWeaponButtonClicked->Execute();
    }));
    const auto modifier = [this](const Ref<platform::ui::Button>& button, int id) {
        AddSubscription(OnClick(button, [this, id] {
            if (!scrolling) _viewModel->ModifierButtonClicked->Execute(id);
        }));
    };
    modifier(_modifierOneButton, 0);
    modifier(_modifierTwoButton, 1);
    modifier(_modifierThreeButton, 2);
}

void WeaponStoreTessikStyleView::SetWeaponButtons(
    const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::Flags& b) {
    // Flag 0 shows or hides the purchase button, while flags 1 to 3 only enable or disable the
    // modifier buttons.
    if (_purchaseButton) _purchaseButton->GetGameObject().SetActive(b[0]);
    if (_modifierOneButton) _modifierOneButton->SetInteractable(b[1]);
    if (_modifierTwoButton) _modifierTwoButton->SetInteractable(b[2]);
    if (_modifierThreeButton) _modifierThreeButton->SetInteractable(b[3]);
}

void WeaponStoreTessikStyleView::SetModifierButtonVisible(
    const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::Flags& b) {
    // Counted from 0 here: modifier one reads b[0], where SetWeaponButtons reads b[1] for it.
    if (_modifierOneButton) _modifierOneButton->GetGameObject().SetActive(b[0]);
    if (_modifierTwoButton) _modifierTwoButton->GetGameObject().SetActive(b[1]);
    if (_modifierThreeButton) _modifierThreeButton->GetGameObject().SetActive(b[2]);
}

void WeaponStoreTessikStyleView::SetOnColumn(
    const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::BoxOnColumn& data) {
    platform::engine::GameObject* box = data.first;
    if (box == nullptr || _weaponView.empty()) return;
    if (_weaponContainer) box->GetTransform().SetParent(&_weaponContainer->GetTransform(), false);
    // The count before adding is the new box's index. Boxes 0 to 3 take anchors 0 to 3, so box 2
    // lands on the centre, matching the initial _currentIndex of 2. Later boxes, or one whose own
    // anchor is empty, go to the last anchor.
    const std::size_t n = _weapons.size();
    if (n <= 3 && n < _weaponView.size() && _weaponView[n]) {
        box->GetTransform().SetLocalPosition(_weaponView[n]->GetTransform().LocalPosition());
        Match(Box(*box), _weaponView[n]);
    } else if (_weaponView.back()) {
        box->GetTransform().SetLocalPosition(_weaponView.back()->GetTransform().LocalPosition());
    }
    box->GetTransform().SetLocalScale(glm::vec3(1.0f));
    _weapons.emplace_back(*box);
    box->SetActive(true);
}

void WeaponStoreTessikStyleView::Move(platform::engine::Transform& item,
                                      const platform::engine::Transform& target) {
    // The step is a distance, not a share of the way: with scrollTime 0.5 and a 0.02 s frame it is
    // 0.04 units. A box 0.1 units away moves 0.04 twice, then snaps over the last 0.02.
    const float delta = GetGameObject().GetWorld().Loop().DeltaTime() / scrollTime;
    const glm::vec3 to = target.LocalPosition() - item.LocalPosition();
    const float distance = glm::length(to);
    // Snapping prevents an overshoot and gives At an exact hit on the scroll's next pass; it also
    // keeps a zero distance out of the division below.
    if (distance == 0.0f || distance <= delta) {
        item.SetLocalPosition(target.LocalPosition());
    } else {
        item.SetLocalPosition(item.LocalPosition() + to / distance * delta);
    }
}

void WeaponStoreTessikStyleView::MoveRight() {
    if (!scrolling) Run(ScrollLeft());
}

void WeaponStoreTessikStyleView::MoveLeft() {
    if (!scrolling) Run(ScrollRight());
}

platform::async::Task<> WeaponStoreTessikStyleView::ScrollLeft() {
    const int last = static_cast<int>(_weapons.size()) - 1;
    // With five boxes, index 4 has nothing after it and returns here. The two scrolls together use
    // anchors 0 to 4, hence the test for five.
    if (_currentIndex >= last || _weaponView.size() < 5) co_return;
    // The scroll does not test this flag itself, so callers have to, as MoveRight does.
    scrolling = true;
    const int i = _currentIndex;
    const auto at = [this](int k) {
        return k >= 0 && k < static_cast<int>(_weapons.size()) ? _weapons[k] : Box();
    };
    // From index 2 of five boxes, box 1 goes to anchor 0, box 2 to anchor 1, box 3 to the centre
    // and box 4 to anchor 3.
    const Box left = at(i - 1), current = at(i), right = at(i + 1), farRight = at(i + 2);
    if (farRight)
        farRight->GetTransform().SetLocalPosition(_weaponView.back()->GetTransform().LocalPosition());
    const platform::async::CancellationToken token = CancellationToken();
    while (true) {
        if (!right || !current) break;
        // The box bound for the centre decides the end for all four, whether or not the others
        // have arrived.
        if (At(right->GetTransform(), _weaponView[2]->GetTransform())) {
            Match(left, _weaponView[0]);
            Match(current, _weaponView[1]);
            Match(right, _weaponView[2]);
            Match(farRight, _weaponView[3]);
            // Updated before SetValue, so a subscriber that reads CurrentIndex() gets the new
            // index. scrolling is still true then, so a scroll asked for in the handler is
            // dropped.
            _currentIndex = i + 1;
            _viewModel->CurrentWeaponIndex->SetValue(i + 1);
            break;
        }
        if (left) Move(left->GetTransform(), _weaponView[0]->GetTransform());
        Move(current->GetTransform(), _weaponView[1]->GetTransform());
        Move(right->GetTransform(), _weaponView[2]->GetTransform());
        if (farRight) Move(farRight->GetTransform(), _weaponView[3]->GetTransform());
        co_await platform::async::NextFrame(token);
    }
    scrolling = false;
}

platform::async::Task<> WeaponStoreTessikStyleView::ScrollRight() {
    if (_currentIndex <= 0 || _weaponView.size() < 5) co_return;
    scrolling = true;
    const int i = _currentIndex;
    const auto at = [this](int k) {
        return k >= 0 && k < static_cast<int>(_weapons.size()) ? _weapons[k] : Box();
    };
    // From index 2, box 3 goes to anchor 4, box 2 to anchor 3, box 1 to the centre and box 0 to
    // anchor 1.
    const Box right = at(i + 1), current = at(i), left = at(i - 1), farLeft = at(i - 2);
    if (farLeft) farLeft->GetTransform().SetLocalPosition(_weaponView[0]->GetTransform().LocalPosition());
    const platform::async::CancellationToken token = CancellationToken();
    while (true) {
        if (!left || !current) break;
        if (At(left->GetTransform(), _weaponView[2]->GetTransform())) {
            Match(left, _weaponView[2]);
            Match(current, _weaponView[3]);
            Match(right, _weaponView[4]);
            Match(farLeft, _weaponView[1]);
            _currentIndex = i - 1;
            _viewModel->CurrentWeaponIndex->SetValue(i - 1);
            break;
        }
        if (right) Move(right->GetTransform(), _weaponView[4]->GetTransform());
        Move(current->GetTransform(), _weaponView[3]->GetTransform());
        Move(left->GetTransform(), _weaponView[2]->GetTransform());
        if (farLeft) Move(farLeft->GetTransform(), _weaponView[1]->GetTransform());
        co_await platform::async::NextFrame(token);
    }
    scrolling = false;
}

platform::async::Task<> WeaponStoreTessikStyleView::SetVisible(bool visible) {
    // Recorded before the wait and read after it in place of the argument, so the newest of
    // several waiting requests decides.
    _lastValue = visible;
    const platform::async::CancellationToken token = CancellationToken();
    co_await platform::async::WaitWhile([this] { return _isFading; }, token);
    // A hide and then a show asked for during the slide in leave nothing to do.
    if (_isOut == _lastValue) co_return;
    _isFading = true;
    auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
    if (_lastValue) {
        if (rect != nullptr)
            co_await _fadeIn->Execute(*rect, glm::vec2(0.0f, -2000.0f), glm::vec2(0.0f), 0.5f);
        _viewModel->UpdateData->Execute();
        _isOut = true;
    } else {
        if (rect != nullptr)
            co_await _fadeOut->Execute(*rect, glm::vec2(0.0f), glm::vec2(0.0f, -2000.0f), 0.5f);
        _isOut = false;
    }
    _isFading = false;
}

void WeaponStoreTessikStyleView::OnApplicationPause(bool) {
    // The pointer is null until Configure has run.
    if (_viewModel != nullptr) _viewModel->UpdateData->Execute();
}

void WeaponStoreTessikStyleView::DescribeFields(
    platform::engine::ComponentTypeBuilder<WeaponStoreTessikStyleView>& f) {
    f.Field("scrollTime", &WeaponStoreTessikStyleView::scrollTime)
        .Field("_weaponView", &WeaponStoreTessikStyleView::_weaponView)
        .Field("_weaponContainer", &WeaponStoreTessikStyleView::_weaponContainer)
        .Field("_adCubeButton", &WeaponStoreTessikStyleView::_adCubeButton)
        .Field("_purchaseButton", &WeaponStoreTessikStyleView::_purchaseButton)
        .Field("_closeButton", &WeaponStoreTessikStyleView::_closeButton)
        .Field("_modifierOneButton", &WeaponStoreTessikStyleView::_modifierOneButton)
        .Field("_modifierTwoButton", &WeaponStoreTessikStyleView::_modifierTwoButton)
        .Field("_modifierThreeButton", &WeaponStoreTessikStyleView::_modifierThreeButton);
}

}  // namespace Corvel::View::UI::WeaponStore
