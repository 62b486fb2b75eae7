#pragma once

// CutSceneMechanic: a scripted close-up (in place, type 1).

#include <glm/glm.hpp>
#include <string>

#include "Domain/Services/Audio/IAudioService.h"
#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossMechanic.h"
#include "Shared/InjectionReferences.h"
#include "platform/animation/Animator.h"
#include "platform/di/Inject.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/VirtualCameraBase.h"
#include "platform/tween/TweenOwner.h"
#include "platform/ui/CanvasGroup.h"

// It plays once per fight: its counters are never reset.
class CutSceneMechanic final : public BossFight::BossSystem::BossMechanic {
public:
    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService) {
        _audioService = &audioService;
    }

    std::string MechanicName() override { return ""; }
    // The play screen and the boss's body hide, the tap prompt shows, the player's actions are switched
    // off and the cut-scene camera takes over (priority 50).
    void PlayMechanic() override;
    bool IsPlayingMechanic() override { return !CutsceneOver; }
    int MechanicType() override { return 1; }
    platform::engine::Transform* GetMarker() override { return _marker.Get(); }
    // For _timeToClick seconds (frame time) every tap of the primary pointer adds one to the tap count,
    // which decays by two a second while the prompt shows; then the rig strikes, and 0.6 s into it a
    // white flash (0.5 s) closes the scene: time scale 1, everything back, the flash fades out (1 s), and
    // five frames after the play screen returns the blow lands on the player ("GetDamageMessage"):
    // ceil((1 - ratio) x _Damage) + 5, the ratio being the tap count over _neededClicks clamped to
    // [0, 1], so the blow lies between 5 and 85 and never heals.
    void Tick() override;
    void ExitMechanic() override;
    void AnimationDone() override {}
    void OnDestroy() override;

    // The blow for a tap count: ceil((1 - clamp(count / needed, 0, 1)) x 80) + 5, between 5 and 85;
    // without a tap target (needed 0 or less) there is nothing to resist: 5.
    static int BlowDamage(float currentClicks, int neededClicks);
    // "{seconds}:{milliseconds}" of a time span of `seconds` (rounded to whole milliseconds).
    static std::string TimeLeftText(float seconds);

    float CurrentClicks() const { return _currentClicks; }
    float CurrentTime() const { return _currentTime; }

    // ---- authored
    platform::engine::ObjectRef<BossFight::BossSystem::Boss> _boss;
    platform::engine::ObjectRef<platform::engine::GameObject> _UI;
    platform::engine::ObjectRef<platform::engine::GameObject> _UIEvent;
    // The player's object; its root component switches the player's actions. Unset (a prefab's cut
    // scene), the object tagged "Player".
    platform::engine::ObjectRef<platform::engine::GameObject> _player;
    int _neededClicks = 0;
    float _timeToClick = 0.0f;  // seconds
    platform::engine::ObjectRef<platform::engine::Transform> _marker;
    platform::engine::Event<std::string> _onTimeLeft;
    platform::engine::Event<float> _sliderValue;
    platform::engine::ObjectRef<platform::render::VirtualCameraBase> _cutSceneVirtualCamera;
    platform::engine::ObjectRef<platform::animation::Animator> _cutSceneAnimator;
    platform::engine::Event<glm::vec3> _timerPercentage;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _whiteScreen;
    platform::engine::ObjectRef<platform::engine::GameObject> _normalBoss;

    bool CutsceneOver = false;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CutSceneMechanic>& f);

private:
    static constexpr int _Damage = 80;
    static float Ratio(float currentClicks, int neededClicks);
    float Ratio() const { return Ratio(_currentClicks, _neededClicks); }
    void SetPlayerActions(bool enabled);
    platform::engine::GameObject* PlayerObject();
    void StartWhiteFlash();
    platform::async::Task<> Closing();

    float _animtime = 3.0f;  // seconds (frame time) left of the strike
    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;  // app-wide; none in bare scenes
    float _currentClicks = 0.0f;  // taps, decaying by two a second
    float _currentTime = 0.0f;    // seconds (frame time) left to tap
    bool _plaeydSound = false;
    platform::tween::TweenOwner _tweens;
};

template <>
struct platform::di::Inject<CutSceneMechanic> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
