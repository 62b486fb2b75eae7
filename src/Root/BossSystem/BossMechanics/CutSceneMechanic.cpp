/*
 * Runs a tapping contest against a countdown and turns the tap count into one blow on the player.
 * PlayMechanic swaps the normal scene for the close-up, and Tick then counts taps until the time
 * is up, plays the strike and starts the flash once. When the flash has covered the screen, the
 * Closing routine restores the scene and delivers the blow, independently of further ticks. The
 * prompt object's active flag doubles as state: while it is shown, the tap count decays.
 */
#include "Root/BossSystem/BossMechanics/CutSceneMechanic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Root/BossSystem/IPlayerActionSwitch.h"
#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"

namespace {

std::string NumberText(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void Show(const platform::engine::ObjectRef<platform::engine::GameObject>& ref, bool shown) {
    if (platform::engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

bool Shown(const platform::engine::ObjectRef<platform::engine::GameObject>& ref) {
    const platform::engine::GameObject* go = ref.Get();
    return go != nullptr && go->ActiveSelf();
}

}  // namespace

std::string CutSceneMechanic::TimeLeftText(float seconds) {
    // A time span keeps whole milliseconds, rounded half away from zero; its parts truncate
    // toward zero, so both are negative once the countdown has passed zero.
    const double scaled = static_cast<double>(seconds) * 1000.0;
    // Adding or subtracting a half before the truncating cast does the rounding. Minutes are
    // dropped: 65.25 s gives 65250 ms, so 65 % 60 = 5 and the text is "5:250".
    const auto milliseconds = static_cast<std::int64_t>(scaled + (scaled >= 0.0 ? 0.5 : -0.5));
    const std::int64_t secondsPart = (milliseconds / 1000) % 60;
    const std::int64_t millisecondsPart = milliseconds % 1000;
    return std::to_string(secondsPart) + ":" + std::to_string(millisecondsPart);
}

// The result is not clamped: it can be negative or above 1, and the slider event receives it that
// way. Code that computes damage clamps it first.
float CutSceneMechanic::Ratio(float currentClicks, int neededClicks) {
    // Without a tap target there is nothing to resist.
    if (neededClicks <= 0) return 1.0f;
    return currentClicks / static_cast<float>(neededClicks);
}

int CutSceneMechanic::BlowDamage(float currentClicks, int neededClicks) {
    // The count decays below zero and keeps growing after the prompt hides; unclamped, the blow
    // would exceed its full damage or turn into healing.
    const float ratio = std::clamp(Ratio(currentClicks, neededClicks), 0.0f, 1.0f);
    // With 10 taps of 30 the ratio is 0.333, the remaining share of 80 is 53.3, ceil makes it 54,
    // and the blow is 59.
    return static_cast<int>(std::ceil((1.0f - ratio) * static_cast<float>(_Damage))) + 5;
}

// Keeps the tagged object in _player, so the search is repeated only while the reference is empty.
// May return null, which callers have to check.
platform::engine::GameObject* CutSceneMechanic::PlayerObject() {
    if (!_player)
        if (platform::engine::GameObject* tagged = GetWorld().FindWithTag("Player")) _player = tagged;
    return _player.Get();
}

void CutSceneMechanic::SetPlayerActions(bool enabled) {
    platform::engine::GameObject* player = PlayerObject();
    if (player == nullptr) return;
    // Enabling also reactivates the player object itself; disabling leaves its active flag alone.
    if (enabled) player->SetActive(true);
    auto* actions = player->GetComponent<BossFight::BossSystem::IPlayerActionSwitch>();
    if (actions == nullptr) {
        Log().LogWarning("CutSceneMechanic: the player object '" + player->Name() +
                         "' cannot switch its actions");
        return;
    }
    if (enabled) {
        actions->EnablePlayerActions();
    } else {
        actions->DisablePlayerActions();
    }
}

void CutSceneMechanic::PlayMechanic() {
    _currentTime = _timeToClick;
    Show(_UI, false);
    Show(_normalBoss, false);
    Show(_UIEvent, true);
    SetPlayerActions(false);
    if (platform::animation::Animator* rig = _cutSceneAnimator.Get()) rig->GetGameObject().SetActive(true);
    if (platform::render::VirtualCameraBase* camera = _cutSceneVirtualCamera.Get()) camera->Priority = 50;
}

void CutSceneMechanic::Tick() {
    Log().Log("Tick CutSceneMechanic");
    const float dt = GetWorld().Loop().DeltaTime();
    auto& input = GetWorld().Module<platform::input::InputSystem>();
    // A touch and a mouse press in the same frame count as one tap.
    const bool tapped = input.GetTouchscreen().PrimaryTouch().Press().WasPressedThisFrame() ||
                        input.GetMouse().LeftButton().WasPressedThisFrame();
    if (tapped) {
        _currentClicks += 1.0f;
        _sliderValue.Raise(Ratio());
        // Hiding the prompt at the target also stops the decay below, since that is conditional on
        // the prompt being shown. Later taps still add to the count.
        if (_currentClicks >= static_cast<float>(_neededClicks)) Show(_UIEvent, false);
    }
    if (Shown(_UIEvent)) {
        _currentClicks -= 2.0f * dt;
        _sliderValue.Raise(Ratio());
    }
    _currentTime -= dt;
    // Maps elapsed time to a scale from 0 to 8.9: with 4 of 10 seconds left, 0.6 * 8.9 = 5.34. A
    // countdown of zero length gives 8.9 directly, which avoids the division. The value rises past
    // 8.9 once _currentTime is negative.
    const float p = _timeToClick > 0.0f ? (1.0f - _currentTime / _timeToClick) * 8.9f : 8.9f;
    _timerPercentage.Raise(glm::vec3(p, p, p));
    _onTimeLeft.Raise(TimeLeftText(_currentTime));
    // Everything below runs on each tick after the countdown has ended, so the hiding and the
    // trigger repeat, while the sound and the flash need the _plaeydSound guard to happen once.
    if (_currentTime > 0.0f) return;
    Show(_UIEvent, false);
    _animtime -= dt;
    if (platform::animation::Animator* rig = _cutSceneAnimator.Get()) rig->SetTrigger("BasicAttack");
    // _animtime starts at 3.0, so the threshold of 2.4 is reached 0.6 s into the strike.
    if (!_plaeydSound && _animtime <= 2.4f) {
        _plaeydSound = true;
        if (_audioService != nullptr) _audioService->PlaySFX("mineExplosion");
        StartWhiteFlash();
    }
}

// Leads to Closing on both paths: after the fade to white, or at once when there is no white
// screen, so that the mechanic can still finish.
void CutSceneMechanic::StartWhiteFlash() {
    platform::ui::CanvasGroup* flash = _whiteScreen.Get();
    if (flash == nullptr) {
        StartRoutine([this]() { return Closing(); });
        return;
    }
    flash->GetGameObject().SetActive(true);
    platform::tween::To<float>(GetWorld().Loop(), 0.0f, 1.0f, 0.5f,
                               [this](const float& a) {
                                   // The reference is resolved again on each step, because the
                                   // canvas group may be gone before the tween ends.
                                   if (platform::ui::CanvasGroup* f = _whiteScreen.Get()) f->alpha = a;
                               })
        .SetOwner(_tweens)
        .OnComplete([this] { StartRoutine([this]() { return Closing(); }); });
}

// Swaps the scene back while the white screen, if there is one, is opaque, then fades it out and
// lands the blow. The order matters: the swap has to come before the fade, or the change would be
// visible.
platform::async::Task<> CutSceneMechanic::Closing() {
    GetWorld().Loop().SetTimeScale(1.0f);
    Show(_normalBoss, true);
    SetPlayerActions(true);
    if (platform::animation::Animator* rig = _cutSceneAnimator.Get()) rig->GetGameObject().SetActive(false);
    if (platform::render::VirtualCameraBase* camera = _cutSceneVirtualCamera.Get()) camera->Priority = 0;
    co_await platform::async::WaitForSeconds(1.0f);

    auto finish = [this] {
        Show(_UIEvent, false);
        if (platform::ui::CanvasGroup* f = _whiteScreen.Get()) {
            f->GetGameObject().SetActive(false);
            f->blocksRaycasts = false;
        }
        // IsPlayingMechanic reads this flag, so the mechanic reports its end when the flash has
        // gone, while this routine still has the play screen and the blow to deliver.
        CutsceneOver = true;
    };
    if (_whiteScreen.Get() != nullptr) {
        platform::tween::To<float>(GetWorld().Loop(), 1.0f, 0.0f, 1.0f,
                                   [this](const float& a) {
                                       if (platform::ui::CanvasGroup* f = _whiteScreen.Get()) f->alpha = a;
                                   })
            .SetOwner(_tweens)
            .OnComplete(finish);
    } else {
        // Without a white screen there is no fade to wait for, so the mechanic reports its end a
        // second earlier.
        finish();
    }
    // Runs alongside the fade, not after it; both last one second.
    co_await platform::async::WaitForSeconds(1.0f);

    Show(_UI, true);
    for (int frame = 0; frame < 5; ++frame)
        co_await platform::async::EndOfFrame();

    // Used for the log line, which shows the damage before rounding up: 10 taps of 30 log about
    // 58.33, while the blow is 59.
    const float ratio = std::clamp(Ratio(), 0.0f, 1.0f);
    Log().Log("Cutscene Over " + NumberText(_currentClicks) + " " + std::to_string(_neededClicks) + " " +
              NumberText(ratio) + " " + NumberText((1.0f - ratio) * static_cast<float>(_Damage) + 5.0f));
    // Looked up after the waits, since the player may have gone in the meantime. A missing boss
    // does not stop the blow; it just leaves the attacker unset.
    platform::engine::GameObject* player = PlayerObject();
    BossFight::BossSystem::Boss* boss = _boss.Get();
    if (player == nullptr) {
        Log().LogError("CutSceneMechanic: no player to land the blow on");
        co_return;
    }
    SolvaneAI::Runtime::DamageInfo blow;
    blow.damage = BlowDamage(_currentClicks, _neededClicks);
    if (boss != nullptr) blow.attacker = &boss->GetTransform();
    player->SendMessage("GetDamageMessage", blow);
}

// Empties the slider but leaves the tap count as it is, so Closing can still compute the blow from
// it after the mechanic has been exited.
void CutSceneMechanic::ExitMechanic() {
    Log().Log("Exit Mechanic");
    if (BossFight::BossSystem::Boss* boss = _boss.Get()) boss->ResetMechanic();
    _sliderValue.Raise(0.0f);
}

void CutSceneMechanic::OnDestroy() {
    // The tween callbacks capture this object, so none may run after it is destroyed.
    _tweens.KillAll();
}

// The tap count, the strike timer and CutsceneOver are run-time state and are not registered here.
void CutSceneMechanic::DescribeFields(platform::engine::ComponentTypeBuilder<CutSceneMechanic>& f) {
    f.Field("_boss", &CutSceneMechanic::_boss)
        .Field("_UI", &CutSceneMechanic::_UI)
        .Field("_UIEvent", &CutSceneMechanic::_UIEvent)
        .Field("_player", &CutSceneMechanic::_player)
        .Field("_neededClicks", &CutSceneMechanic::_neededClicks)
        .Field("_timeToClick", &CutSceneMechanic::_timeToClick)
        .Field("_marker", &CutSceneMechanic::_marker)
        .Field("_onTimeLeft", &CutSceneMechanic::_onTimeLeft)
        .Field("_sliderValue", &CutSceneMechanic::_sliderValue)
        .Field("_cutSceneVirtualCamera", &CutSceneMechanic::_cutSceneVirtualCamera)
        .Field("_cutSceneAnimator", &CutSceneMechanic::_cutSceneAnimator)
        .Field("_timerPercentage", &CutSceneMechanic::_timerPercentage)
        .Field("_whiteScreen", &CutSceneMechanic::_whiteScreen)
        .Field("_normalBoss", &CutSceneMechanic::_normalBoss);
}
