#include "Installers/GameRegistration.h"

#include "App/Services/Audio/AudioManager.h"
#include "App/Services/ContentAssetTypes.h"
#include "Installers/AppInstaller.h"
#include "Root/Audio/SceneMusic.h"
#include "Root/Audio/TriggerMusic.h"
#include "Root/GlobalObject.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/npcai/NpcComponents.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/physics/Registration.h"
#include "platform/render/RenderComponents.h"

namespace Corvel::Root::Installers {

namespace {

void RegisterPlatformComponents(platform::engine::ComponentRegistry& r) {
    platform::audio::RegisterAudioComponents(r);
    platform::input::RegisterInputComponents(r);
    platform::physics::RegisterPhysicsComponents(r);
    platform::nav::RegisterNavComponents(r);
    platform::npcai::RegisterNpcComponents(r);
    platform::animation::RegisterAnimationComponents(r);
    platform::render::RegisterRenderComponents(r);
    platform::particles::RegisterParticleComponents(r);
}

void RegisterGameComponents(platform::engine::ComponentRegistry& r) {
    r.Register<AppInstaller>("AppInstaller");
    r.Register<GlobalObject>("GlobalObject");
    r.Register<App::Services::Audio::AudioManager>("AudioManager")
        .Field("_musicVolume", &App::Services::Audio::AudioManager::_musicVolume)
        .Field("_fxVolume", &App::Services::Audio::AudioManager::_fxVolume);
    r.Register<Audio::SceneMusic>("SceneMusic").Field("_name", &Audio::SceneMusic::_name);
    r.Register<Audio::TriggerMusic>("TriggerMusic").Field("_name", &Audio::TriggerMusic::_name);
}

void RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    App::Services::RegisterContentAssetTypes(assets);
    platform::animation::RegisterAnimationAssets(assets);
}

}  // namespace

void RegisterGameTypes(platform::engine::World& world) {
    RegisterPlatformComponents(world.Registry());
    RegisterGameComponents(world.Registry());
    RegisterAssetTypes(world.Assets());
}

}  // namespace Corvel::Root::Installers
