#pragma once

// SpinFire ("Brave Justice"): BombDrop's throw behind a shield. While it plays the boss's awake flag
// is cleared (it takes no damage) and the shield shows. Volleys come every m_time seconds; each
// throw sets off the throw animation at once and waits for its release point; every projectile
// plays "FireBall". It counts volleys and ends on the frame after volley m_amountToThrow + 1;
// projectiles of the last volley still land after it has ended.

#include "Domain/Services/Audio/IAudioService.h"
#include "Root/BossSystem/BossMechanics/ArcThrow.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"

namespace BossSystem::BossMechanics {

class SpinFire final : public ArcThrow {
public:
    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService) {
        _audioService = &audioService;
    }

    std::string MechanicName() override { return "Brave Justice"; }
    void PlayMechanic() override;
    bool IsPlayingMechanic() override { return _currentThrow <= m_amountToThrow; }
    void Tick() override;
    void ExitMechanic() override;

    platform::engine::ObjectRef<SolvaneAI::Runtime::Components::AIAwakeStatus> _awakeStatus;  // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _bossShield;                    // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SpinFire>& f);

private:
    void Throw(int i);
    void SetShielded(bool shielded);

    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;  // app-wide; none in bare scenes
};

}  // namespace BossSystem::BossMechanics

template <>
struct platform::di::Inject<BossSystem::BossMechanics::SpinFire> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
